#pragma once

#include "common/Basics.h"
#include "common/Currency.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

class AdvancedButton;
class CurrencyConfig;
class DailyRewardsConfig;
class IConfigsService;
class IEffectsPlayer;
class IPersistentProgressService;
class IRuntimeProgressService;
class ISoundsService;
class IUIMediator;
class IVibrationsService;

/// Pays the day's reward: the claim button once, the video button twice once its video has paid. The reward flies
/// from the day's cell to its balance, and the next day waits 24 hours of the game clock.
class DailyRewardCollector final : public Component {
public:
    static void Describe(Fields<DailyRewardCollector>& fields) {
        using Self = DailyRewardCollector;
        fields("_claimButton", &Self::_claimButton)("_doubleClaimButton", &Self::_doubleClaimButton)(
            "_gemsTarget", &Self::_gemsTarget)("_diamondsTarget", &Self::_diamondsTarget)("_goldTarget",
                                                                                          &Self::_goldTarget);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress, IUIMediator& uiMediator, ISoundsService& sounds,
                   IVibrationsService& vibrations, IEffectsPlayer& effects);

    /// Claims `times` the day's amount. Nothing when no reward waits, or the day's reward is not a currency that
    /// flies to a balance here.
    void Claim(int times);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ClaimOnce() { Claim(1); }
    void ClaimTwice() { Claim(2); }
    Object* Target(eCurrency currency) const;

    Ref<AdvancedButton> _claimButton;
    Ref<AdvancedButtonRV> _doubleClaimButton;
    Ref<Object> _gemsTarget;
    Ref<Object> _diamondsTarget;
    Ref<Object> _goldTarget;
    const DailyRewardsConfig* _config = nullptr;
    const CurrencyConfig* _currencyConfig = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    IUIMediator* _uiMediator = nullptr;
    ISoundsService* _sounds = nullptr;
    IVibrationsService* _vibrations = nullptr;
    IEffectsPlayer* _effects = nullptr;
};

/// Lets a claim button be pressed only while a reward waits; the video button then asks for its video.
class ClaimButtonUpdater final : public Component {
public:
    static void Describe(Fields<ClaimButtonUpdater>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress) {
        _persistentProgress = &persistentProgress;
        _runtimeProgress = &runtimeProgress;
    }

private:
    void WhenCreated() override;
    void WhenStarted() override { Refresh(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Claimed(int) { Refresh(); }
    void Refresh();

    AdvancedButton* _button = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

}  // namespace CodeBase

#pragma once

#include <functional>
#include <vector>

#include "common/Basics.h"
#include "common/Currency.h"

namespace CodeBase {

class CurrencyConfig;
class IConfigsService;
class IEffectsPlayer;
class IPersistentProgressService;
class ISoundsService;
class IUIMediator;
class IVibrationsService;

/// Flies a level-end window's reward from the window to the balances, one group of icons for each currency. Each
/// icon adds its share as it arrives; the progress is saved once, after the last group.
class LevelRewardFlyingItemsWrapper final : public Component {
public:
    static void Describe(Fields<LevelRewardFlyingItemsWrapper>& fields) {
        using Self = LevelRewardFlyingItemsWrapper;
        fields("_gemsFrom", &Self::_gemsFrom)("_gemsTo", &Self::_gemsTo)("_diamondsFrom", &Self::_diamondsFrom)(
            "_diamondsTo", &Self::_diamondsTo)("_goldFrom", &Self::_goldFrom)("_goldTo", &Self::_goldTo);
    }

    void Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                   IUIMediator& uiMediator, ISoundsService& sounds, IVibrationsService& vibrations,
                   IEffectsPlayer& effectsPlayer);

    /// `callback` runs once every group has ended and the progress is saved; it may run after the window is gone.
    void Launch(std::function<void()> callback, const std::vector<CurrencyRewardPair>& rewards);

private:
    /// Throws for a currency that has no points here.
    std::pair<Object*, Object*> Points(eCurrency currency) const;
    void PlayBurst(eCurrency currency, Vec3 uiPoint);

    Ref<Object> _gemsFrom;
    Ref<Object> _gemsTo;
    Ref<Object> _diamondsFrom;
    Ref<Object> _diamondsTo;
    Ref<Object> _goldFrom;
    Ref<Object> _goldTo;
    IPersistentProgressService* _persistentProgress = nullptr;
    const CurrencyConfig* _currencyConfig = nullptr;
    IUIMediator* _uiMediator = nullptr;
    ISoundsService* _sounds = nullptr;
    IVibrationsService* _vibrations = nullptr;
    IEffectsPlayer* _effectsPlayer = nullptr;
};

}  // namespace CodeBase

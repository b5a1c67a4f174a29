#pragma once

#include <memory>
#include "common/Basics.h"
#include "core/Feedback.h"
#include "core/Upgrades.h"

namespace CodeBase {

class AdvancedButtonRV;
class IConfigsService;
class IEffectsPlayer;
class IPersistentProgressService;
class IUIMediator;
class UpgradeConfig;

/// Raises an upgrade by a level: paid from the kind's currency on a click, or free once a video has paid for it.
/// The level is saved at once and the kind's effect bursts from the button.
class UIUpgradeButtonClickResponse final : public Component {
public:
    static void Describe(Fields<UIUpgradeButtonClickResponse>& fields) {
        fields("_upgradeType", &UIUpgradeButtonClickResponse::_upgradeType);
    }

    void Construct(IPersistentProgressService& persistentProgress, IEffectsPlayer& effectsPlayer,
                   IConfigsService& configsService, IUIMediator& uiMediator);

    eUpgrades UpgradeType() const { return _upgradeType; }
    static eEffects EffectOf(eUpgrades kind);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Down();
    void VideoPaid();
    void Up();
    void Upgrade();

    eUpgrades _upgradeType = eUpgrades::Length;
    IPersistentProgressService* _persistentProgress = nullptr;
    IEffectsPlayer* _effectsPlayer = nullptr;
    IUIMediator* _uiMediator = nullptr;
    std::shared_ptr<UpgradeConfig> _config;
    AdvancedButtonRV* _button = nullptr;
    /// A video has just paid for a level; the click that it ends buys nothing more.
    bool _isPaidByVideo = false;
};

}  // namespace CodeBase

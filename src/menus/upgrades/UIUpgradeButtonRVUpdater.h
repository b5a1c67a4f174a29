#pragma once

#include <memory>
#include "common/Basics.h"
#include "engine/canvas/Effects.h"

namespace CodeBase {

class AdsConfig;
class AdvancedButtonRV;
class AttractAttentionAnimationBase;
class IAdsService;
class IConfigsService;
class IPersistentProgressService;
class UIUpgradeButtonUpdater;
class UpgradeConfig;

/// Lets a video pay for an upgrade the player cannot afford, from its second level on and a few times for each
/// menu: the button then shows the video mark in place of its price, shines and pulls at the eye.
class UIUpgradeButtonRVUpdater final : public Component {
public:
    static void Describe(Fields<UIUpgradeButtonRVUpdater>& fields) {
        fields("_priceGroup", &UIUpgradeButtonRVUpdater::_priceGroup)("_rvGroup", &UIUpgradeButtonRVUpdater::_rvGroup)(
            "_shineEffect", &UIUpgradeButtonRVUpdater::_shineEffect);
    }

    void Construct(IPersistentProgressService& persistentProgress, IAdsService& adsService,
                   IConfigsService& configsService);

    bool IsRVMode() const { return _isRVMode; }
    /// With the mode after every evaluation, also when it did not change.
    Event<bool> OnRVModeChange;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { Evaluate(); }

    void Evaluate();
    bool ShouldBeRVMode();
    void Changed(int) { Evaluate(); }
    void AvailabilityChanged(bool) { Evaluate(); }
    void VideoPaid();

    Ref<Object> _priceGroup;
    Ref<Object> _rvGroup;
    Ref<Engine::Glint> _shineEffect;
    IPersistentProgressService* _persistentProgress = nullptr;
    IAdsService* _adsService = nullptr;
    IConfigsService* _configsService = nullptr;
    std::shared_ptr<UpgradeConfig> _config;
    std::shared_ptr<AdsConfig> _adsConfig;
    UIUpgradeButtonUpdater* _updater = nullptr;
    AdvancedButtonRV* _button = nullptr;
    AttractAttentionAnimationBase* _attention = nullptr;
    bool _isRVMode = false;
    int _rvsCounter = 0;  ///< Videos watched on this button since the menu was made; never saved.
};

}  // namespace CodeBase

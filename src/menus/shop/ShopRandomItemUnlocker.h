#pragma once

#include <vector>

#include "common/Basics.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

class IEffectsPlayer;
class IPersistentProgressService;
class IRuntimeProgressService;
class IConfigsService;
class ISoundsService;
class IVibrationsService;
class ShopConfig;
class ShopItemFacade;

namespace ShopSkins {
class Registry;
}

/// Sells a random item of the shown tab: draws the winner at the press, lets the highlight jump from cell to cell,
/// slowing down, onto it, then takes the diamonds and unlocks, equips and selects it.
class ShopRandomItemUnlocker final : public Component {
public:
    static void Describe(Fields<ShopRandomItemUnlocker>& fields) {
        fields("_unlockRandomButton", &ShopRandomItemUnlocker::_unlockRandomButton);
    }

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress,
                   IConfigsService& configsService, IEffectsPlayer& effects, ISoundsService& sounds,
                   IVibrationsService& vibrations);

    void TryUnlockRandom();
    bool IsShowing() const { return _isShowing; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    Task<> Show(std::vector<Ref<ShopItemFacade>> sequence, int price);
    void Unlock(ShopItemFacade& winner, int price);

    Ref<AdvancedButton> _unlockRandomButton;
    ShopSkins::Registry* _registry = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<ShopConfig> _config;
    IEffectsPlayer* _effects = nullptr;
    ISoundsService* _sounds = nullptr;
    IVibrationsService* _vibrations = nullptr;
    bool _isShowing = false;
    Task<> _show;
};

}  // namespace CodeBase

#pragma once

#include <memory>

#include "common/Basics.h"
#include "common/Currency.h"

namespace Engine {
class Label;
}

namespace CodeBase {

class CharacterItemsPicker;
class ICollectable;
class IConfigsService;
class IEffectsPlayer;
class IGameRegistry;
class IPersistentProgressService;
class LevelsConfig;
class UIShowHide;

/// On a bonus level only: counts the gems picked up while it shows, with a pop and a sparkle at the number.
class BonusLevelGemsUpdater final : public Component {
public:
    static void Describe(Fields<BonusLevelGemsUpdater>&) {}

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgressService,
                   IEffectsPlayer& effectsPlayer, IGameRegistry& gameRegistry);

    /// What the player's hands report of each collectable picked; anything but a gem, or a pick while hidden, is
    /// ignored.
    void CollectablePicked(eCurrency currency);
    int Count() const { return _collectEventCallsCounter; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    /// Listens to the hands of the level's player, if there is one yet.
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Picker_OnCollectablePicked(ICollectable& collectable);
    void WhenDestroyed() override { Tweens().Kill(); }
    Task<> PlayPickupEffect();

    std::shared_ptr<LevelsConfig> _levelsConfig;
    IPersistentProgressService* _persistentProgressService = nullptr;
    IEffectsPlayer* _effectsPlayer = nullptr;
    IGameRegistry* _gameRegistry = nullptr;
    Ref<CharacterItemsPicker> _picker;
    Ref<Engine::Label> _text;
    UIShowHide* _uiShowHide = nullptr;
    int _collectEventCallsCounter = 0;
};

}  // namespace CodeBase

#pragma once

#include "character/collisions/LevelContacts.h"
#include "common/Basics.h"

namespace CodeBase {

class CharacterCollisionsDetector;
class FlyingItem;
class IEffectsPlayer;
class IExitableGameState;
class IGameStateMachine;
class IHUDInfo;
class IPersistentProgressService;
class IRuntimeProgressService;
class ISoundsService;
class IUIMediator;
class IVibrationsService;
class StiltsAddRemove;
class StiltsInfo;

/// The character's hands for what lies in the level: a number pickup changes its part counts at once, a gem or a
/// diamond counts for the missions at once and for the run when its icon reaches the HUD.
///
/// Each pickup is taken once, even when several of the character's colliders touch it in one frame, and a group's
/// other pickups go with it. Collectables are the player's alone, and an icon that lands after the run was reset
/// adds nothing to the next one.
class CharacterItemsPicker final : public Component {
public:
    void Construct(IEffectsPlayer& effectsPlayer, ISoundsService& soundsService,
                   IRuntimeProgressService& runtimeProgressService, IUIMediator& uiMediator,
                   IVibrationsService& vibrationsService, IPersistentProgressService& persistentProgressService,
                   IGameStateMachine& gameStateMachine);

    void CollisionsDetectorOnCollidedWithStiltPickup(IPickupNumber& pickup);
    void CollisionsDetector_OnCollidedWithCollectable(ICollectable& collectable);
    void LaunchGemFlyingIcon(Vec3 at, eCurrency currency);
    void PlayFlyingItemForCurrency(eCurrency currency, Vec3 from, const IHUDInfo& hudInfo);
    void OnGemFlyingFinished(FlyingItem& item);
    void OnGemDiamondFlyingFinished(FlyingItem& item);

    /// After the pickup took effect.
    Event<IPickupNumber&> OnNumberPicked;
    /// Before the collectable is destroyed.
    Event<ICollectable&> OnCollectablePicked;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void ApplyNumber(ePickupNumbersOperations operation, float value);
    void StateEntered(IExitableGameState& state);

    IEffectsPlayer* _effectsPlayer = nullptr;
    ISoundsService* _soundsService = nullptr;
    IRuntimeProgressService* _runtimeProgressService = nullptr;
    IUIMediator* _uiMediator = nullptr;
    IVibrationsService* _vibrationsService = nullptr;
    IPersistentProgressService* _persistentProgressService = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    CharacterCollisionsDetector* _collisionsDetector = nullptr;
    StiltsAddRemove* _stiltsAddRemove = nullptr;
    StiltsInfo* _stiltsInfo = nullptr;
    bool _isBot = false;
    int _run = 0;  ///< Rises whenever a run is reset.
};

}  // namespace CodeBase

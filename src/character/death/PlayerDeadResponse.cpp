/*
 * Answers the character's death event while the component is enabled: a vibration, an effect where
 * it fits, then at most one change of game state. The state active at the moment of death decides
 * both the effect and the change. Construct must have supplied the services before a death
 * arrives.
 */
#include "character/death/PlayerDeadResponse.h"

#include "character/Character.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "core/feedback/IVibrationsService.h"
#include "core/states/GameStateMachineExtensions.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

void PlayerDeadResponse::Construct(IGameStateMachine& gameStateMachine, IVibrationsService& vibrationsService,
                                   IEffectsPlayer& effectsPlayer) {
    _gameStateMachine = &gameStateMachine;
    _vibrationsService = &vibrationsService;
    _effectsPlayer = &effectsPlayer;
}

void PlayerDeadResponse::WhenCreated() {
    _character = &Get<Character>();
    _characterCollisionsDetector = &Get<CharacterCollisionsDetector>();
}

void PlayerDeadResponse::WhenEnabled() { _character->OnDead.Add(this, &PlayerDeadResponse::Dead); }

void PlayerDeadResponse::WhenDisabled() { _character->OnDead.Remove(this, &PlayerDeadResponse::Dead); }

void PlayerDeadResponse::Dead() {
    _vibrationsService->Trigger(eVibrations::DropDead);
    // Comes before any state change, because it picks by the state the character died in.
    PlayFailedVFX();
    // Settled before the stair test, so a stair cannot keep a sprint run from ending.
    if (GameStateMachineExtensions::IsSprintMode(*_gameStateMachine)) {
        _gameStateMachine->Enter<SprintModeCompletedState>();
        return;
    }
    // On the stairs the end sequence completes the level on this same death.
    if (_characterCollisionsDetector->LastDetectedStair()) return;
    // A death in another state, such as one after the level has already failed, changes nothing.
    if (_gameStateMachine->IsActiveExactly<PlayingState>()) _gameStateMachine->Enter<FailedGameState>();
}

void PlayerDeadResponse::PlayFailedVFX() {
    if (_gameStateMachine->IsActiveExactly<EndSequenceGameState>()) return;
    if (GameStateMachineExtensions::IsSprintMode(*_gameStateMachine)) return;
    _effectsPlayer->Play(eEffects::DropDead, _character->TargetBody().Position() + Vec3(0, 1.5f, 0), Vec3(0));
}

}  // namespace CodeBase

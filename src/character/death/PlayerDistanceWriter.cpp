/*
 * Publishes how far the leading foot has come as the current sprint distance in the runtime
 * progress, and copies it to the persistent progress when it beats the stored best. The services
 * from Construct are used unchecked, so they must be set before the first frame.
 */
#include "character/death/PlayerDistanceWriter.h"

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase {

void PlayerDistanceWriter::WhenCreated() { _stiltsCoreMovement = &Get<IStiltsTargetsCoreMovement>(); }

void PlayerDistanceWriter::EveryFrame() {
    if (!_gameStateMachine->IsActiveExactly<SprintModeWaitingToPlayState>() &&
        !_gameStateMachine->IsActiveExactly<SprintModePlayingState>()) {
        return;
    }
    SetDistance(_stiltsCoreMovement->GetTargetPosition(_stiltsCoreMovement->GetFurthestTarget()).x);
}

void PlayerDistanceWriter::SetDistance(float distance) {
    // Listeners hear of it every frame, also when it stands still.
    _runtimeProgressService->PlayerProgress().CurrentSprintDistance.SetValue(distance);
    // The current distance can shrink again, the best cannot. With a best of 40, a distance of 40
    // writes nothing and 40.5 becomes the new best.
    if (distance > _persistentProgressService->PlayerProgress().BestSprintDistance.Value()) OnBestScore(distance);
}

void PlayerDistanceWriter::OnBestScore(float newBestScore) {
    _persistentProgressService->PlayerProgress().BestSprintDistance.SetValue(newBestScore);
}

}  // namespace CodeBase

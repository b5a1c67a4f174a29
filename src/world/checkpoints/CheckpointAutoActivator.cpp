/*
 * Raises a checkpoint without its trigger being touched. On start it compares the saved checkpoint
 * number with its own in sprint mode, and afterwards it watches the player's body each frame, but
 * only for the last checkpoint in the registry. Construct must have supplied the services before
 * either step runs.
 */
#include "world/checkpoints/CheckpointAutoActivator.h"

#include "core/progress/PlayerProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStateMachineExtensions.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"
#include "world/checkpoints/ILevelCharacters.h"

namespace CodeBase {

void CheckpointAutoActivator::Construct(ILevelCharacters& characters, IGameStateMachine& stateMachine,
                                        IPersistentProgressService& progress) {
    _characters = &characters;
    _stateMachine = &stateMachine;
    _progress = &progress;
}

void CheckpointAutoActivator::WhenCreated() {
    _checkpoint = &Get<Checkpoint>();
    _registry = Self().FindInParent<CheckpointsRegistry>();
}

void CheckpointAutoActivator::WhenStarted() {
    // With 3 saved, checkpoints 1, 2 and 3 come up at once, without confetti, and 4 stays down.
    if (GameStateMachineExtensions::IsSprintMode(*_stateMachine) &&
        _progress->PlayerProgress().CurrentCheckpointNumber.Value() >= _checkpoint->NumberID())
        _checkpoint->Activate(true);
}

void CheckpointAutoActivator::EveryFrame() {
    // Once active there is nothing left to watch. The empty test also guards the call to back()
    // below.
    if (_checkpoint->IsActive() || !_registry || _registry->Checkpoints().empty()) return;
    if (_registry->Checkpoints().back().Get() != _checkpoint) return;
    // While the level is loading, the body's position does not count.
    if (_stateMachine->IsActiveExactly<LoadLevelState>()) return;
    const Object* body = _characters->PlayerBody();
    // Compared along the course's x axis only; no body means no activation this frame.
    if (body && body->Position().x >= Self().Position().x) _checkpoint->Activate(false);
}

}  // namespace CodeBase

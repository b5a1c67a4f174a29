/*
 * Switches a checkpoint between its raised and lowered states and passes each change to the flags,
 * the base and the confetti found among its children. The active flag makes repeated calls
 * harmless, so several detectors can activate the same checkpoint.
 */
#include "world/checkpoints/Checkpoint.h"

#include "engine/render/Renderer.h"
#include "world/checkpoints/CheckpointAnimations.h"
#include "world/checkpoints/CheckpointConfetti.h"
#include "world/checkpoints/FlagAnimations.h"

namespace CodeBase {

float Checkpoint::LeftMostPosition() const { return _boundsRenderer->WorldBounds().Min().x; }

void Checkpoint::WhenCreated() {
    // Inactive children are searched too; a missing base animation or confetti is simply skipped
    // later.
    _confetti = Self().FindInChildren<CheckpointConfetti>(Engine::Inactive::Include);
    _checkpointAnimations = Self().FindInChildren<CheckpointAnimations>(Engine::Inactive::Include);
    _flagAnimations = Self().FindAllInChildren<FlagAnimations>(Engine::Inactive::Include);
}

void Checkpoint::Activate(bool now) {
    if (_isActive) return;
    _isActive = true;
    for (FlagAnimations* flag : _flagAnimations) flag->MoveUp(now);
    if (_checkpointAnimations) _checkpointAnimations->Press(now);
    // Only an animated activation celebrates; a checkpoint restored at once stays quiet.
    if (!now && _confetti) _confetti->Play();
}

void Checkpoint::Deactivate(bool now) {
    if (!_isActive) return;
    _isActive = false;
    for (FlagAnimations* flag : _flagAnimations) flag->MoveDown(now);
    if (_checkpointAnimations) _checkpointAnimations->Release(now);
}

}  // namespace CodeBase

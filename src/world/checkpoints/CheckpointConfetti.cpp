/*
 * Plays one confetti effect per corner, reading each corner's position at the moment of the call.
 */
#include "world/checkpoints/CheckpointConfetti.h"

#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

void CheckpointConfetti::Play() {
    for (const Ref<Object>& corner : _corners)
        _effectsPlayer->Play(eEffects::ConfettiDirectional, corner->Position(), Vec3(0));
}

}  // namespace CodeBase

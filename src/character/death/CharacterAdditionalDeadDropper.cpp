/*
 * Tests once a frame whether the legs have been pulled too far apart for the body to stay up, and
 * drops a living character dead when they have. The foot positions, body height and longest step
 * are read afresh from components looked up at creation.
 */
#include "character/death/CharacterAdditionalDeadDropper.h"

#include "character/Character.h"
#include "character/movement/CharacterBodyTargetMover.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/StiltsTargetsMover.h"

namespace CodeBase {

void CharacterAdditionalDeadDropper::WhenCreated() {
    _character = &Get<Character>();
    _stiltsTargetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _bodyTargetMover = &Get<CharacterBodyTargetMover>();
    _stiltsTargetsMover = &Get<StiltsTargetsMover>();
}

void CharacterAdditionalDeadDropper::EveryFrame() {
    if (_character->IsDead()) return;
    const Vec3 left = _stiltsTargetsCoreMovement->TargetLPosition();
    const Vec3 right = _stiltsTargetsCoreMovement->TargetRPosition();
    const float y = _bodyTargetMover->BodyTarget().Position().y;
    const bool isBelow = y < left.y || y < right.y;
    const float distance = glm::distance(left, right);
    const float maxStepDistance = _stiltsTargetsMover->MaxStepDistance();
    // A span equal to the longest step already counts: with a maximum of 2, feet 1.9 apart pass,
    // while feet 2.0 apart kill if the body is lower than at least one of them.
    if (distance < maxStepDistance || !isBelow) return;
    Log::Info("CharacterAdditionalDeadDropper, distance = {}, maxStepDistance = {}", distance, maxStepDistance);
    _character->DropDead(true);
}

}  // namespace CodeBase

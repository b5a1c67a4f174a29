/*
 * Two components that react to stepping events while enabled. StiltsTargetsSnapper takes a
 * snapshot of both feet when StiltsTargetsMover sends a foot down and clears it when the next step
 * starts, so the snapshot outlives the landing itself. CharacterTargetsMovementFinisher subscribes
 * to the three ground events of the collision detector with a handler whose body is empty.
 */
#include "character/stepping/StepListeners.h"

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/StiltsTargetsCollisionsDetector.h"
#include "character/stepping/StiltsTargetsMover.h"

namespace CodeBase {

void StiltsTargetsSnapper::WhenCreated() {
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _targetsMover = &Get<StiltsTargetsMover>();
}

void StiltsTargetsSnapper::WhenEnabled() {
    _targetsMover->OnStarted.Add(this, &StiltsTargetsSnapper::StepStarted);
    _targetsMover->OnFinishInitiated.Add(this, &StiltsTargetsSnapper::LandingStarted);
}

void StiltsTargetsSnapper::WhenDisabled() {
    _targetsMover->OnStarted.Remove(this, &StiltsTargetsSnapper::StepStarted);
    _targetsMover->OnFinishInitiated.Remove(this, &StiltsTargetsSnapper::LandingStarted);
}

// From here until the landing begins the cache is empty, so a reader has to test the optional
// first.
void StiltsTargetsSnapper::StepStarted(eSide /*side*/) { _tipsPositionsCache.reset(); }

// The mover raises this event after handing over the landing order, so the positions are those of
// that moment, and the side names the landing foot.
void StiltsTargetsSnapper::LandingStarted(eSide side) {
    _tipsPositionsCache =
        TipsPositions{_targetsCoreMovement->TargetLPosition(), _targetsCoreMovement->TargetRPosition(), side};
}

void CharacterTargetsMovementFinisher::WhenCreated() {
    _targetsCollisionsDetector = &Get<StiltsTargetsCollisionsDetector>();
}

void CharacterTargetsMovementFinisher::WhenEnabled() {
    _targetsCollisionsDetector->OnCollidedWithGround.Add(this, &CharacterTargetsMovementFinisher::Touched);
    _targetsCollisionsDetector->OnCollidedWithMovingGround.Add(this, &CharacterTargetsMovementFinisher::Touched);
    _targetsCollisionsDetector->OnCollidedWithGroundFail.Add(this, &CharacterTargetsMovementFinisher::Touched);
}

void CharacterTargetsMovementFinisher::WhenDisabled() {
    _targetsCollisionsDetector->OnCollidedWithGround.Remove(this, &CharacterTargetsMovementFinisher::Touched);
    _targetsCollisionsDetector->OnCollidedWithMovingGround.Remove(this, &CharacterTargetsMovementFinisher::Touched);
    _targetsCollisionsDetector->OnCollidedWithGroundFail.Remove(this, &CharacterTargetsMovementFinisher::Touched);
}

}  // namespace CodeBase

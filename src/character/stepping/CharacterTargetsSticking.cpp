/*
 * Makes a foot that lands on a moving platform ride along with it. Ground contacts from the
 * detector go to TryStick, which accepts a platform only while that side is finishing its move;
 * StickToCollider then stores the foot's place on the platform and gives the mover a destination
 * that is worked out afresh from it. The stored data per side links the two halves:
 * StickToCollider writes it and GetTargetStickPoint reads it. A new step releases the side that
 * starts.
 */
#include "character/stepping/CharacterTargetsSticking.h"

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/movement/StiltsSmartMover.h"
#include "character/stepping/StiltsTargetsCollisionsDetector.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "engine/physics/Collider.h"

namespace CodeBase {

void CharacterTargetsSticking::Construct(IConfigsService& configsService) {
    _generalConfig = configsService.GetConfig<GeneralConfig>();
}

void CharacterTargetsSticking::WhenCreated() {
    _targetsCollisionsDetector = &Get<StiltsTargetsCollisionsDetector>();
    _targetsMover = &GetInParent<StiltsTargetsMover>();
    _smartMover = &Get<StiltsSmartMover>();
    _targetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
}

void CharacterTargetsSticking::WhenEnabled() {
    _targetsCollisionsDetector->OnCollidedWithGround.Add(this, &CharacterTargetsSticking::TryStick);
    _targetsCollisionsDetector->OnCollidedWithMovingGround.Add(this, &CharacterTargetsSticking::TryStick);
    _targetsMover->OnStarted.Add(this, &CharacterTargetsSticking::StepStarted);
}

void CharacterTargetsSticking::WhenDisabled() {
    _targetsCollisionsDetector->OnCollidedWithGround.Remove(this, &CharacterTargetsSticking::TryStick);
    _targetsCollisionsDetector->OnCollidedWithMovingGround.Remove(this, &CharacterTargetsSticking::TryStick);
    _targetsMover->OnStarted.Remove(this, &CharacterTargetsSticking::StepStarted);
}

void CharacterTargetsSticking::StepStarted(eSide side) {
    _stickingAllowed = true;
    // Only the starting side is released, so the other foot can keep riding its platform.
    Unstick(side);
}

bool CharacterTargetsSticking::IsMovingPlatform(const Object& object) const {
    return _generalConfig->GroundMovingLayer.Contains(object.Layer());
}

void CharacterTargetsSticking::TryStick(eSide side, Engine::Collider& collider) {
    // Both ground events lead here, so the layer check is what keeps ordinary ground from being
    // stuck to.
    if (!_stickingAllowed || !IsMovingPlatform(collider.Self()) || !_targetsMover->IsFinishMoving(side)) return;
    StickToCollider(side, collider);
}

void CharacterTargetsSticking::StickToCollider(eSide side, Engine::Collider& stickTarget) {
    const Vec3 foot = _targetsCoreMovement->GetTargetPosition(side);
    // Stored in the platform's own space, so the point follows its movement and rotation. It must
    // be written before the order is given, because the destination callback looks it up and
    // without an entry logs an error and returns the origin.
    _currentStickData[side] = {Ref<Engine::Collider>(&stickTarget), stickTarget.Self().InverseTransformPoint(foot)};
    auto order = std::make_shared<TargetMovementInfo>();
    order->Movement = eTargetMovement::Now;
    order->DestinationEvalType = eTargetMovementDestinationEvalType::Dynamic;
    // Captures the side and this component, not a point, so the component must outlive the order.
    order->DestinationPointDynamic = [this, side] { return GetTargetStickPoint(side); };
    // This interrupts the landing: a successful one ends right here through its own handler.
    _smartMover->MoveTarget(side, order);
    // A failing one ends now, as a success on the platform.
    _targetsMover->FinishMovementCallbackHandler(side, &stickTarget);
}

Vec3 CharacterTargetsSticking::GetTargetStickPoint(eSide side) const {
    const auto found = _currentStickData.find(side);
    if (found == _currentStickData.end()) {
        Log::Error("GetTargetFollowPoint but nothing is sticking");
        return Vec3(0);
    }
    const StickData& data = found->second;
    // A platform that is gone leaves the foot where it is.
    if (!data.Collider) return _targetsCoreMovement->GetTargetPosition(side);
    // The anchor is raised by one unit in the platform's space and then brought back to the
    // collider's nearest point, so the foot is placed from the platform's upper side. If an
    // unrotated, unscaled flat platform moves from x 10 to 12, a foot that stuck at x 11 has
    // anchor x 1 and is now sent to x 13.
    return data.Collider->ClosestPoint(data.Collider->Self().TransformPoint(data.Anchor + Vec3(0, 1, 0)));
}

}  // namespace CodeBase

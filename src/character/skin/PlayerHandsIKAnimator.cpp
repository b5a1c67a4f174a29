/*
 * Moves the two arm targets in opposite directions according to how far apart the feet are along
 * x. WhenCreated stores each target's rest pose, and EveryFrame builds the new pose from that
 * stored one, so offsets do not pile up from frame to frame. Without a skin the component does
 * nothing.
 */
#include "character/skin/PlayerHandsIKAnimator.h"

#include <cmath>

#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/skin/CharacterSkinInfo.h"
#include "common/math/MathExtensions.h"

namespace CodeBase {

namespace {

/// Units and degrees of a full swing.
constexpr float SwingLift = 0.2f;
constexpr float SwingDepth = 0.1f;
constexpr float SwingAngle = 20;
// Scales the sum of both feet's radii: radii of 1 and 1 give a full step of 1.6.
constexpr float StepShareOfReach = 0.8f;

}  // namespace

void PlayerHandsIKAnimator::WhenCreated() {
    _coreMovement = &Get<IStiltsTargetsCoreMovement>();
    _skinInfo = Self().FindInChildren<CharacterSkinInfo>();
    if (!_skinInfo) return;
    if (Object* left = _skinInfo->IKTargetArmL.Get()) {
        _handIKTargetInitialLocalPosL = left->LocalPosition();
        _handIKTargetInitialLocalRotL = left->LocalRotation();
    }
    if (Object* right = _skinInfo->IKTargetArmR.Get()) {
        _handIKTargetInitialLocalPosR = right->LocalPosition();
        _handIKTargetInitialLocalRotR = right->LocalRotation();
    }
}

void PlayerHandsIKAnimator::EveryFrame() {
    if (!_skinInfo) return;
    const float maxStep = StepShareOfReach * (_coreMovement->MaxRadiusL() + _coreMovement->MaxRadiusR());
    const float dx = _coreMovement->TargetRPosition().x - _coreMovement->TargetLPosition().x;
    float swing = MathExtensions::Normalize(std::abs(dx), 0, maxStep, false, true);
    // The size is scaled first and the sign put back after, so both strides swing equally far.
    // With a full step of 1.6, a right foot 0.8 ahead gives 0.5: the left target rises 0.1 and
    // tilts by -10 degrees, the right one does the reverse.
    if (dx < 0) swing = -swing;
    const Vec3 offset{0, SwingLift * swing, SwingDepth * swing};
    const Quat turn = Engine::Euler(_handsRotationOffset);
    if (Object* left = _skinInfo->IKTargetArmL.Get()) {
        left->SetLocalPosition(_handIKTargetInitialLocalPosL + offset);
        left->SetLocalRotation(_handIKTargetInitialLocalRotL * turn * Engine::Euler({-SwingAngle * swing, 0, 0}));
    }
    if (Object* right = _skinInfo->IKTargetArmR.Get()) {
        right->SetLocalPosition(_handIKTargetInitialLocalPosR - offset);
        right->SetLocalRotation(_handIKTargetInitialLocalRotR * turn * Engine::Euler({SwingAngle * swing, 0, 0}));
    }
}

}  // namespace CodeBase

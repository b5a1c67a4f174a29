/*
 * Binds the fields of the skin map to their names, so that a skin's template can fill in its
 * references. The component has no behaviour; others read the fields directly, as
 * PlayerHandsIKAnimator does with the two arm targets.
 */
#include "character/skin/CharacterSkinInfo.h"

#include "character/stilts/Stilt.h"
#include "common/physics/CollisionDetector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rig/Animator.h"
#include "engine/rig/MultiPositionConstraint.h"

namespace CodeBase {

void CharacterSkinInfo::Describe(Fields<CharacterSkinInfo>& fields) {
    using Self = CharacterSkinInfo;
    // Each string repeats its member's name, and a new field needs an entry here to be bound. The
    // arm targets must be filled before PlayerHandsIKAnimator is created, since it records their
    // rest pose then; it accepts either one being empty.
    fields("HipsBone", &Self::HipsBone)("ChestBone", &Self::ChestBone)("HeadBone", &Self::HeadBone)(
        "RightArmBone", &Self::RightArmBone)("RightForeArmBone", &Self::RightForeArmBone)(
        "RightHandBone", &Self::RightHandBone)("LeftArmBone", &Self::LeftArmBone)(
        "LeftForeArmBone", &Self::LeftForeArmBone)("LeftHandBone", &Self::LeftHandBone)(
        "RightLegUpperBone", &Self::RightLegUpperBone)("RightLegBone", &Self::RightLegBone)(
        "RightFootBone", &Self::RightFootBone)("LeftLegUpperBone", &Self::LeftLegUpperBone)(
        "LeftLegBone", &Self::LeftLegBone)("LeftFootBone", &Self::LeftFootBone)(
        "HipsCollisionDetector", &Self::HipsCollisionDetector)("ChestCollisionDetector", &Self::ChestCollisionDetector)(
        "HeadCollisionDetector", &Self::HeadCollisionDetector)("HipsRb", &Self::HipsRb)("ChestRb", &Self::ChestRb)(
        "FootLRb", &Self::FootLRb)("FootRRb", &Self::FootRRb)("HandLRb", &Self::HandLRb)("HandRRb", &Self::HandRRb)(
        "AllRigidBodies", &Self::AllRigidBodies)("StiltL", &Self::StiltL)("StiltR", &Self::StiltR)(
        "Animator", &Self::Animator)("IKTargetArmL", &Self::IKTargetArmL)("IKTargetArmR", &Self::IKTargetArmR)(
        "LeftLegIK", &Self::LeftLegIK)("RightLegIK", &Self::RightLegIK);
}

}  // namespace CodeBase

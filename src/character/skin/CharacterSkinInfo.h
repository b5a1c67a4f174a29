#pragma once

#include <vector>

#include "common/Basics.h"

namespace Engine {
class Animator;
class MultiPositionConstraint;
class Rigidbody;
}  // namespace Engine

namespace CodeBase {

class CollisionDetector;
class Stilt;

/// The map of a skin: its bones, body colliders, ragdoll bodies, stilts, arm targets and leg constraints, so that
/// nobody else searches the skin. The template fills it; only the stilt replacer changes the two stilts.
class CharacterSkinInfo final : public Component {
public:
    static void Describe(Fields<CharacterSkinInfo>& fields);

    Ref<Object> HipsBone;
    Ref<Object> ChestBone;
    Ref<Object> HeadBone;
    Ref<Object> RightArmBone;
    Ref<Object> RightForeArmBone;
    Ref<Object> RightHandBone;
    Ref<Object> LeftArmBone;
    Ref<Object> LeftForeArmBone;
    Ref<Object> LeftHandBone;
    Ref<Object> RightLegUpperBone;
    Ref<Object> RightLegBone;  ///< The right stilt hangs from it.
    Ref<Object> RightFootBone;
    Ref<Object> LeftLegUpperBone;
    Ref<Object> LeftLegBone;  ///< The left stilt hangs from it.
    Ref<Object> LeftFootBone;
    Ref<CollisionDetector> HipsCollisionDetector;
    Ref<CollisionDetector> ChestCollisionDetector;
    Ref<CollisionDetector> HeadCollisionDetector;
    Ref<Engine::Rigidbody> HipsRb;
    Ref<Engine::Rigidbody> ChestRb;
    Ref<Engine::Rigidbody> FootLRb;
    Ref<Engine::Rigidbody> FootRRb;
    Ref<Engine::Rigidbody> HandLRb;
    Ref<Engine::Rigidbody> HandRRb;
    std::vector<Ref<Engine::Rigidbody>> AllRigidBodies;
    Ref<Stilt> StiltL;
    Ref<Stilt> StiltR;
    Ref<Engine::Animator> Animator;
    Ref<Object> IKTargetArmL;
    Ref<Object> IKTargetArmR;
    Ref<Engine::MultiPositionConstraint> LeftLegIK;
    Ref<Engine::MultiPositionConstraint> RightLegIK;
};

}  // namespace CodeBase

/*
 * Hands the skin's rigid bodies over between the animator and the physics simulation, and pushes
 * chosen bones at death. The pushes do not switch the bodies themselves, so MakeRagdollDynamic has
 * to come first: a kinematic body does not react to forces.
 */
#include "character/death/CharacterRagdoll.h"

#include <glm/gtc/quaternion.hpp>

#include "character/skin/CharacterSkinInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rig/Animator.h"

namespace CodeBase {

namespace {

/// World down turned by `degrees` about z, times `speed` units per second.
Vec3 Push(float degrees, float speed) {
    // Push(90, 3) gives (3, 0, 0), and Push(135, 9) about (6.4, 6.4, 0): 0 degrees is down, 90
    // forward, 180 up.
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * Vec3(0, -1, 0) * speed;
}

void Give(const Ref<Engine::Rigidbody>& body, Vec3 velocityChange) {
    // A skin without this bone is pushed on its others.
    if (Engine::Rigidbody* rigidbody = body.Get())
        rigidbody->AddForce(velocityChange, Engine::ForceMode::VelocityChange);
}

}  // namespace

void CharacterRagdoll::WhenCreated() {
    _skinInfo = &GetInChildren<CharacterSkinInfo>();
    MakeRagdollKinematic();
}

void CharacterRagdoll::MakeRagdollKinematic() {
    if (Engine::Animator* animator = _skinInfo->Animator.Get()) animator->SetEnabled(true);
    for (const Ref<Engine::Rigidbody>& body : _skinInfo->AllRigidBodies) {
        if (body) body->SetKinematic(true);
    }
}

void CharacterRagdoll::MakeRagdollDynamic() {
    // The animator stops before the bones are released, so that it does not go on posing what
    // physics now moves.
    if (Engine::Animator* animator = _skinInfo->Animator.Get()) animator->SetEnabled(false);
    for (const Ref<Engine::Rigidbody>& body : _skinInfo->AllRigidBodies) {
        if (!body) continue;
        body->SetKinematic(false);
        // Gravity stays on when MakeRagdollKinematic takes the bodies back.
        body->SetUseGravity(true);
    }
}

void CharacterRagdoll::AddDeadForceToBody(eSide isFurthestTargetLeft) {
    Give(_skinInfo->HipsRb, Push(90, 3));
    Give(_skinInfo->ChestRb, Push(90, 5));
    Give(isFurthestTargetLeft == eSide::Left ? _skinInfo->FootLRb : _skinInfo->FootRRb, Push(45, 3));
    Give(_skinInfo->HandLRb, Push(135, 9));
    Give(_skinInfo->HandRRb, Push(135, 9));
}

}  // namespace CodeBase

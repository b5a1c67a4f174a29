/*
 * Sets up rigging in a world: adds the Posing system, hooks its Pose into the animation phase and
 * registers the component types that can be used.
 */
#include "engine/rig/RigModule.h"

#include "engine/rig/Animator.h"
#include "engine/rig/MultiPositionConstraint.h"
#include "engine/rig/Posing.h"
#include "engine/rig/Rig.h"
#include "engine/rig/TwoBoneIK.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterRigComponents(World& world) {
    Posing& posing = world.AddSystem<Posing>();
    world.At(Phase::Animation).Add(&posing, &Posing::Pose);
    world.Types().Add<Animator, Rig, TwoBoneIK, MultiPositionConstraint>();
}

}  // namespace Engine

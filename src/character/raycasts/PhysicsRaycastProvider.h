/*
 * Holds the two layer masks and the physics scene behind the classified casts; the one-argument
 * downward cast just forwards its own masks to the three-argument one.
 */
#pragma once

#include "character/raycasts/IPhysicsRaycastProvider.h"

namespace Engine {
class Physics;
}

namespace CodeBase {

/// The plain classified downward cast, as a service that the composition root finds on its child.
class PhysicsRaycastProvider final : public Component, public IPhysicsRaycastProvider {
public:
    static void Describe(Fields<PhysicsRaycastProvider>& fields) {
        fields("_raycastMask", &PhysicsRaycastProvider::_raycastMask)("_correctLayer",
                                                                      &PhysicsRaycastProvider::_correctLayer);
    }

    // Must run before the first cast; the scene is only pointed to, not owned.
    void Construct(Engine::Physics& physics) { _physics = &physics; }

    RaycastResult RaycastDown(Vec3 from) override { return RaycastDown(from, _raycastMask, _correctLayer); }
    RaycastResult RaycastDown(Vec3 from, Engine::LayerMask customRaycastMask,
                              Engine::LayerMask customCorrectLayer) override;
    RaycastResult RaycastProjectile(Vec3 from, float initialSpeed, float angle) override;

private:
    // Decides what a cast can hit at all; other layers are passed through.
    Engine::LayerMask _raycastMask;
    // Sorts hits only: a layer that is here but not in `_raycastMask` is never hit by the
    // projectile cast.
    Engine::LayerMask _correctLayer;
    Engine::Physics* _physics = nullptr;
};

}  // namespace CodeBase

#pragma once

#include "character/raycasts/RaycastResult.h"
#include "engine/scene/Layer.h"

namespace CodeBase {

/// Casts straight down and classifies the hit: on the correct mask good ground, on any other layer of the cast mask
/// failing ground, and no hit nothing.
class IPhysicsRaycastProvider {
public:
    virtual ~IPhysicsRaycastProvider() = default;

    /// With the provider's own masks.
    virtual RaycastResult RaycastDown(Vec3 from) = 0;
    virtual RaycastResult RaycastDown(Vec3 from, Engine::LayerMask customRaycastMask,
                                      Engine::LayerMask customCorrectLayer) = 0;
    /// Along the path of something thrown from `from` at `initialSpeed` units a second and `angle` degrees, in the
    /// x-y plane, for at most 9.9 seconds of flight.
    virtual RaycastResult RaycastProjectile(Vec3 from, float initialSpeed, float angle) = 0;
};

}  // namespace CodeBase

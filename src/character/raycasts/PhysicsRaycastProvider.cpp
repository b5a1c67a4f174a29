#include "character/raycasts/PhysicsRaycastProvider.h"

#include "common/physics/PhysicsExtensions.h"

namespace CodeBase {

RaycastResult PhysicsRaycastProvider::RaycastDown(Vec3 from, Engine::LayerMask customRaycastMask,
                                                  Engine::LayerMask customCorrectLayer) {
    Engine::RaycastHit hit;
    const eRaycastResult kind =
        RaycastExtensions::RaycastDown(*_physics, from, customRaycastMask, customCorrectLayer, hit);
    if (kind == eRaycastResult::HitNothing) return {eRaycastResult::HitNothing, Vec3(0), {}};
    return {kind, hit.Point, Ref<Engine::Collider>(hit.HitCollider)};
}

}  // namespace CodeBase

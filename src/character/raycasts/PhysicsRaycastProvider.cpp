/*
 * Casts against the physics scene and sorts what is hit into good or failing ground by its layer.
 * The downward cast leaves the sorting to the shared extension, while the projectile cast follows
 * its arc in straight pieces and sorts the first hit itself.
 */
#include "character/raycasts/PhysicsRaycastProvider.h"

#include <cmath>

#include "common/arcs/ProjectileMath.h"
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

RaycastResult PhysicsRaycastProvider::RaycastProjectile(Vec3 from, float initialSpeed, float angle) {
    constexpr int Segments = 99;
    constexpr float SegmentSeconds = 0.1f;
    // Only the strength of gravity is passed on; its sign is dropped here.
    const float gravity = std::abs(_physics->Gravity().y);
    Vec3 previous = from;
    for (int i = 1; i <= Segments; ++i) {
        // Each point is computed from the launch and the total time, so errors don't add up from
        // piece to piece. For i = 5 the line runs from the point at 0.4 s to the one at 0.5 s.
        const Vec2 point = ProjectileMath::CalculateTrajectoryPoint(
            {from.x, from.y}, initialSpeed, static_cast<float>(i) * SegmentSeconds, angle, gravity);
        const Vec3 next{point.x, point.y, from.z};
        if (const auto hit = _physics->Linecast(previous, next, {.Layers = _raycastMask})) {
            const eRaycastResult kind = _correctLayer.Contains(hit->HitCollider->Self().Layer())
                                            ? eRaycastResult::HitSuccess
                                            : eRaycastResult::HitFailure;
            return {kind, hit->Point, Ref<Engine::Collider>(hit->HitCollider)};
        }
        previous = next;
    }
    return {eRaycastResult::HitNothing, Vec3(0), {}};
}

}  // namespace CodeBase

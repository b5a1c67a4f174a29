/*
 * Sorts ray hits by layer and does the geometry of oriented boxes for box casts. A ray is cast
 * against one mask and its hit then judged by a second one; the downward form only fixes the
 * direction. A box stores its front corners relative to its centre, so rotating it never moves the
 * centre. The drawing functions have empty bodies.
 */
#include "common/physics/PhysicsExtensions.h"

#include "engine/physics/Collider.h"

namespace CodeBase {

namespace RaycastExtensions {

eRaycastResult Raycast(Engine::Physics& physics, Vec3 from, Vec3 direction, Engine::LayerMask hitMask,
                       Engine::LayerMask correctMask, Engine::RaycastHit& hit, float /*debugTime*/) {
    const auto found = physics.Raycast({from, direction}, Engine::Infinity, {.Layers = hitMask});
    if (!found) return eRaycastResult::HitNothing;
    hit = *found;
    // Only the one hit returned is judged, by the layer of the collider's object. `hit` is already
    // filled in at this point, for a failure as well as a success.
    return correctMask.Contains(hit.HitCollider->Self().Layer()) ? eRaycastResult::HitSuccess
                                                                 : eRaycastResult::HitFailure;
}

eRaycastResult RaycastDown(Engine::Physics& physics, Vec3 from, Engine::LayerMask customRaycastMask,
                           Engine::LayerMask customCorrectLayer, Engine::RaycastHit& hit, float debugTime) {
    return Raycast(physics, from, {0, -1, 0}, customRaycastMask, customCorrectLayer, hit, debugTime);
}

}  // namespace RaycastExtensions

namespace PhysicsBoxcastExtensions {

namespace {

/// Unit length, or zero at 1e-5 or less.
Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

}  // namespace

// Four corners are enough because a box is symmetric about its centre: half extents (1, 2, 3) put
// the front top left at (-1, 2, -3), and its negation (1, -2, 3) is the back bottom right.
Box::Box(Vec3 origin, Vec3 h)
    : localFrontTopLeft(-h.x, h.y, -h.z),
      localFrontTopRight(h.x, h.y, -h.z),
      localFrontBottomLeft(-h.x, -h.y, -h.z),
      localFrontBottomRight(h.x, -h.y, -h.z),
      origin(origin) {}

Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation) : Box(origin, halfExtents) { Rotate(orientation); }

// Works on the stored corners, so calls add up: 30 and then 60 degrees about one axis make 90.
void Box::Rotate(Quat orientation) {
    localFrontTopLeft = orientation * localFrontTopLeft;
    localFrontTopRight = orientation * localFrontTopRight;
    localFrontBottomLeft = orientation * localFrontBottomLeft;
    localFrontBottomRight = orientation * localFrontBottomRight;
}

void DrawBox(const Box&, Color) {}
void DrawBox(Vec3, Vec3, Quat, Color) {}
void DrawBoxCastBox(Vec3, Vec3, Quat, Vec3, float, Color) {}
void DrawBoxCastOnHit(Vec3, Vec3, Quat, Vec3, float, Color) {}

Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
    // `direction` may have any usable length: from (0, 5, 0) along (0, -2, 0), a distance of 3
    // gives (0, 2, 0).
    return origin + Normalized(direction) * hitInfoDistance;
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) { return pivot + rotation * (point - pivot); }

}  // namespace PhysicsBoxcastExtensions

}  // namespace CodeBase

/*
 * Measures and resizes boxes, tests points against colliders and converts between layers and
 * masks. The expand functions come down to one helper that moves a single side, given an axis
 * number (0 for x, 1 for y, 2 for z) and a sign for the direction. Bounds are changed in place,
 * while a box collider is read, computed and written back through its setters.
 */
#include "common/scene/BoundsExtensions.h"

#include <cmath>
#include <limits>

#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"

namespace CodeBase {

namespace {

/// Grows one side of a box given as centre and size along `axis`; `sign` picks the side.
void Grow(Vec3& center, Vec3& size, int axis, float sign, float amount) {
    // The size takes the whole amount and the centre half of it, so the opposite side stays put:
    // -1 to 1 grown by 1 on the positive side has size 3 and centre 0.5, which is -1 to 2. A
    // negative amount pulls the side in.
    size[axis] += amount;
    center[axis] += sign * amount / 2;
}

Engine::Bounds Grow(Engine::Bounds& bounds, int axis, float sign, float amount) {
    Vec3 size = bounds.Size();
    Grow(bounds.Center, size, axis, sign, amount);
    // Bounds keep half sizes, so the grown full size is halved again; the centre was already
    // changed through the reference.
    bounds.Extents = size * 0.5f;
    return bounds;
}

void Grow(Engine::BoxCollider& collider, int axis, float sign, float amount) {
    Vec3 center = collider.Center();
    Vec3 size = collider.Size();
    Grow(center, size, axis, sign, amount);
    collider.SetCenter(center);
    collider.SetSize(size);
}

}  // namespace

namespace BoundsExtensions {

Vec3 GetFaceCenterX(const Engine::Bounds& b) { return {b.Center.x + b.Extents.x, b.Center.y, b.Center.z}; }
Vec3 GetFaceCenterY(const Engine::Bounds& b) { return {b.Center.x, b.Center.y + b.Extents.y, b.Center.z}; }
Vec3 GetFaceCenterZ(const Engine::Bounds& b) { return {b.Center.x, b.Center.y, b.Center.z + b.Extents.z}; }

Engine::Bounds ExpandTop(Engine::Bounds& bounds, float amount) { return Grow(bounds, 1, 1, amount); }
Engine::Bounds ExpandBottom(Engine::Bounds& bounds, float amount) { return Grow(bounds, 1, -1, amount); }
Engine::Bounds ExpandLeft(Engine::Bounds& bounds, float amount) { return Grow(bounds, 0, -1, amount); }
Engine::Bounds ExpandRight(Engine::Bounds& bounds, float amount) { return Grow(bounds, 0, 1, amount); }
Engine::Bounds ExpandForward(Engine::Bounds& bounds, float amount) { return Grow(bounds, 2, 1, amount); }
Engine::Bounds ExpandBack(Engine::Bounds& bounds, float amount) { return Grow(bounds, 2, -1, amount); }

bool TryGetWorldBounds(const Object& transform, Engine::Bounds& worldBounds, eGetBoundsBy by) {
    // Cleared first, so a failed search leaves default bounds and not the caller's old ones.
    worldBounds = {};
    const int bits = static_cast<int>(by);
    // The renderer has priority: with both flags set, colliders are not tried even if no renderer
    // is found. Only the one component found counts; the boxes of several children are not joined.
    if (bits & static_cast<int>(eGetBoundsBy::Renderer)) {
        const auto* renderer = transform.FindInChildren<Engine::Renderer>();
        if (renderer) worldBounds = renderer->WorldBounds();
        return renderer != nullptr;
    }
    if (bits & static_cast<int>(eGetBoundsBy::Collider)) {
        const auto* collider = transform.FindInChildren<Engine::Collider>();
        if (collider) worldBounds = collider->WorldBounds();
        return collider != nullptr;
    }
    return false;
}

}  // namespace BoundsExtensions

namespace ColliderExtensions {

bool IsPointOnSurfaceOrInside(const Engine::Collider& collider, Vec3 point) {
    // For a point inside, the closest point is the point itself and the offset is 0. The limit is
    // on the squared distance, so 1e-4 allows just under 0.01 outside.
    const Vec3 offset = collider.ClosestPoint(point) - point;
    return glm::dot(offset, offset) < 1e-4f;
}

void ExpandTop(Engine::BoxCollider& collider, float amount) { Grow(collider, 1, 1, amount); }
void ExpandBottom(Engine::BoxCollider& collider, float amount) { Grow(collider, 1, -1, amount); }
void ExpandLeft(Engine::BoxCollider& collider, float amount) { Grow(collider, 0, -1, amount); }
void ExpandRight(Engine::BoxCollider& collider, float amount) { Grow(collider, 0, 1, amount); }
void ExpandForward(Engine::BoxCollider& collider, float amount) { Grow(collider, 2, 1, amount); }
void ExpandBack(Engine::BoxCollider& collider, float amount) { Grow(collider, 2, -1, amount); }

}  // namespace ColliderExtensions

namespace LayerExtensions {

bool LayerMaskEqualsLayer(Engine::LayerMask mask, int layer) {
    // Keeps the shift within 32 bits; layer 33 is treated as layer 1.
    const std::uint32_t bit = 1u << (layer & 31);
    // Adding a bit that is already there changes nothing, so a mask with further layers matches
    // too.
    return (mask.Bits | bit) == mask.Bits;
}

int GetLayer(Engine::LayerMask mask) {
    // The mask is read as a signed int, so layer 31 is a negative number whose logarithm is not a number.
    const double value = static_cast<double>(static_cast<std::int32_t>(mask.Bits));
    // The layer is the logarithm of its bit: 8 gives 3. With several layers the fraction is cut
    // off below, so 10, which is layers 1 and 3, gives about 3.32 and then 3.
    const float log = static_cast<float>(std::log2(value));
    // Neither NaN nor infinity may be cast to int, so both are caught first. Layer 31 thus gives
    // 0, as layer 0 does, and an empty mask gives the lowest int.
    if (std::isnan(log)) return 0;
    if (std::isinf(log)) return std::numeric_limits<int>::min();
    return static_cast<int>(log);
}

}  // namespace LayerExtensions

}  // namespace CodeBase

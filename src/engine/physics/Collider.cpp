/*
 * Holds the settings that all colliders share and answers questions about their place in the
 * world. Changes only mark the shape stale, and a trigger change also tells the physics world if
 * the collider is registered. Enabling and disabling add and remove it there, so `Construct` must
 * have run before.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    _isShapeStale = true;
    if (_isRegistered) _physics->Internals().MembershipChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() { _isShapeStale = true; }

Rigidbody* Collider::AttachedBody() const {
    if (_body) return _body;
    // Until a body holds the shape, the nearest active, enabled one is looked up, starting at the
    // collider's own object.
    for (const Object* at = &Self(); at; at = at->Parent()) {
        if (Rigidbody* body = at->Find<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

Vec3 Collider::WorldCenter() const { return Self().TransformPoint(_center); }

Bounds Collider::WorldBounds() const {
    const Vec3 scale = glm::abs(Self().LossyScale());
    std::unique_ptr<btCollisionShape> made;
    const btCollisionShape* shape = _shape.get();
    // The kept shape serves only if it is fresh and made for this scale; otherwise a temporary one
    // gives the box, leaving the kept one untouched.
    if (_isShapeStale || scale != _syncedScale || !shape) shape = (made = MakeShape(scale)).get();
    if (!shape) return {WorldCenter(), Vec3(0)};
    btVector3 min;
    btVector3 max;
    shape->getAabb(PhysicsWorld::WorldPose(*this), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Vec3 center = WorldCenter();
    const Quat rotation = Self().Rotation();
    // Undoes position and rotation but not scale, which is passed on separately.
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 closest = ClosestLocalPoint(local, glm::abs(Self().LossyScale()));
    // Inside, the point itself, exactly.
    return closest == local ? point : center + rotation * closest;
}

// Exact comparison works because an inside point comes back unrounded.
bool Collider::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

void Collider::WhenEnabled() { _physics->Internals().Add(*this); }

void Collider::WhenDisabled() { _physics->Internals().Remove(*this); }

}  // namespace Engine

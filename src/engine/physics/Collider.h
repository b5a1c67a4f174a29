#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class Physics;
class Rigidbody;

/// A shape in the physics world that follows its object's transform, world scale included. A solid collider moves
/// with the nearest rigid body at or above its object; without one it is moved only by its transform. A trigger is
/// never pushed and never pushes: it reports what it overlaps. Colliders take the layer of their object. Two
/// colliders without bodies that have not moved since they were enabled are scenery, and never report each other.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Construct(Physics& physics) { _physics = &physics; }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In its object's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// The body that it moves with, or that hears its contacts; null when there is none.
    Rigidbody* AttachedBody() const;
    /// The world box around it.
    Bounds WorldBounds() const;
    /// The point of the collider nearest to `point`: `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Whether `point` lies inside or on it.
    bool Contains(Vec3 point) const;

    /// The centre of its shape, in the world.
    Vec3 WorldCenter() const;

protected:
    /// Called by a subclass whenever its dimensions change.
    void ShapeChanged();

    /// The shape at this world scale, about its centre; null when it is scaled to nothing.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    /// In the shape's own unrotated frame about its centre, at this world scale.
    virtual Vec3 ClosestLocalPoint(Vec3 local, Vec3 scale) const = 0;

    /// The smallest half size that a shape keeps on an axis, so that a flat one stays a shape.
    static constexpr float Thinnest = 1e-4f;
    /// Below this on every axis a shape is nothing and takes part in nothing.
    static constexpr float Nothing = 1e-6f;

    bool _isTrigger = false;
    Vec3 _center{0};

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void WhenEnabled() override;
    void WhenDisabled() override;

    Physics* _physics = nullptr;
    // Kept by the physics world.
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;  ///< Its own place in the world, while it has no body.
    Rigidbody* _body = nullptr;                  ///< The body whose compound holds its shape.
    std::uint64_t _serial = 0;
    std::uint32_t _syncedVersion = 0;
    Vec3 _syncedScale{0};
    int _syncedLayer = -1;
    bool _isRegistered = false;
    bool _isInWorld = false;
    bool _hasMoved = false;
    bool _isShapeStale = true;
};

}  // namespace Engine

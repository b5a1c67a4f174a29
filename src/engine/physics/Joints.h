#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace Engine {

class Physics;
class Rigidbody;

/// Holds the rigid body on its object to `ConnectedBody` (or to its place in the world, when that is null) at
/// `Anchor`. The two bodies do not collide with each other. It takes hold at the pose the two have when it starts.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);
    Joint();
    ~Joint() override;

    void Construct(Physics& physics) { _physics = &physics; }

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    /// In its object's space.
    Vec3 Anchor() const { return _anchor; }
    /// The anchor on each body, in the world: apart only while the joint is stretched.
    Vec3 WorldAnchor() const;
    Vec3 ConnectedWorldAnchor() const;

protected:
    friend class PhysicsWorld;

    /// The frame of the joint on the body's centre of mass: x along the twist axis for a cone, z along a hinge.
    virtual std::unique_ptr<btTypedConstraint> Make(btRigidBody& own, btRigidBody* connected,
                                                    const btTransform& ownFrame,
                                                    const btTransform& connectedFrame) const = 0;
    /// The axis of the joint's frame that `Axis` is turned onto: 0 for x, 2 for z.
    virtual int FrameAxis() const = 0;

    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor{0};
    Vec3 _axis{1, 0, 0};  ///< In its object's space.

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Physics* _physics = nullptr;
    // Kept by the physics world.
    std::unique_ptr<btTypedConstraint> _constraint;
    Vec3 _connectedAnchor{0};  ///< In the connected body's object space, or the world.
    bool _isRegistered = false;
};

/// Turns about one axis, between two angles in degrees when `UsesLimits`.
class HingeJoint final : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);
    void Validate(const JsonReader& source) const;

private:
    std::unique_ptr<btTypedConstraint> Make(btRigidBody& own, btRigidBody* connected, const btTransform& ownFrame,
                                            const btTransform& connectedFrame) const override;
    int FrameAxis() const override { return 2; }

    bool _usesLimits = false;
    float _lowerLimit = -90;
    float _upperLimit = 90;
};

/// Swings within a cone about its axis and twists about it, each limit in degrees either way.
class ConeTwistJoint final : public Joint {
public:
    static void Describe(Fields<ConeTwistJoint>& fields);
    void Validate(const JsonReader& source) const;

private:
    std::unique_ptr<btTypedConstraint> Make(btRigidBody& own, btRigidBody* connected, const btTransform& ownFrame,
                                            const btTransform& connectedFrame) const override;
    int FrameAxis() const override { return 0; }

    float _swingLimit1 = 45;  ///< About the frame's z.
    float _swingLimit2 = 45;  ///< About the frame's y.
    float _twistLimit = 30;
};

}  // namespace Engine

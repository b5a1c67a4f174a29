/*
 * Reads and checks the settings of joints, signs them on and off with the physics world, and
 * builds their Bullet constraints. Enabling a joint only registers it; the constraint comes later
 * through Make, which receives both frames ready made. Disabling drops the constraint, so a joint
 * that is enabled again starts without a hold.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace Engine {

void Joint::Describe(Fields<Joint>& fields) {
    fields("ConnectedBody", &Joint::_connectedBody)("Anchor", &Joint::_anchor)("Axis", &Joint::_axis);
}

Joint::Joint() = default;
Joint::~Joint() = default;

Vec3 Joint::WorldAnchor() const { return Self().TransformPoint(_anchor); }

Vec3 Joint::ConnectedWorldAnchor() const {
    // Before there is a constraint no connected anchor applies, so both anchors read the same and
    // the joint shows no stretch.
    if (!_constraint) return WorldAnchor();
    const Rigidbody* connected = _connectedBody.Get();
    // Without a connected body the stored anchor is already in world space and must not be
    // transformed.
    return connected ? connected->Self().TransformPoint(_connectedAnchor) : _connectedAnchor;
}

void Joint::WhenEnabled() { _physics->Internals().Add(*this); }

void Joint::WhenDisabled() { _physics->Internals().Remove(*this); }

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Include<Joint>()("UsesLimits", &HingeJoint::_usesLimits)("LowerLimit", &HingeJoint::_lowerLimit)(
        "UpperLimit", &HingeJoint::_upperLimit);
}

void HingeJoint::Validate(const JsonReader& source) const {
    // Only the direction counts, so the axis need not have unit length: (0, 0, 5) passes, while a
    // zero vector has no direction to turn the frame onto.
    source.Require(glm::length(_axis) > 1e-6f, "Axis", "must not be zero");
    source.Require(_lowerLimit <= _upperLimit, "LowerLimit", "must not be above upperLimit");
    source.Require(_lowerLimit >= -180 && _upperLimit <= 180, "LowerLimit", "and upperLimit must be within 180");
}

std::unique_ptr<btTypedConstraint> HingeJoint::Make(btRigidBody& own, btRigidBody* connected,
                                                    const btTransform& ownFrame,
                                                    const btTransform& connectedFrame) const {
    // With no second body, Bullet's shorter constructor ties the hinge to the world where it
    // stands.
    auto hinge = connected ? std::make_unique<btHingeConstraint>(own, *connected, ownFrame, connectedFrame)
                           : std::make_unique<btHingeConstraint>(own, ownFrame);
    // Bullet takes radians: the default -90 and 90 become about -1.57 and 1.57. Without this call
    // the hinge turns freely.
    if (_usesLimits) hinge->setLimit(_lowerLimit * Deg2Rad, _upperLimit * Deg2Rad);
    return hinge;
}

void ConeTwistJoint::Describe(Fields<ConeTwistJoint>& fields) {
    fields.Include<Joint>()("SwingLimit1", &ConeTwistJoint::_swingLimit1)("SwingLimit2", &ConeTwistJoint::_swingLimit2)(
        "TwistLimit", &ConeTwistJoint::_twistLimit);
}

void ConeTwistJoint::Validate(const JsonReader& source) const {
    source.Require(glm::length(_axis) > 1e-6f, "Axis", "must not be zero");
    for (const auto& [name, limit] : {std::pair{"SwingLimit1", _swingLimit1}, std::pair{"SwingLimit2", _swingLimit2},
                                      std::pair{"TwistLimit", _twistLimit}}) {
        // Each limit is a half range, applied to both sides of the rest pose, so a negative one
        // has no meaning. A twist limit of 30 allows 60 degrees from end to end.
        source.Require(limit >= 0 && limit <= 180, name, "must be within 0 to 180");
    }
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::Make(btRigidBody& own, btRigidBody* connected,
                                                        const btTransform& ownFrame,
                                                        const btTransform& connectedFrame) const {
    auto cone = connected ? std::make_unique<btConeTwistConstraint>(own, *connected, ownFrame, connectedFrame)
                          : std::make_unique<btConeTwistConstraint>(own, ownFrame);
    cone->setLimit(_swingLimit1 * Deg2Rad, _swingLimit2 * Deg2Rad, _twistLimit * Deg2Rad);
    return cone;
}

}  // namespace Engine

/*
 * Holds a body's settings and passes them to its Bullet body. The fields are the lasting copy:
 * setters write them and call ApplySettings, which does nothing while there is no Bullet body, so
 * settings made early are kept until the physics world builds one and applies them. Velocities
 * live in the Bullet body alone, so without one they read as zero and writes to them are dropped.
 * Enabling and disabling hand the body to the physics world and take it back.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Bullet damps by a share per second; drag here takes 1 / (1 + drag × step) off each step, which per second is
/// the same on every step length.
float DampingOf(float drag) {
    // Bullet keeps (1 - damping) to the power of the step's seconds, so the share kept per step is
    // raised here to steps per second to undo that. Were the step 0.02 s, a drag of 1 would keep 1
    // / 1.02 per step, about 0.37 over 50 steps, and give a damping near 0.63.
    const float perStep = 1 / (1 + drag * PhysicsWorld::StepSeconds);
    return std::clamp(1 - std::pow(perStep, 1 / PhysicsWorld::StepSeconds), 0.0f, 1.0f);
}

// Turns freeze flags into the factors that Bullet multiplies motion by: with just the x flag set
// the result is (0, 1, 1).
btVector3 Freedom(BodyConstraints constraints, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
    return {HasFlag(constraints, x) ? 0.0f : 1.0f, HasFlag(constraints, y) ? 0.0f : 1.0f,
            HasFlag(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields("Mass", &Rigidbody::_mass)("Drag", &Rigidbody::_drag)("AngularDrag", &Rigidbody::_angularDrag)(
        "UseGravity", &Rigidbody::_usesGravity)("IsKinematic", &Rigidbody::_isKinematic)("Constraints",
                                                                                         &Rigidbody::_constraints);
}

// Loaded values are refused with an error, while the setters quietly clamp. Mass must stay above 0
// because Bullet takes a mass of 0 to mean an immovable body.
void Rigidbody::Validate(const JsonReader& source) const {
    source.Require(_mass > 0, "Mass", "must be above 0");
    source.Require(_drag >= 0, "Drag", "must not be negative");
    source.Require(_angularDrag >= 0, "AngularDrag", "must not be negative");
}

// Defined here because the header just declares the Bullet types, and destroying a unique_ptr
// needs the complete type.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, 1e-6f);
    ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool usesGravity) {
    _usesGravity = usesGravity;
    ApplySettings();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Setting the same value again must not stop a moving body, which the lines below would do.
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    if (_body) {
        _body->setLinearVelocity({0, 0, 0});
        _body->setAngularVelocity({0, 0, 0});
    }
    ApplySettings();
}

void Rigidbody::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    ApplySettings();
}

Vec3 Rigidbody::Velocity() const { return _body ? FromBullet(_body->getLinearVelocity()) : Vec3(0); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    // The factor zeroes frozen axes; Bullet's setter would take the speed as given.
    if (_body && !_isKinematic) _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
}

Vec3 Rigidbody::AngularVelocity() const { return _body ? FromBullet(_body->getAngularVelocity()) * Rad2Deg : Vec3(0); }

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (_body && !_isKinematic) {
        _body->setAngularVelocity(ToBullet(degreesPerSecond * Deg2Rad) * _body->getAngularFactor());
    }
}

// _centerOfMass leaves out the object's scale, so it is turned and shifted but not scaled.
Vec3 Rigidbody::WorldCenterOfMass() const { return Self().Position() + Self().Rotation() * _centerOfMass; }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!_body || _isKinematic || !IsFinite(force)) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(f); break;
        // Multiplying by the mass cancels Bullet's division by it, so heavy and light bodies gain
        // the same speed.
        case ForceMode::Acceleration: _body->applyCentralForce(f * _mass); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            _body->setLinearVelocity(_body->getLinearVelocity() + f * _body->getLinearFactor());
            break;
    }
}

// Distance is measured from the lowered centre, so upwards weakens the push as well as tilting it.
// For a body level with center and 4 away, upwards 3 gives a distance of 5; at radius 10 a force
// of 100 becomes 50, of which 40 goes sideways and 30 up. A radius of 0 or less means no fading
// and no limit, and a body right at the centre is pushed straight up.
void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    const Vec3 from = center - Axis::Up * upwards;
    const Vec3 away = WorldCenterOfMass() - from;
    const float distance = glm::length(away);
    if (radius > 0 && distance > radius) return;
    const float share = radius > 0 ? 1 - distance / radius : 1;
    const Vec3 direction = distance > 1e-6f ? away / distance : Axis::Up;
    AddForce(direction * (force * share), mode);
}

// Writes the whole set of settings each time, so the setters need not know how they depend on one
// another.
void Rigidbody::ApplySettings() {
    if (!_body) return;
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = _body->getCollisionShape();
    if (!_isKinematic) {
        if (_children.empty()) {
            // With no colliders there is no shape to work inertia out from, so the mass stands in
            // on each axis and the body can still turn.
            inertia.setValue(_mass, _mass, _mass);
        } else {
            shape->calculateLocalInertia(_mass, inertia);
        }
    }
    _body->setMassProps(_isKinematic ? 0 : _mass, inertia);
    _body->updateInertiaTensor();
    _body->setDamping(DampingOf(_drag), DampingOf(_angularDrag));
    // Read after setMassProps, which itself sets or clears the static flag according to the mass;
    // flags read earlier would write back the old state.
    int flags = _body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    _body->setCollisionFlags(flags);
    // Without this flag, adding the body to the world would give it the world's gravity again and
    // undo the setting.
    _body->setFlags(_usesGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    _body->setGravity(_usesGravity ? _physics->Internals().Bullet().getGravity() : btVector3(0, 0, 0));
    using enum BodyConstraints;
    _body->setLinearFactor(Freedom(_constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
    _body->setAngularFactor(Freedom(_constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
    // Bodies never sleep: a body left resting on a platform that moves away must fall.
    _body->setActivationState(DISABLE_DEACTIVATION);
    // Bullet decides whether a body counts as static or moving while adding it, so a changed mass
    // or kinematic flag takes hold by putting it back in.
    _physics->Internals().Reinsert(*this);
}

void Rigidbody::WhenEnabled() { _physics->Internals().Add(*this); }

void Rigidbody::WhenDisabled() { _physics->Internals().Remove(*this); }

}  // namespace Engine

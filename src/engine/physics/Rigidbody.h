#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class Physics;

ENGINE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);
/// Flags; in JSON a list of names.
ENGINE_ENUM(BodyConstraints, None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4,
            FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32);

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BodyConstraints set, BodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// Makes its object simulated: the solid colliders on it and below it (down to another body) move as one, and after
/// every physics step the body writes its object's world position and rotation. A kinematic body follows its object
/// instead, pushes what is simulated and is never pushed.
class Rigidbody final : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);
    void Validate(const JsonReader& source) const;

    Rigidbody();
    ~Rigidbody() override;
    void Construct(Physics& physics) { _physics = &physics; }

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Unitless: the share of its speed that a body loses each second is about drag / (1 + drag).
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UsesGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);

    /// Units per second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    /// Where it turns about, in the world.
    Vec3 WorldCenterOfMass() const;

    /// `Force` and `Acceleration` act over the next physics step; `Impulse` and `VelocityChange` at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// A push away from `center` that fades to nothing at `radius`; `upwards` lowers the centre by that much, so
    /// that the push lifts. Bodies beyond the radius are not pushed.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void ApplySettings();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _usesGravity = true;
    bool _isKinematic = false;
    BodyConstraints _constraints = BodyConstraints::None;

    Physics* _physics = nullptr;
    // Kept by the physics world.
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<Collider*> _colliders;  ///< Those that move with it.
    std::vector<Collider*> _children;   ///< Those with a shape, in the order of the compound's children.
    Vec3 _centerOfMass{0};              ///< In its object's space, without its scale.
    std::uint32_t _syncedVersion = 0;
    int _depth = 0;  ///< Objects above its object, so that bodies write their poses from the top down.
    int _syncedLayer = -1;
    bool _isInWorld = false;
    bool _isCompoundStale = true;
    bool _haveChildrenMoved = false;
};

}  // namespace Engine

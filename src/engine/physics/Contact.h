#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Collider;
class Rigidbody;

/// One point where two solid colliders touch.
struct ContactPoint {
    Vec3 Point;
    Vec3 Normal;           ///< Points away from the other collider, toward this one.
    float Separation = 0;  ///< Negative while they overlap.
};

/// A solid contact as one side sees it. Valid only during the call that it is handed to.
struct Collision {
    Collider& Own;
    Collider& Other;
    Rigidbody* OtherBody = nullptr;
    std::vector<ContactPoint> Points;  ///< Empty on an exit.
};

/// Implemented by a component that hears about the contacts of the colliders on its object, and of those that
/// move with the rigid body on its object. Calls come after each physics step, sorted; a callback may destroy or
/// disable anything, itself included.
class ContactListener {
public:
    virtual void WhenTriggerEnter(Collider& /*own*/, Collider& /*other*/) {}
    /// On every physics step after the enter for as long as they overlap.
    virtual void WhenTriggerStay(Collider& /*own*/, Collider& /*other*/) {}
    virtual void WhenTriggerExit(Collider& /*own*/, Collider& /*other*/) {}
    virtual void WhenCollisionEnter(const Collision& /*collision*/) {}
    virtual void WhenCollisionStay(const Collision& /*collision*/) {}
    virtual void WhenCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine

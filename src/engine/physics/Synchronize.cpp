/*
 * Brings the Bullet world into line with the scene before a step or a query. Synchronize first
 * settles which body carries which collider, then updates colliders, bodies and joints, in that
 * order, because each stage uses what the one before left behind. Transform versions tell what has
 * moved, so an object at rest costs little more than a comparison. Colliders tell their body about
 * changes through its flags, and a move that may change a collider's body marks membership stale
 * for the next call.
 */
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Below this a compound child's place counts as unchanged, so that a simulated body's own write-back does not
/// stir its compound every step.
constexpr float Unmoved = 1e-5f;

// Mirrored objects have negative scale, while a shape's size must be positive: (-2, 1, 1) counts
// as (2, 1, 1).
Vec3 AbsoluteScale(const Object& object) { return glm::abs(object.LossyScale()); }

bool IsLive(const Component* component) { return component && component->IsActiveAndEnabled(); }

/// The nearest body at or above the object that can carry colliders.
Rigidbody* NearestBody(const Object& object) {
    // The search starts at the object itself and passes over disabled bodies, so a collider under
    // a disabled body goes to the next live one above.
    for (const Object* at = &object; at; at = at->Parent()) {
        if (Rigidbody* body = at->Find<Rigidbody>(); IsLive(body)) return body;
    }
    return nullptr;
}

}  // namespace

void PhysicsWorld::SynchronizeMembership() {
    // Cleared before the loop, so that a request raised while colliders change hands is kept for
    // the next call.
    _isMembershipStale = false;
    for (Collider* collider : _colliders) {
        // Triggers never join a body's compound; they stay objects of their own.
        Rigidbody* wanted = collider->IsTrigger() ? nullptr : NearestBody(collider->Self());
        if (wanted && !wanted->_body) wanted = nullptr;
        // A collider that was never placed has a null _body, which equals a null wanted. Without
        // this test it would be skipped and never enter the world.
        const bool isPlaced = collider->_body || collider->_object;
        if (isPlaced && wanted == collider->_body) continue;
        Detach(*collider);
        Attach(*collider, wanted);
    }
}

// Works in order of cost: a new shape if the scale or settings changed, a trip out of and into the
// world if filtering may change, and otherwise just a new pose. A collider carried by a body
// leaves the placing to that body.
void PhysicsWorld::SynchronizeCollider(Collider& collider) {
    const Object& object = collider.Self();
    const std::uint32_t version = object.TransformVersion();
    const bool hasMoved = version != collider._syncedVersion;
    collider._syncedVersion = version;
    // The scale changes only along with the transform's version.
    const Vec3 scale = hasMoved || collider._isShapeStale ? AbsoluteScale(object) : collider._syncedScale;
    if (collider._isShapeStale || scale != collider._syncedScale) {
        collider._isShapeStale = false;
        collider._syncedScale = scale;
        // The old shape lives until nothing in Bullet points at it.
        const std::unique_ptr<btCollisionShape> old = std::move(collider._shape);
        // Taken out before its shape is swapped, since Bullet may hold contacts worked out from
        // the old shape.
        if (collider._object) Extract(collider);
        collider._shape = collider.MakeShape(scale);
        if (collider._body) {
            // The compound points at the old child shape, so it is rebuilt while `old` still keeps
            // that shape alive.
            RebuildCompound(*collider._body);
        } else if (collider._object) {
            // MakeShape may give no shape; the collider then stays out of the world until a later
            // rebuild yields one.
            if (collider._shape) {
                collider._object->setCollisionShape(collider._shape.get());
                collider._object->setCollisionFlags(collider.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                                         : 0);
                Insert(collider);
            }
        }
    }
    if (hasMoved && collider._body) collider._body->_haveChildrenMoved = true;
    // A solid collider moved under another body, or out from under its own, changes hands.
    if (hasMoved && !collider.IsTrigger() && NearestBody(object) != collider._body) _isMembershipStale = true;
    if (!collider._object || !collider._isInWorld) return;
    // A collider that starts to move, or changes layer, comes back in so that its pairs are filtered again.
    if ((hasMoved && !collider._hasMoved) || object.Layer() != collider._syncedLayer) {
        collider._hasMoved = collider._hasMoved || hasMoved;
        collider._syncedLayer = object.Layer();
        Extract(collider);
        Insert(collider);
    } else if (hasMoved) {
        collider._object->setWorldTransform(WorldPose(collider));
        // Refreshes the box the broadphase searches by, so a query made before the next step finds
        // the collider in its new place.
        _world->updateSingleAabb(collider._object.get());
    }
}

// Builds the compound anew from the colliders that have a shape. The order of _children must match
// that of the compound's children, because the index Bullet reports for a hit and the index used
// in UpdateChildren both refer to it.
void PhysicsWorld::RebuildCompound(Rigidbody& body) {
    body._isCompoundStale = false;
    body._children.clear();
    for (Collider* collider : body._colliders) {
        if (collider->_shape) body._children.push_back(collider);
    }
    // The centre of mass is the middle of the colliders' centres, in the object's space without its scale.
    const Object& object = body.Self();
    const Quat inverse = glm::conjugate(object.Rotation());
    Vec3 center(0);
    // Each collider weighs the same whatever its size: centres at 0 and 4 along an axis put the
    // centre of mass at 2. The conjugate undoes the object's rotation, as it is the inverse of a
    // unit quaternion.
    for (const Collider* collider : body._children) center += inverse * (collider->WorldCenter() - object.Position());
    const Vec3 old = body._centerOfMass;
    body._centerOfMass = body._children.empty() ? Vec3(0) : center / static_cast<float>(body._children.size());
    // Joints hold frames about the centre of mass; they take hold again where the bodies are now.
    if (glm::distance(old, body._centerOfMass) > Unmoved) {
        ReleaseJoints(body);
        body._body->setWorldTransform(BodyPose(body));
    }

    // The body leaves the world before its compound is replaced. The assignment below destroys the
    // old compound, which the Bullet body still points at until setCollisionShape.
    ExtractBody(body);
    body._compound = std::make_unique<btCompoundShape>();
    for (const Collider* collider : body._children) {
        // The identity is a placeholder; UpdateChildren moves the children to their real places
        // right after.
        body._compound->addChildShape(btTransform::getIdentity(), collider->_shape.get());
    }
    UpdateChildren(body);
    // A body without shapes still needs one to be in the world, so it borrows the shared empty
    // shape.
    body._body->setCollisionShape(body._children.empty() ? static_cast<btCollisionShape*>(&_emptyShape)
                                                         : body._compound.get());
    body._body->setWorldTransform(BodyPose(body));
    // Comes after the new shape is set, because inertia is worked out from it.
    body.ApplySettings();
    InsertBody(body);
}

void PhysicsWorld::UpdateChildren(Rigidbody& body) {
    const btTransform inverse = BodyPose(body).inverse();
    bool changed = false;
    for (std::size_t i = 0; i < body._children.size(); ++i) {
        const btTransform local = inverse * WorldPose(*body._children[i]);
        const btTransform& old = body._compound->getChildTransform(static_cast<int>(i));
        // The absolute value matters: a quaternion and its negative are the same rotation, though
        // their dot product is -1.
        if (local.getOrigin().distance(old.getOrigin()) < Unmoved &&
            std::abs(local.getRotation().dot(old.getRotation())) > 1 - Unmoved) {
            continue;
        }
        // The false puts off recomputing the compound's bounds, which is then done once after the
        // loop instead of for each child.
        body._compound->updateChildTransform(static_cast<int>(i), local, false);
        changed = true;
    }
    if (changed) body._compound->recalculateLocalAabb();
}

void PhysicsWorld::SynchronizeBody(Rigidbody& body) {
    if (body._isCompoundStale) RebuildCompound(body);
    const Object& object = body.Self();
    const std::uint32_t version = object.TransformVersion();
    if (version != body._syncedVersion) {
        body._syncedVersion = version;
        body._body->setWorldTransform(BodyPose(body));
        // Bullet keeps a second transform for interpolation. Setting it too stops a body placed by
        // its object from being blended from where it was.
        body._body->setInterpolationWorldTransform(body._body->getWorldTransform());
        if (body._isInWorld) _world->updateSingleAabb(body._body.get());
    }
    // When body and colliders moved together their relative places are the same, so UpdateChildren
    // finds nothing to change.
    if (body._haveChildrenMoved && !body._children.empty()) UpdateChildren(body);
    body._haveChildrenMoved = false;
    if (object.Layer() != body._syncedLayer) Reinsert(body);
}

// Makes the constraint of a joint that has none. If a body it needs is missing or disabled, the
// joint waits and is tried again on the next call.
void PhysicsWorld::SynchronizeJoints() {
    for (Joint* joint : _joints) {
        if (joint->_constraint) continue;
        Rigidbody* own = joint->Self().Find<Rigidbody>();
        Rigidbody* connected = joint->_connectedBody.Get();
        // No connected body at all is fine and ties the joint to the world; one that is named but
        // not ready makes the joint wait.
        if (!IsLive(own) || !own->_body || (joint->_connectedBody && (!IsLive(connected) || !connected->_body))) {
            continue;
        }
        const Object& object = joint->Self();
        const Vec3 anchor = object.TransformPoint(joint->_anchor);
        Vec3 frameAxis(0);
        frameAxis[joint->FrameAxis()] = 1;
        const Quat turn = FromToRotation(frameAxis, Normalized(object.Rotation() * joint->_axis));
        const btTransform frame(ToBullet(turn), ToBullet(anchor));
        // The same world frame is expressed in each body's space, so the joint starts at rest. For
        // an unturned body centred at x = 3 and an anchor at x = 5, its own frame sits at x = 2.
        // With no connected body the frame stays in world space.
        const btTransform ownFrame = own->_body->getWorldTransform().inverse() * frame;
        const btTransform connectedFrame = connected ? connected->_body->getWorldTransform().inverse() * frame : frame;
        joint->_connectedAnchor = connected ? connected->Self().InverseTransformPoint(anchor) : anchor;
        joint->_constraint =
            joint->Make(*own->_body, connected ? connected->_body.get() : nullptr, ownFrame, connectedFrame);
        // The true turns off collisions between the two joined bodies, which often overlap at the
        // joint.
        _world->addConstraint(joint->_constraint.get(), true);
    }
}

void PhysicsWorld::Synchronize() {
    if (_isMembershipStale) SynchronizeMembership();
    for (Collider* collider : _colliders) SynchronizeCollider(*collider);
    // Runs after the colliders, which set _haveChildrenMoved and may rebuild a compound; joints
    // come last because they read the bodies' new transforms.
    for (Rigidbody* body : _bodies) SynchronizeBody(*body);
    SynchronizeJoints();
}

}  // namespace Engine

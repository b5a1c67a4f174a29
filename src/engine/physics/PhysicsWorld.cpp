#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Below this a compound child's place counts as unchanged, so that a simulated body's own write-back does not
/// stir its compound every step.
constexpr float Unmoved = 1e-5f;

Vec3 AbsoluteScale(const Object& object) { return glm::abs(object.LossyScale()); }

bool IsLive(const Component* component) { return component && component->IsActiveAndEnabled(); }

/// The nearest body at or above the object that can carry colliders.
Rigidbody* NearestBody(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (Rigidbody* body = at->Find<Rigidbody>(); IsLive(body)) return body;
    }
    return nullptr;
}

int DepthOf(const Object& object) {
    int depth = 0;
    for (const Object* at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())) {
    _world->getPairCache()->setOverlapFilterCallback(&_filter);
    _world->setGravity({0, -9.81f, 0});
    // Overlaps are undone apart from the velocities, so that a body landing hard does not jump off again.
    _world->getSolverInfo().m_splitImpulse = true;
    _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    _layersMet.fill(~0u);
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints go before bodies, and bodies before shapes.
    for (Joint* joint : _joints) {
        if (joint->_constraint) _world->removeConstraint(joint->_constraint.get());
        joint->_constraint.reset();
        joint->_isRegistered = false;
    }
    for (Collider* collider : _colliders) {
        Extract(*collider);
        collider->_isRegistered = false;
    }
    for (Rigidbody* body : _bodies) {
        if (body->_isInWorld) _world->removeRigidBody(body->_body.get());
        body->_isInWorld = false;
        body->_body.reset();
        body->_compound.reset();
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int child) {
    if (object.getUserIndex() == ColliderOwner) return static_cast<Collider*>(object.getUserPointer());
    if (object.getUserIndex() != BodyOwner) return nullptr;
    const auto& children = static_cast<Rigidbody*>(object.getUserPointer())->_children;
    return child >= 0 && child < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(child)]
                                                                   : nullptr;
}

std::uint64_t PhysicsWorld::SerialOf(const Collider* collider) { return collider->_serial; }

bool PhysicsWorld::LayersMeet(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (_layersMet[static_cast<std::size_t>(a)] >> b & 1) != 0;
}

bool PhysicsWorld::ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const {
    const auto owner = [](const btCollisionObject& object) -> const Object& {
        if (object.getUserIndex() == ColliderOwner) return static_cast<Collider*>(object.getUserPointer())->Self();
        return static_cast<Rigidbody*>(object.getUserPointer())->Self();
    };
    const auto isStatic = [](const btCollisionObject& object) {
        return object.getUserIndex() == ColliderOwner && !static_cast<Collider*>(object.getUserPointer())->_hasMoved;
    };
    const auto bodyOf = [](const btCollisionObject& object) -> const Rigidbody* {
        if (object.getUserIndex() == BodyOwner) return static_cast<Rigidbody*>(object.getUserPointer());
        return static_cast<Collider*>(object.getUserPointer())->AttachedBody();
    };
    if (isStatic(a) && isStatic(b)) return false;
    // A trigger that rides on a body does not report the body itself.
    if (const Rigidbody* body = bodyOf(a); body && body == bodyOf(b)) return false;
    return LayersMeet(owner(a).Layer(), owner(b).Layer());
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return Owner.ShouldMeet(*static_cast<btCollisionObject*>(a->m_clientObject),
                            *static_cast<btCollisionObject*>(b->m_clientObject));
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _world->setGravity(ToBullet(gravity));
    for (Rigidbody* body : _bodies) body->ApplySettings();
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const auto set = [meet](std::uint32_t& bits, int layer) {
        bits = meet ? bits | 1u << layer : bits & ~(1u << layer);
    };
    set(_layersMet[static_cast<std::size_t>(a)], b);
    set(_layersMet[static_cast<std::size_t>(b)], a);
    // Pairs already found are filtered again only when their objects come back in.
    for (Collider* collider : _colliders) {
        if (collider->_isInWorld) collider->_syncedLayer = -1;
    }
    for (Rigidbody* body : _bodies) body->_syncedLayer = -1;
}

btTransform PhysicsWorld::WorldPose(const Collider& collider) {
    const Object& object = collider.Self();
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.TransformPoint(collider.Center())));
}

btTransform PhysicsWorld::BodyPose(const Rigidbody& body) {
    const Object& object = body.Self();
    return btTransform(ToBullet(object.Rotation()),
                       ToBullet(object.Position() + object.Rotation() * body._centerOfMass));
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._serial == 0) collider._serial = _nextSerial++;
    collider._isRegistered = true;
    collider._isShapeStale = true;
    collider._syncedVersion = collider.Self().TransformVersion();
    _colliders.push_back(&collider);
    _isMembershipStale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider._isRegistered) return;
    Detach(collider);
    collider._isRegistered = false;
    std::erase(_colliders, &collider);
    _contacts.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    body._compound = std::make_unique<btCompoundShape>();
    body._isCompoundStale = true;
    body._centerOfMass = Vec3(0);
    body._body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body._mass, nullptr, &_emptyShape, btVector3(1, 1, 1)));
    body._body->setUserPointer(&body);
    body._body->setUserIndex(BodyOwner);
    body._body->setWorldTransform(BodyPose(body));
    body._depth = DepthOf(body.Self());
    body._syncedVersion = body.Self().TransformVersion();
    const auto after = std::ranges::upper_bound(_bodies, body._depth, {}, [](const Rigidbody* b) { return b->_depth; });
    _bodies.insert(after, &body);
    body.ApplySettings();
    InsertBody(body);
    _isMembershipStale = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body._body) return;
    ReleaseJoints(body);
    for (Collider* collider : std::vector(body._colliders)) Detach(*collider);
    ExtractBody(body);
    std::erase(_bodies, &body);
    body._body.reset();
    body._compound.reset();
    body._children.clear();
    _isMembershipStale = true;
}

void PhysicsWorld::Add(Joint& joint) {
    joint._isRegistered = true;
    _joints.push_back(&joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    if (joint._constraint) _world->removeConstraint(joint._constraint.get());
    joint._constraint.reset();
    joint._isRegistered = false;
    std::erase(_joints, &joint);
}

void PhysicsWorld::Reinsert(Rigidbody& body) {
    if (!body._isInWorld) return;
    ExtractBody(body);
    InsertBody(body);
}

void PhysicsWorld::ReleaseJoints(const Rigidbody& body) {
    for (Joint* joint : _joints) {
        if (!joint->_constraint) continue;
        const btTypedConstraint& constraint = *joint->_constraint;
        if (&constraint.getRigidBodyA() != body._body.get() && &constraint.getRigidBodyB() != body._body.get())
            continue;
        _world->removeConstraint(joint->_constraint.get());
        joint->_constraint.reset();
    }
}

void PhysicsWorld::Insert(Collider& collider) {
    if (collider._isInWorld || !collider._object) return;
    collider._object->setWorldTransform(WorldPose(collider));
    _world->addCollisionObject(collider._object.get());
    collider._isInWorld = true;
    collider._syncedLayer = collider.Self().Layer();
}

void PhysicsWorld::Extract(Collider& collider) {
    if (!collider._isInWorld) return;
    _world->removeCollisionObject(collider._object.get());
    collider._isInWorld = false;
}

void PhysicsWorld::InsertBody(Rigidbody& body) {
    if (body._isInWorld) return;
    _world->addRigidBody(body._body.get());
    body._isInWorld = true;
    body._syncedLayer = body.Self().Layer();
}

void PhysicsWorld::ExtractBody(Rigidbody& body) {
    if (!body._isInWorld) return;
    _world->removeRigidBody(body._body.get());
    body._isInWorld = false;
}

void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    collider._body = body;
    if (body) {
        body->_colliders.push_back(&collider);
        body->_isCompoundStale = true;
        return;
    }
    collider._object = std::make_unique<btCollisionObject>();
    collider._object->setUserPointer(&collider);
    collider._object->setUserIndex(ColliderOwner);
    collider._isShapeStale = true;
}

void PhysicsWorld::Detach(Collider& collider) {
    if (Rigidbody* body = collider._body) {
        std::erase(body->_colliders, &collider);
        collider._body = nullptr;
        // At once, since the compound points at the collider's shape.
        RebuildCompound(*body);
    }
    Extract(collider);
    collider._object.reset();
}

void PhysicsWorld::SynchronizeMembership() {
    _isMembershipStale = false;
    for (Collider* collider : _colliders) {
        Rigidbody* wanted = collider->IsTrigger() ? nullptr : NearestBody(collider->Self());
        if (wanted && !wanted->_body) wanted = nullptr;
        const bool isPlaced = collider->_body || collider->_object;
        if (isPlaced && wanted == collider->_body) continue;
        Detach(*collider);
        Attach(*collider, wanted);
    }
}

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
        if (collider._object) Extract(collider);
        collider._shape = collider.MakeShape(scale);
        if (collider._body) {
            RebuildCompound(*collider._body);
        } else if (collider._object) {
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
        _world->updateSingleAabb(collider._object.get());
    }
}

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
    for (const Collider* collider : body._children) center += inverse * (collider->WorldCenter() - object.Position());
    const Vec3 old = body._centerOfMass;
    body._centerOfMass = body._children.empty() ? Vec3(0) : center / static_cast<float>(body._children.size());
    // Joints hold frames about the centre of mass; they take hold again where the bodies are now.
    if (glm::distance(old, body._centerOfMass) > Unmoved) {
        ReleaseJoints(body);
        body._body->setWorldTransform(BodyPose(body));
    }

    ExtractBody(body);
    body._compound = std::make_unique<btCompoundShape>();
    for (const Collider* collider : body._children) {
        body._compound->addChildShape(btTransform::getIdentity(), collider->_shape.get());
    }
    UpdateChildren(body);
    body._body->setCollisionShape(body._children.empty() ? static_cast<btCollisionShape*>(&_emptyShape)
                                                         : body._compound.get());
    body._body->setWorldTransform(BodyPose(body));
    body.ApplySettings();
    InsertBody(body);
}

void PhysicsWorld::UpdateChildren(Rigidbody& body) {
    const btTransform inverse = BodyPose(body).inverse();
    bool changed = false;
    for (std::size_t i = 0; i < body._children.size(); ++i) {
        const btTransform local = inverse * WorldPose(*body._children[i]);
        const btTransform& old = body._compound->getChildTransform(static_cast<int>(i));
        if (local.getOrigin().distance(old.getOrigin()) < Unmoved &&
            std::abs(local.getRotation().dot(old.getRotation())) > 1 - Unmoved) {
            continue;
        }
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
        body._body->setInterpolationWorldTransform(body._body->getWorldTransform());
        if (body._isInWorld) _world->updateSingleAabb(body._body.get());
    }
    if (body._haveChildrenMoved && !body._children.empty()) UpdateChildren(body);
    body._haveChildrenMoved = false;
    if (object.Layer() != body._syncedLayer) Reinsert(body);
}

void PhysicsWorld::SynchronizeJoints() {
    for (Joint* joint : _joints) {
        if (joint->_constraint) continue;
        Rigidbody* own = joint->Self().Find<Rigidbody>();
        Rigidbody* connected = joint->_connectedBody.Get();
        if (!IsLive(own) || !own->_body || (joint->_connectedBody && (!IsLive(connected) || !connected->_body))) {
            continue;
        }
        const Object& object = joint->Self();
        const Vec3 anchor = object.TransformPoint(joint->_anchor);
        Vec3 frameAxis(0);
        frameAxis[joint->FrameAxis()] = 1;
        const Quat turn = FromToRotation(frameAxis, Normalized(object.Rotation() * joint->_axis));
        const btTransform frame(ToBullet(turn), ToBullet(anchor));
        const btTransform ownFrame = own->_body->getWorldTransform().inverse() * frame;
        const btTransform connectedFrame = connected ? connected->_body->getWorldTransform().inverse() * frame : frame;
        joint->_connectedAnchor = connected ? connected->Self().InverseTransformPoint(anchor) : anchor;
        joint->_constraint =
            joint->Make(*own->_body, connected ? connected->_body.get() : nullptr, ownFrame, connectedFrame);
        _world->addConstraint(joint->_constraint.get(), true);
    }
}

void PhysicsWorld::Synchronize() {
    if (_isMembershipStale) SynchronizeMembership();
    for (Collider* collider : _colliders) SynchronizeCollider(*collider);
    for (Rigidbody* body : _bodies) SynchronizeBody(*body);
    SynchronizeJoints();
}

void PhysicsWorld::Step() {
    Synchronize();
    // No substeps: the world already steps at a fixed rate.
    _world->stepSimulation(StepSeconds, 0, StepSeconds);
    WriteBack();
    _contacts.Gather(*_dispatcher);
    _contacts.Deliver();
}

void PhysicsWorld::WriteBack() {
    // Parents first, since moving a parent carries its children.
    for (Rigidbody* body : _bodies) {
        if (body->IsKinematic() || !body->_isInWorld) continue;
        const btTransform& pose = body->_body->getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        Object& object = body->Self();
        object.SetRotation(rotation);
        object.SetPosition(FromBullet(pose.getOrigin()) - rotation * body->_centerOfMass);
    }
    for (Rigidbody* body : _bodies) body->_syncedVersion = body->Self().TransformVersion();
}

}  // namespace Engine

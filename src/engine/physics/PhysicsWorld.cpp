/*
 * Owns the Bullet world and ties its objects to the colliders, bodies and joints of the scene,
 * which it refers to but does not own. A collider without a body gets a collision object of its
 * own; one with a body becomes part of that body's compound shape. Adding a component largely
 * raises stale flags for Synchronize to settle, while removing one acts at once, because Bullet
 * keeps plain pointers. A step synchronizes, simulates, writes the poses back and only then
 * reports contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// A root has depth 0 and its grandchild 2. Bodies are kept sorted by this, so that parents come
// before their descendants.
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
    // Bullet keeps only the pointer; the filter is a member and has to stay in place as long as
    // the world uses it.
    _world->getPairCache()->setOverlapFilterCallback(&_filter);
    _world->setGravity({0, -9.81f, 0});
    // Overlaps are undone apart from the velocities, so that a body landing hard does not jump off again.
    _world->getSolverInfo().m_splitImpulse = true;
    // Bullet splits the impulse only for overlaps deeper than this threshold, so zero makes it
    // cover shallow ones too.
    _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Every bit set: all 32 layers meet each other until told otherwise.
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

// For a compound, Bullet's contact index is the number of the child, which here indexes the body's
// children. With three children, 2 finds the last, while -1 or 3 gives null; a collider's own
// object ignores the index.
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
    // The shift binds before the mask, so layers 2 and 5 test bit 5 of word 2. Layers outside 0 to
    // 31 have no bit and were let through above.
    return (_layersMet[static_cast<std::size_t>(a)] >> b & 1) != 0;
}

bool PhysicsWorld::ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const {
    // A body answers with the layer of its own object, so the layers of the colliders in its
    // compound play no part in this filter.
    const auto owner = [](const btCollisionObject& object) -> const Object& {
        if (object.getUserIndex() == ColliderOwner) return static_cast<Collider*>(object.getUserPointer())->Self();
        return static_cast<Rigidbody*>(object.getUserPointer())->Self();
    };
    // A collider with its own object counts as static until it has moved once; a body's object
    // never does, even if the body is at rest.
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
    // Bullet bodies each hold a gravity of their own, so the settings of every body are applied
    // again after the world's value changes.
    for (Rigidbody* body : _bodies) body->ApplySettings();
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const auto set = [meet](std::uint32_t& bits, int layer) {
        // Layer 3 has the mask 8: meeting sets that bit and leaves the others alone, ignoring
        // clears it. Both words are written below, which keeps the table symmetric for LayersMeet,
        // whichever layer is asked first.
        bits = meet ? bits | 1u << layer : bits & ~(1u << layer);
    };
    set(_layersMet[static_cast<std::size_t>(a)], b);
    set(_layersMet[static_cast<std::size_t>(b)], a);
    // Pairs already found are filtered again only when their objects come back in.
    for (Collider* collider : _colliders) {
        // No real layer is -1, so the recorded layer reads as out of date.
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
    // Bullet places a body by its centre of mass. An unrotated object at (0, 2, 0) with its centre
    // at (0, 0.5, 0) gives (0, 2.5, 0); WriteBack subtracts the same offset, and the two must stay
    // each other's inverse.
    return btTransform(ToBullet(object.Rotation()),
                       ToBullet(object.Position() + object.Rotation() * body._centerOfMass));
}

void PhysicsWorld::Add(Collider& collider) {
    const std::uint32_t version = collider.Self().TransformVersion();
    // Zero means never added before. The serial then stays through disabling and enabling, so the
    // collider keeps its place in the contact order.
    if (collider._serial == 0) {
        collider._serial = _nextSerial++;
    } else if (version != collider._syncedVersion) {
        collider._hasMoved = true;  // while it was disabled
    }
    collider._isRegistered = true;
    collider._isShapeStale = true;
    collider._syncedVersion = version;
    _colliders.push_back(&collider);
    _isMembershipStale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider._isRegistered) return;
    Detach(collider);
    collider._isRegistered = false;
    std::erase(_colliders, &collider);
    // Last, because it calls listeners, which may add or remove components; by now this collider
    // is out of the lists and of Bullet.
    _contacts.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    body._compound = std::make_unique<btCompoundShape>();
    body._isCompoundStale = true;
    body._centerOfMass = Vec3(0);
    // The body starts with an empty shape and a placeholder inertia; the compound was marked stale
    // above, so its real shape is still to come.
    body._body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(body._mass, nullptr, &_emptyShape, btVector3(1, 1, 1)));
    body._body->setUserPointer(&body);
    body._body->setUserIndex(BodyOwner);
    body._body->setWorldTransform(BodyPose(body));
    body._depth = DepthOf(body.Self());
    body._syncedVersion = body.Self().TransformVersion();
    // Goes in after bodies of equal depth: with depths 0, 1, 1, 2 a new body of depth 1 lands
    // before the 2. WriteBack relies on this order.
    const auto after = std::ranges::upper_bound(_bodies, body._depth, {}, [](const Rigidbody* b) { return b->_depth; });
    _bodies.insert(after, &body);
    // Before the insertion, since Bullet looks at a body's flags as it is added.
    body.ApplySettings();
    InsertBody(body);
    _isMembershipStale = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body._body) return;
    // Constraints refer to the Bullet body and must go before it does. The joints themselves stay
    // registered.
    ReleaseJoints(body);
    // Walks a copy, because Detach erases each collider from the body's own list.
    for (Collider* collider : std::vector(body._colliders)) Detach(*collider);
    ExtractBody(body);
    std::erase(_bodies, &body);
    body._body.reset();
    body._compound.reset();
    body._children.clear();
    // The colliders are still registered but now belong to no body and have no Bullet object, so
    // they need a new place.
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
    // Has to come first: InsertBody does nothing for a body that is still marked as in the world.
    ExtractBody(body);
    InsertBody(body);
}

void PhysicsWorld::ReleaseJoints(const Rigidbody& body) {
    for (Joint* joint : _joints) {
        if (!joint->_constraint) continue;
        const btTypedConstraint& constraint = *joint->_constraint;
        // A joint held to the world has Bullet's shared fixed body as its second one, so it can
        // match only through its own body.
        if (&constraint.getRigidBodyA() != body._body.get() && &constraint.getRigidBodyB() != body._body.get())
            continue;
        _world->removeConstraint(joint->_constraint.get());
        joint->_constraint.reset();
    }
}

void PhysicsWorld::Insert(Collider& collider) {
    // A collider that is part of a compound has no object of its own and is left alone here.
    if (collider._isInWorld || !collider._object) return;
    // The pose is set before the object is added, because Bullet computes the bounds for its
    // broadphase from it at that moment.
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
    // The new object has no shape yet, even if the collider had one before, so the shape must be
    // set again.
    collider._isShapeStale = true;
}

void PhysicsWorld::Detach(Collider& collider) {
    if (Rigidbody* body = collider._body) {
        std::erase(body->_colliders, &collider);
        collider._body = nullptr;
        // At once, since the compound points at the collider's shape.
        RebuildCompound(*body);
    }
    // Out of the world before the object is freed, as Bullet would otherwise keep a dangling
    // pointer.
    Extract(collider);
    collider._object.reset();
}

void PhysicsWorld::Step() {
    Synchronize();
    // No substeps: the world already steps at a fixed rate.
    _world->stepSimulation(StepSeconds, 0, StepSeconds);
    WriteBack();
    // After the poses are written back, so that callbacks find the transforms of this step. The
    // changes are complete before the first callback runs.
    _contacts.Gather(*_dispatcher);
    _contacts.Deliver();
}

void PhysicsWorld::WriteBack() {
    // Parents first, since moving a parent carries its children.
    for (Rigidbody* body : _bodies) {
        // Kinematic bodies are moved by the scene and not by the simulation, so there is nothing
        // to take back from them.
        if (body->IsKinematic() || !body->_isInWorld) continue;
        const btTransform& pose = body->_body->getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        Object& object = body->Self();
        object.SetRotation(rotation);
        // Undoes BodyPose, using the new rotation, since the offset to the centre of mass turns
        // with the body.
        object.SetPosition(FromBullet(pose.getOrigin()) - rotation * body->_centerOfMass);
    }
    // Recorded in a loop of its own, once all poses are written, because moving a parent also
    // changes its children's transforms. The simulation's own moves then do not pass for moves
    // made by the scene.
    for (Rigidbody* body : _bodies) body->_syncedVersion = body->Self().TransformVersion();
}

}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Math.h"
#include "engine/physics/ContactTracker.h"

namespace Engine {

class Collider;
class Joint;
class Rigidbody;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// The Bullet side of `Physics`: which collider or body owns each Bullet object, the pairs that may meet, the
/// keeping of transforms, shapes and compounds in step with the scene, and the writing back of simulated poses.
class PhysicsWorld {
public:
    /// Bullet objects carry their owner in the user pointer, and its kind in the user index.
    enum OwnerKind { ColliderOwner = 1, BodyOwner = 2 };

    /// Solid colliders count as touching up to this far apart, so that resting contacts do not flicker.
    static constexpr float SolidContactOffset = 0.01f;
    static constexpr float StepSeconds = 1.0f / 120;

    PhysicsWorld();
    ~PhysicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return *_world; }
    ContactTracker& Contacts() { return _contacts; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// After a collider turned trigger or solid, or a body came or went.
    void MembershipChanged() { _isMembershipStale = true; }
    /// A body's settings changed; it is put back into the world with them.
    void Reinsert(Rigidbody& body);

    void Synchronize();
    void Step();

    /// The collider that owns a Bullet object, or the compound child `child` of a body's.
    static Collider* ColliderOf(const btCollisionObject& object, int child);
    static std::uint64_t SerialOf(const Collider* collider);
    bool ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const;

    Vec3 Gravity() const { return FromBullet(_world->getGravity()); }
    void SetGravity(Vec3 gravity);
    bool LayersMeet(int a, int b) const;
    void SetLayersMeet(int a, int b, bool meet);

    /// Its world pose, its centre included.
    static btTransform WorldPose(const Collider& collider);
    static btTransform BodyPose(const Rigidbody& body);

private:
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(PhysicsWorld& owner) : Owner(owner) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        PhysicsWorld& Owner;
    };

    void SynchronizeMembership();
    void SynchronizeCollider(Collider& collider);
    void SynchronizeBody(Rigidbody& body);
    void SynchronizeJoints();
    void RebuildCompound(Rigidbody& body);
    void UpdateChildren(Rigidbody& body);
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void Insert(Collider& collider);
    void Extract(Collider& collider);
    void InsertBody(Rigidbody& body);
    void ExtractBody(Rigidbody& body);
    void ReleaseJoints(const Rigidbody& body);
    void WriteBack();

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    PairFilter _filter{*this};
    btEmptyShape _emptyShape;  ///< What a body without colliders is.
    ContactTracker _contacts;

    std::vector<Collider*> _colliders;  ///< In the order in which they were enabled.
    std::vector<Rigidbody*> _bodies;
    std::vector<Joint*> _joints;
    std::array<std::uint32_t, 32> _layersMet{};
    std::uint64_t _nextSerial = 1;
    bool _isMembershipStale = false;
};

}  // namespace Engine

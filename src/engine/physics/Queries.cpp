/*
 * Answers ray, sweep and overlap questions against the Bullet world. A query first calls
 * Synchronize, so that objects moved since the last step are found where they are now, then hands
 * Bullet a callback that filters what it reports and gathers it in a vector. Filtering has two
 * stages: MayHold turns away whole Bullet objects early, and Passes judges the collider that was
 * really hit. Results are sorted before they are returned, by distance for casts and by serial
 * number for overlaps, so the single-hit forms just take the front one.
 */
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// The null test comes first because ColliderOf may find no collider for what Bullet reports; such
// a hit is dropped.
bool Passes(const Collider* collider, const QueryFilter& filter) {
    return collider && collider->IsActiveAndEnabled() && filter.Layers.Contains(collider->Self().Layer()) &&
           (filter.HitsTriggers || !collider->IsTrigger());
}

/// Bodies are let through whole; their colliders are filtered one by one as they are hit.
bool MayHold(const btBroadphaseProxy& proxy, const QueryFilter& filter) {
    // One body can carry colliders on several layers, so a single test here could wrongly drop
    // them together. An object that is not a body's stands for one collider, looked up with child
    // index -1, and can be judged at once.
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return object.getUserIndex() == PhysicsWorld::BodyOwner || Passes(PhysicsWorld::ColliderOf(object, -1), filter);
}

// Bullet puts the index of a compound's child in m_triangleIndex. A shape that is not part of a
// compound may come without the info, and -1 stands for that.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Equal distances fall back to serial numbers, so that two colliders hit at the same distance come
// out in the same order whatever order Bullet visited them in.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::ranges::sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return PhysicsWorld::SerialOf(a.HitCollider) < PhysicsWorld::SerialOf(b.HitCollider);
    });
}

// Gathers the colliders along a ray from From to To. Bullet gives hits as a fraction of that
// segment: with From (0, 0, 0) and To (0, 0, 10), a fraction of 0.25 becomes the point (0, 0, 2.5)
// and the distance 2.5.
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(Vec3 from, Vec3 to, const QueryFilter& filter) : From(from), To(to), Filter(filter) {
        // The default test misses a box that a long ray starts just above.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(*proxy, Filter); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
        Collider* collider = PhysicsWorld::ColliderOf(*result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        // A ray that starts inside a collider ignores it. Returning the unchanged fraction leaves
        // the ray at its full length, so colliders behind a rejected one are still found.
        if (!Passes(collider, Filter) || collider->Contains(From)) return m_closestHitFraction;
        const float fraction = result.m_hitFraction;
        Hits.push_back({LerpUnclamped(From, To, fraction), Normalized(FromBullet(result.m_hitNormalLocal)),
                        fraction * glm::length(To - From), collider});
        // Bullet's own hasHit() looks at this field, so it is kept in step with Hits.
        m_collisionObject = result.m_collisionObject;
        // Every hit is kept, so the search goes on to the end of the ray.
        return m_closestHitFraction;
    }

    Vec3 From;
    Vec3 To;
    QueryFilter Filter;
    std::vector<RaycastHit> Hits;
};

// Gathers what a moving convex shape meets. The distance of a hit is how far the shape travelled,
// not how far the surface is from its start: a sphere of radius 0.5 cast 10 units at a wall 5 away
// stops at a fraction near 0.45, a distance of about 4.5.
struct CastHits : btCollisionWorld::ConvexResultCallback {
    CastHits(Vec3 from, Vec3 direction, float distance, const QueryFilter& filter)
        : From(from), Direction(direction), Distance(distance), Filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(*proxy, Filter); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* collider = PhysicsWorld::ColliderOf(*result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        // A cast that starts overlapping a collider ignores it.
        if (!Passes(collider, Filter) || result.m_hitFraction <= 0) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        // A normal in the hit object's space needs the rotation alone, as it is a direction; the
        // object's position must not be added.
        if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        Hits.push_back({FromBullet(result.m_hitPointLocal), Normalized(FromBullet(normal)),
                        result.m_hitFraction * Distance, collider});
        // The fraction is never lowered here, so the sweep is not cut short at its first hit.
        return m_closestHitFraction;
    }

    Vec3 From;
    Vec3 Direction;
    float Distance;
    QueryFilter Filter;
    std::vector<RaycastHit> Hits;
};

// Gathers the colliders that touch a probe. Bullet calls back once for each contact point, so one
// collider can be reported several times; the search in Found keeps it single. Probe is held by
// reference and must outlive the callback.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& probe, const QueryFilter& filter) : Probe(probe), Filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(*proxy, Filter); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet reports near misses too.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the probe as either of the two objects. The other one is the find, and
        // its own index, not the probe's, names the compound child.
        const bool isProbeA = a->getCollisionObject() == &Probe;
        Collider* collider =
            PhysicsWorld::ColliderOf(*(isProbeA ? b : a)->getCollisionObject(), isProbeA ? indexB : indexA);
        if (Passes(collider, Filter) && std::ranges::find(Found, collider) == Found.end()) Found.push_back(collider);
        return 0;
    }

    const btCollisionObject& Probe;
    QueryFilter Filter;
    std::vector<Collider*> Found;
};

// Caps an endless query: an infinite maxDistance becomes Physics::Reach, which keeps the end point
// finite. A NaN would pass through, so callers test the distance first.
float Limited(float maxDistance) { return std::min(maxDistance, Physics::Reach); }

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, QueryFilter filter) {
    const Vec3 direction = Normalized(ray.Direction);
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances. Returning before Synchronize spares the work for a query that can hit nothing.
    if (direction == Vec3(0) || !(maxDistance > 0)) return {};
    Synchronize();
    const Vec3 to = ray.Origin + direction * Limited(maxDistance);
    RayHits hits(ray.Origin, to, filter);
    _world->Bullet().rayTest(ToBullet(ray.Origin), ToBullet(to), hits);
    SortByDistance(hits.Hits);
    // A member of a local is not moved on return by itself; without std::move the vector would be
    // copied.
    return std::move(hits.Hits);
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, QueryFilter filter) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// The whole gap serves as direction and its length as the limit. From (0, 0, 0) to (3, 0, 4) gives
// a limit of 5 along (0.6, 0, 0.8), which ends at the target again, provided Physics::Reach is no
// shorter. Two equal points give no direction and so no hit.
std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    return Raycast({from, to - from}, glm::length(to - from), filter);
}

namespace {

// Shared by the sphere and box casts. Callers must synchronize first, as this does not. Start and
// end have the same orientation, so the shape slides without turning.
std::vector<RaycastHit> Sweep(PhysicsWorld& world, const btConvexShape& shape, Vec3 from, Quat orientation,
                              Vec3 direction, float maxDistance, const QueryFilter& filter) {
    direction = Normalized(direction);
    if (direction == Vec3(0) || !(maxDistance > 0)) return {};
    const float distance = Limited(maxDistance);
    const btTransform start(ToBullet(orientation), ToBullet(from));
    const btTransform end(ToBullet(orientation), ToBullet(from + direction * distance));
    CastHits hits(from, direction, distance, filter);
    world.Bullet().convexSweepTest(&shape, start, end, hits);
    SortByDistance(hits.Hits);
    return std::move(hits.Hits);
}

std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               QueryFilter filter) {
    Synchronize();
    // A zero or negative radius becomes a tiny sphere, so that Bullet gets a shape with some size.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep(*_world, sphere, origin, {}, direction, maxDistance, filter);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              QueryFilter filter) {
    return First(SphereCastAll(origin, radius, direction, maxDistance, filter));
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                            float maxDistance, QueryFilter filter) {
    Synchronize();
    // Signs are dropped and flat sides thickened: half extents of (-1, 0, 2) become (1, 0.0001,
    // 2).
    const btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return Sweep(*_world, box, center, orientation, direction, maxDistance, filter);
}

std::optional<RaycastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                           float maxDistance, QueryFilter filter) {
    return First(BoxCastAll(center, halfExtents, orientation, direction, maxDistance, filter));
}

namespace {

// The probe is never added to the world; contactTest compares it with what is there. It keeps a
// plain pointer to the shape, which the caller owns and must keep alive until this returns. Like
// Sweep, it relies on the caller having synchronized.
std::vector<Collider*> Overlapping(PhysicsWorld& world, btCollisionShape& shape, Vec3 center, Quat orientation,
                                   const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(ToBullet(orientation), ToBullet(center)));
    Overlaps overlaps(probe, filter);
    world.Bullet().contactTest(&probe, overlaps);
    // Bullet's order follows its trees; serial numbers give one that does not.
    std::ranges::sort(overlaps.Found, {}, &PhysicsWorld::SerialOf);
    return std::move(overlaps.Found);
}

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    Synchronize();
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlapping(*_world, sphere, center, {}, filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, QueryFilter filter) {
    Synchronize();
    btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return Overlapping(*_world, box, center, orientation, filter);
}

}  // namespace Engine

/*
 * Builds the Bullet shape and finds the nearest point for boxes, spheres, capsules and convex
 * hulls. Setters store the new dimensions, raising negative sizes, radii and heights to zero, and
 * then mark the shape stale. For each kind, `MakeShape` and `ClosestLocalPoint` work from the same
 * scaled dimensions, so that queries agree with the simulated shape up to the small thickness or
 * margin that Bullet is given.
 */
#include "engine/physics/Colliders.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// Bullet puts this outside a hull's points; kept small so that a hull is nearly exact.
constexpr float HullMargin = 0.001f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields("IsTrigger", &BoxCollider::_isTrigger)("Center", &BoxCollider::_center)("Size", &BoxCollider::_size);
}

void BoxCollider::Validate(const JsonReader& source) const {
    source.Require(glm::all(glm::greaterThanEqual(_size, Vec3(0))), "Size", "must not be negative");
}

void BoxCollider::SetSize(Vec3 size) {
    _size = glm::max(size, Vec3(0));
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    const Vec3 half = _size * scale * 0.5f;
    // Only the largest half size counts, so a flat box survives: size (2, 0, 2) at scale 1 gives
    // half sizes (1, 0, 1), and the zero is then raised to `Thinnest`.
    if (Largest(half) < Nothing) return nullptr;
    return std::make_unique<btBoxShape>(ToBullet(glm::max(half, Vec3(Thinnest))));
}

Vec3 BoxCollider::ClosestLocalPoint(Vec3 local, Vec3 scale) const {
    const Vec3 half = _size * scale * 0.5f;
    // Clamps to the true half sizes, without the minimum thickness. A point inside comes back
    // unchanged, as `Contains` needs.
    return glm::clamp(local, -half, half);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields("IsTrigger", &SphereCollider::_isTrigger)("Center", &SphereCollider::_center)("Radius",
                                                                                         &SphereCollider::_radius);
}

void SphereCollider::Validate(const JsonReader& source) const {
    source.Require(_radius >= 0, "Radius", "must not be negative");
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // One factor for all axes keeps it a sphere: radius 0.5 at scale (1, 3, 2) becomes 1.5.
    const float radius = _radius * Largest(scale);
    if (radius < Nothing) return nullptr;
    return std::make_unique<btSphereShape>(std::max(radius, Thinnest));
}

Vec3 SphereCollider::ClosestLocalPoint(Vec3 local, Vec3 scale) const {
    const float radius = _radius * Largest(scale);
    const float distance = glm::length(local);
    // A point at the centre has distance 0 and takes the first branch, even with radius 0, so
    // there is no division by zero.
    return distance <= radius ? local : local * (radius / distance);
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields("IsTrigger", &CapsuleCollider::_isTrigger)("Center", &CapsuleCollider::_center)(
        "Radius", &CapsuleCollider::_radius)("Height", &CapsuleCollider::_height)("Direction",
                                                                                  &CapsuleCollider::_direction);
}

void CapsuleCollider::Validate(const JsonReader& source) const {
    source.Require(_radius >= 0, "Radius", "must not be negative");
    source.Require(_height >= 0, "Height", "must not be negative");
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
    _direction = direction;
    ShapeChanged();
}

// For example, radius 0.5 and height 2 along Y at scale (1, 2, 3): the radius becomes 0.5 * 3 =
// 1.5, the height 2 * 2 = 4, and half the straight part 2 - 1.5 = 0.5.
std::pair<float, float> CapsuleCollider::Dimensions(Vec3 scale) const {
    const int axis = static_cast<int>(_direction);
    // The remainder wraps round to the two axes across: for Y (1) these are Z (2) and X (0).
    const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The height is at least the diameter, so a capsule that is too short becomes a sphere and
    // half the straight part is never negative, which the clamp in `ClosestLocalPoint` depends on.
    const float height = std::max(_height * scale[axis], 2 * radius);
    return {height * 0.5f - radius, radius};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const auto [halfStraight, radius] = Dimensions(scale);
    if (radius + halfStraight < Nothing) return nullptr;
    const float r = std::max(radius, Thinnest);
    // Bullet's capsule height is the distance between the centres of the round ends and leaves the
    // ends out.
    const float straight = 2 * halfStraight;
    switch (_direction) {
        case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
        // Bullet's plain capsule stands along Y.
        default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

Vec3 CapsuleCollider::ClosestLocalPoint(Vec3 local, Vec3 scale) const {
    const auto [halfStraight, radius] = Dimensions(scale);
    Vec3 onAxis(0);
    const int axis = static_cast<int>(_direction);
    // The nearest point of the middle segment comes first; from there the capsule is treated as a
    // sphere around that point.
    onAxis[axis] = std::clamp(local[axis], -halfStraight, halfStraight);
    const Vec3 away = local - onAxis;
    const float distance = glm::length(away);
    return distance <= radius ? local : onAxis + away * (radius / distance);
}

void ConvexCollider::Describe(Fields<ConvexCollider>& fields) {
    fields("IsTrigger", &ConvexCollider::_isTrigger)("Center", &ConvexCollider::_center)("Points",
                                                                                         &ConvexCollider::_points);
}

void ConvexCollider::Validate(const JsonReader& source) const {
    // Four points are the fewest that can enclose a volume.
    source.Require(_points.size() >= 4, "Points", "must be 4 or more");
    source.Require(_points.size() <= 256, "Points", "must be 256 or fewer");
}

void ConvexCollider::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(Vec3 scale) const {
    float reach = 0;
    // The largest coordinate of any scaled point, measured from the centre, decides whether
    // anything is left of the hull.
    for (const Vec3& point : _points) reach = std::max(reach, Largest(glm::abs(point * scale)));
    if (reach < Nothing) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box, which is then computed once after the loop instead of for
    // every point.
    for (const Vec3& point : _points) hull->addPoint(ToBullet(point * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(HullMargin);
    return hull;
}

Vec3 ConvexCollider::ClosestLocalPoint(Vec3 local, Vec3 scale) const {
    // Each query builds a hull of its own, so its cost grows with the number of points.
    const std::unique_ptr<btCollisionShape> hull = MakeShape(scale);
    if (!hull) return Vec3(0);
    // The point takes part as a sphere of radius zero, since the detector compares two convex
    // shapes.
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(static_cast<btConvexShape*>(hull.get()), &point, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    // The hull sits at the origin unrotated, so the result is already in the local frame.
    input.m_transformA.setIdentity();
    input.m_transformB = btTransform(btQuaternion::getIdentity(), ToBullet(local));
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // Zero or negative distance means touching or inside, where the answer is the point itself.
    if (!result.m_hasResult || result.m_distance <= 0) return local;
    // The result lies on the query point and the normal points from there to the hull, so going
    // the distance along it reaches the surface. Leaving the margin aside, a face at x = 1 and a
    // point at (3, 0, 0) give distance 2 and normal (-1, 0, 0), hence (1, 0, 0).
    return FromBullet(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
}

}  // namespace Engine

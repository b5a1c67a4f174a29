/*
 * Answers plane questions about circles, lines, segments and polygons, plus a few about boxes,
 * spheres and lines in space. The functions keep no state and mostly stand alone; the polygon
 * crossing test is built on the segment one, and the centroid and the sort on the mean. Lines
 * given by two points are endless unless the function speaks of segments. Boundary points usually
 * count as hits, within a small tolerance.
 */
#include "common/geometry/GeometryExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CodeBase::GeometryExtensions {

namespace {

// The circle tests apply this to squared distances, so the band around the edge gets thinner as
// the radius grows: about 0.0005 wide on either side at radius 1, about 0.00005 at radius 10.
constexpr float Tolerance = 0.001f;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

template <class V>
V Mean(const std::vector<V>& points) {
    // Gives zero for an empty list instead of dividing by a count of 0.
    if (points.empty()) return V(0);
    V sum(0);
    for (const V& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

}  // namespace

Vec2 ClosestPointOnCircle(Vec2 circleCenter, float circleRadius, Vec2 point) {
    const float d = glm::length(point - circleCenter);
    // A point at the centre has no direction to follow, so the centre itself is returned.
    return d > 1e-5f ? circleCenter + (point - circleCenter) / d * circleRadius : circleCenter;
}

Vec2 GetCenterPoint(const std::vector<Vec2>& points) { return Mean(points); }
Vec3 GetCenterPoint(const std::vector<Vec3>& points) { return Mean(points); }

// Sums the cross products of neighbouring points, which needs them in order around the outline and
// a non-zero area. Either winding works, since the sign of the area cancels. The unit square from
// (0, 0) gives s = 2, area 1 and sx = 3, so x is 3 / 6 = 0.5.
Vec2 Centroid(std::vector<Vec2>& points) {
    if (points.size() < 3) return GetCenterPoint(points);
    const std::size_t n = points.size();
    // Lets the last edge read points[i + 1]; n was taken before, so the copy starts no edge of its
    // own.
    points.push_back(points.front());
    float s = 0;
    float sx = 0;
    float sy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = points[i];
        const Vec2 q = points[i + 1];
        const float c = p.x * q.y - p.y * q.x;
        s += c;
        sx += (p.x + q.x) * c;
        sy += (p.y + q.y) * c;
    }
    const float area = 0.5f * s;
    return {sx / (6 * area), sy / (6 * area)};
}

void SortPolygonClockwise(std::vector<Vec2>& points) {
    // Taken once before sorting, so the comparison stays the same while points move.
    const Vec2 c = GetCenterPoint(points);
    const auto angle = [c](Vec2 p) {
        return std::atan2(static_cast<double>(p.y - c.y), static_cast<double>(p.x - c.x));
    };
    std::ranges::sort(points, [&](Vec2 a, Vec2 b) { return angle(a) < angle(b); });
}

bool IsPointInsideCircle(Vec2 center, float rad, Vec2 point) {
    const float d2 = SquaredDistance(point, center);
    // A point on the edge passes this test and the outside test alike.
    return std::abs(d2 - rad * rad) <= Tolerance || d2 < rad * rad;
}

bool IsPointOutsideCircle(Vec2 center, float rad, Vec2 point) {
    const float d2 = SquaredDistance(point, center);
    return std::abs(d2 - rad * rad) <= Tolerance || d2 > rad * rad;
}

bool IsPointBetweenTwoCircles(Vec2 circleCenter, float circleARadius, float circleBRadius, Vec2 point) {
    const float d2 = SquaredDistance(point, circleCenter);
    const float a2 = circleARadius * circleARadius;
    const float b2 = circleBRadius * circleBRadius;
    // The radii may come in either order; the smaller one bounds the ring from within.
    const float inner = circleARadius < circleBRadius ? a2 : b2;
    const float outer = circleARadius < circleBRadius ? b2 : a2;
    return (d2 > inner || std::abs(d2 - inner) <= Tolerance) && (std::abs(d2 - outer) <= Tolerance || d2 < outer);
}

bool IsPointOnLine(Vec2 a, Vec2 b, Vec2 c) {
    constexpr float OnLine = 0.01f;
    // Upright and level lines are settled first. The last formula compares the line's height at
    // c.x with c.y and divides by a.x - b.x; for an upright line missed by c that yields infinity,
    // which fails the comparison.
    if (std::abs(c.x - a.x) <= OnLine && std::abs(c.x - b.x) <= OnLine) return true;
    if (std::abs(c.y - a.y) <= OnLine && std::abs(c.y - b.y) <= OnLine) return true;
    return std::abs((a.x * b.y + (a.y * c.x - b.y * c.x) - a.y * b.x) / (a.x - b.x) - c.y) <= OnLine;
}

bool IsLeftPointToLineCheap(Vec2 lineA, Vec2 lineB, Vec2 c, bool isLeft) {
    // Positive when c lies left of the way from A to B with y up: A (0, 0), B (1, 0) and c (0, 1)
    // give 1.
    const float cross = (lineB.x - lineA.x) * (c.y - lineA.y) - (lineB.y - lineA.y) * (c.x - lineA.x);
    return isLeft ? cross > 0 : cross < 0;
}

bool IsLeftPointToLine(Vec2 lineA, Vec2 lineB, Vec2 c, bool isLeft) {
    return IsPointOnLine(lineA, lineB, c) || IsLeftPointToLineCheap(lineA, lineB, c, isLeft);
}

bool IsPointBetweenTwoParallelLines(Vec2 lineA1, Vec2 lineA2, Vec2 lineB1, Vec2 lineB2, Vec2 M) {
    // Divides by the x distance of the two points, so neither line may be upright.
    const auto heightAt = [&M](Vec2 p1, Vec2 p2) { return p1.y + (p2.y - p1.y) / (p2.x - p1.x) * (M.x - p1.x); };
    const float yA = heightAt(lineA1, lineA2);
    const float yB = heightAt(lineB1, lineB2);
    return std::abs(yA - M.y) <= Tolerance || std::abs(yB - M.y) <= Tolerance ||
           (std::min(yA, yB) <= M.y && M.y <= std::max(yA, yB));
}

// A quarter turn counter-clockwise of the way from one point to the other, scaled by side: (0, 0)
// to (1, 0) gives (0, 1). A negative side turns it the other way.
Vec2 GetPerpendicular(Vec2 from, Vec2 to, float side) { return {(from.y - to.y) * side, -(from.x - to.x) * side}; }

Vec2 GetThirdTrianglePoint(Vec2 A, Vec2 B, float AC, float BC) {
    const float ab = glm::distance(A, B);
    // The law of cosines gives the angle at A, and AB is then turned by it and scaled to AC. A (0,
    // 0), B (4, 0), AC 3 and BC 5 give cosine 0 and C (0, 3). Lengths that can't form a triangle
    // make the root below NaN.
    const float cosine = (AC * AC + ab * ab - BC * BC) / (2 * ab * AC);
    const float sine = std::sqrt(1 - cosine * cosine);
    const Vec2 d = B - A;
    return A + (AC / ab) * Vec2(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
}

// Solves a quadratic for the share of the way from point1 to point2, without limiting it to 0..1.
// The first result is the one further along. For the unit circle at 0 and the points (-2, 0) and
// (2, 0), det is 64 and the shares are 0.75 and 0.25, giving (1, 0) and (-1, 0).
int FindLineCircleIntersections(Vec2 circleCenter, float radius, Vec2 point1, Vec2 point2, Vec2& intersection1,
                                Vec2& intersection2) {
    const float dx = point2.x - point1.x;
    const float dy = point2.y - point1.y;
    const double qa = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    intersection1 = {NaN, NaN};
    intersection2 = {NaN, NaN};
    // Points this close together give no usable direction.
    if (qa <= 1e-7) return 0;
    const float ox = point1.x - circleCenter.x;
    const float oy = point1.y - circleCenter.y;
    const float qb = 2 * (dx * ox + dy * oy);
    const float qc = ox * ox + oy * oy - radius * radius;
    const float det = qb * qb + qc * (static_cast<float>(qa) * -4);
    const Vec2 direction{dx, dy};
    if (det < 0) return 0;
    if (det == 0) {
        intersection1 = point1 + static_cast<float>(-qb / (2 * qa)) * direction;
        return 1;
    }
    const double root = std::sqrt(static_cast<double>(det));
    intersection1 = point1 + static_cast<float>((-qb + root) / (2 * qa)) * direction;
    intersection2 = point1 + static_cast<float>((-qb - root) / (2 * qa)) * direction;
    return 2;
}

Vec2 FindSegmentSegmentIntersection(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2) {
    const Vec2 r = end1 - start1;
    const Vec2 q = end2 - start2;
    const float den = r.x * q.y - r.y * q.x;
    // Parallel segments, overlapping ones included, count as not crossing.
    if (den == 0) return Vec2(0);
    // The share along the second segment, as t is along the first; both must lie in 0..1, ends
    // included.
    const float u = (r.x * (start1.y - start2.y) - r.y * (start1.x - start2.x)) / den;
    if (u > 1 || u < 0) return Vec2(0);
    const float t = ((start1.y - start2.y) * q.x - (start1.x - start2.x) * q.y) / den;
    if (t < 0 || t > 1) return Vec2(0);
    return start1 + t * r;
}

bool PolygonSegmentIntersections(const std::vector<Vec2>& sortedPolygon, Vec2 segmentA, Vec2 segmentB,
                                 std::vector<Vec2>& result) {
    result.clear();
    if (sortedPolygon.size() < 3) {
        Log::Error("sortedPolygon is not a polygon");
        return false;
    }
    const std::size_t count = sortedPolygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 crossing =
            FindSegmentSegmentIntersection(sortedPolygon[i], sortedPolygon[(i + 1) % count], segmentA, segmentB);
        // Zero is the answer for no crossing.
        if (glm::dot(crossing, crossing) < 1e-10f) continue;
        // A segment through a corner meets both edges there, so the point is kept once.
        const bool isKnown = std::ranges::any_of(result, [crossing](Vec2 p) {
            return std::abs(p.x - crossing.x) <= Tolerance && std::abs(p.y - crossing.y) <= Tolerance;
        });
        if (!isKnown) result.push_back(crossing);
    }
    return !result.empty();
}

Vec3 ClosestPointOutsideBounds(Vec3 point, const Engine::Bounds& box) {
    const Vec3 min = box.Min();
    const Vec3 max = box.Max();
    // Clamping keeps each candidate within its side. In a box from 0 to 10, the point x = 2, z = 5
    // is 2, 8, 5 and 5 away from the sides and moves to x = 0.
    const float x = std::clamp(point.x, min.x, max.x);
    const float z = std::clamp(point.z, min.z, max.z);
    const Vec3 candidates[] = {{min.x, point.y, z}, {max.x, point.y, z}, {x, point.y, min.z}, {x, point.y, max.z}};
    Vec3 best = candidates[0];
    for (const Vec3& candidate : candidates) {
        if (glm::distance(candidate, point) < glm::distance(best, point)) best = candidate;
    }
    return best;
}

bool RaySphereIntersection(Vec3 ray_pos, Vec3 ray_dir, Vec3 spos, float r, float& tResult) {
    const Vec3 m = ray_pos - spos;
    const float b = glm::dot(ray_dir, m);
    const float c = glm::dot(m, m) - r * r;
    const float d = b * b - c;
    tResult = 0;
    if (d < 0) return false;
    const float t1 = std::sqrt(d) - b;
    const float t2 = -b - std::sqrt(d);
    const float smaller = std::min(t1, t2);
    // A negative smaller root lies behind the start, so the larger is tried. From 0 along x, a
    // sphere of radius 1 at x = 5 gives 6 and 4, and 4 wins. If both are negative the result is
    // false, yet tResult holds the negative value.
    tResult = smaller < 0 ? std::max(t1, t2) : smaller;
    return tResult > 0;
}

float DistanceFromPointToLine(Vec2 lineA, Vec2 lineB, Vec2 pointC) {
    const Vec2 a = lineA;
    const Vec2 b = lineB;
    const Vec2 c = pointC;
    // Twice the triangle's area over its base, so A and B must differ.
    return std::abs((a.y - b.y) * (c.x - a.x) + (b.x - a.x) * (c.y - a.y)) /
           std::sqrt((a.y - b.y) * (a.y - b.y) + (b.x - a.x) * (b.x - a.x));
}

float DistanceFromPointToLine(Vec3 lineB, Vec3 lineC, Vec3 pointA) {
    return glm::length(glm::cross(lineC - lineB, pointA - lineB)) / glm::length(lineC - lineB);
}

Vec3 ProjectPointOnLine(Vec3 pointA, Vec3 lineB, Vec3 lineC) {
    const Vec3 u = Engine::Normalized(lineC - lineB);
    // The foot isn't limited to the stretch between B and C.
    return lineB + u * glm::dot(pointA - lineB, u);
}

}  // namespace CodeBase::GeometryExtensions

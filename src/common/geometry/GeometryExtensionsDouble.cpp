/*
 * Does plane geometry on circles, lines, segments and polygons in double precision. The functions
 * hold no state; results come back as values or through reference parameters, which the circle
 * functions fill with NaN where there is no intersection. The polygon test runs the segment test
 * on each edge and gathers the distinct crossings. Centroid and the angular sort both rely on the
 * mean of the points.
 */
#include "common/geometry/GeometryExtensionsDouble.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CodeBase::GeometryExtensionsDouble {

namespace {

// Used for squared distances in the circle tests, and for plain coordinates in the line and
// duplicate tests.
constexpr double Tolerance = 0.001;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr Vector2d Missing{NaN, NaN};

double SquaredDistance(Vector2d a, Vector2d b) { return (a - b).sqrMagnitude(); }

bool ContainsApproximate(const std::vector<Vector2d>& points, Vector2d point) {
    // Compares x and y separately, so the match area is a small square, not a disc.
    return std::ranges::any_of(points, [point](Vector2d p) {
        return std::abs(p.x - point.x) <= Tolerance && std::abs(p.y - point.y) <= Tolerance;
    });
}

}  // namespace

Vector2d ClosestPointOnCircle(Vector2d circleCenter, double circleRadius, Vector2d point) {
    return circleCenter + (point - circleCenter).normalized() * circleRadius;
}

Vector2d GetCenterPoint(const std::vector<Vector2d>& points) {
    // Avoids dividing by a count of 0.
    if (points.empty()) return Vector2d::zero;
    Vector2d sum;
    for (const Vector2d p : points) sum = sum + p;
    return sum / static_cast<double>(points.size());
}

// Weights each edge by its cross product, so the points must follow the outline and enclose some
// area. The triangle (0, 0), (3, 0), (0, 3) gives s = 9, area 4.5 and sx = 27, so x is 27 / 27 =
// 1.
Vector2d Centroid(std::vector<Vector2d>& points) {
    if (points.size() < 3) return GetCenterPoint(points);
    const std::size_t n = points.size();
    // Closes the outline so that points[i + 1] exists for the last edge. The caller's list keeps
    // the extra point.
    points.push_back(points.front());
    double s = 0;
    double sx = 0;
    double sy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2d p = points[i];
        const Vector2d q = points[i + 1];
        const double c = p.x * q.y - p.y * q.x;
        s += c;
        sx += (p.x + q.x) * c;
        sy += (p.y + q.y) * c;
    }
    const double area = 0.5 * s;
    return {sx / (6 * area), sy / (6 * area)};
}

void SortPolygonClockwise(std::vector<Vector2d>& points) {
    const Vector2d c = GetCenterPoint(points);
    std::ranges::sort(points, [c](Vector2d a, Vector2d b) {
        // Angles run from -pi to pi, so the order starts at the negative x side and passes below
        // the mean first.
        return std::atan2(a.y - c.y, a.x - c.x) < std::atan2(b.y - c.y, b.x - c.x);
    });
}

bool IsPointInsideCircle(Vector2d center, double rad, Vector2d point) {
    const double d2 = SquaredDistance(point, center);
    // The tolerance makes the edge itself count as inside; the outside test accepts it too.
    return std::abs(d2 - rad * rad) <= Tolerance || d2 < rad * rad;
}

bool IsPointOutsideCircle(Vector2d center, double rad, Vector2d point) {
    const double d2 = SquaredDistance(point, center);
    return std::abs(d2 - rad * rad) <= Tolerance || d2 > rad * rad;
}

bool IsPointBetweenTwoCircles(Vector2d circleCenter, double circleARadius, double circleBRadius, Vector2d point) {
    const double d2 = SquaredDistance(point, circleCenter);
    const double a2 = circleARadius * circleARadius;
    const double b2 = circleBRadius * circleBRadius;
    // Picks the smaller radius as the inner edge, so the order of the arguments doesn't matter.
    const double inner = circleARadius < circleBRadius ? a2 : b2;
    const double outer = circleARadius < circleBRadius ? b2 : a2;
    return (d2 > inner || std::abs(d2 - inner) <= Tolerance) && (std::abs(d2 - outer) <= Tolerance || d2 < outer);
}

bool IsPointOnLine(Vector2d lineA, Vector2d lineB, Vector2d c) {
    const Vector2d a = lineA;
    const Vector2d b = lineB;
    if (std::abs(c.x - a.x) <= Tolerance && std::abs(c.x - b.x) <= Tolerance) return true;
    if (std::abs(c.y - a.y) <= Tolerance && std::abs(c.y - b.y) <= Tolerance) return true;
    // The gap is measured straight up or down at c.x, not at right angles to the line. The two
    // tests above deal with upright and level lines, the former of which would divide by zero
    // here.
    return std::abs((a.x * b.y + (a.y * c.x - b.y * c.x) - a.y * b.x) / (a.x - b.x) - c.y) <= Tolerance;
}

bool IsLeftPointToLine(Vector2d lineA, Vector2d lineB, Vector2d c, bool isLeft) {
    // A point on the line passes for either value of isLeft.
    if (IsPointOnLine(lineA, lineB, c)) return true;
    const double cross = (lineB.x - lineA.x) * (c.y - lineA.y) - (lineB.y - lineA.y) * (c.x - lineA.x);
    return isLeft ? cross > 0 : cross < 0;
}

// Finds the point p on the line of centres where the shared chord crosses it, then steps h to both
// sides. Circles of radius 5 at (0, 0) and (6, 0) give a = 3 and h = 4, so the results are (3, -4)
// and (3, 4).
int FindCircleCircleIntersections(Vector2d A, double radiusA, Vector2d B, double radiusB, Vector2d& intersection1,
                                  Vector2d& intersection2) {
    const double d = std::sqrt((A.x - B.x) * (A.x - B.x) + (A.y - B.y) * (A.y - B.y));
    // No intersection when the circles are too far apart, one lies within the other, or both are
    // the same. This also keeps d above 0 for the divisions below.
    if (d > radiusA + radiusB || d < std::abs(radiusA - radiusB) || (radiusA == radiusB && d == 0)) {
        intersection1 = Missing;
        intersection2 = Missing;
        return 0;
    }
    const double a = (radiusA * radiusA - radiusB * radiusB + d * d) / (2 * d);
    // Touching circles can round the square just below zero.
    const double h = std::sqrt(std::max(0.0, radiusA * radiusA - a * a));
    const Vector2d p = A + a * (B - A) / d;
    const double ox = h * (B.y - A.y) / d;
    const double oy = h * (B.x - A.x) / d;
    intersection1 = {p.x + ox, p.y - oy};
    intersection2 = {p.x - ox, p.y + oy};
    // Both outputs are filled even when the count is 1.
    return d == radiusA + radiusB ? 1 : 2;
}

// Puts the line into the circle's equation and solves for the share of the way from point1 to
// point2, which may fall outside 0..1. For radius 5 at 0 and the points (0, 3) and (1, 3), det is
// 64 and the shares are 4 and -4, giving (4, 3) and (-4, 3).
int FindLineCircleIntersections(Vector2d circleCenter, double radius, Vector2d point1, Vector2d point2,
                                Vector2d& intersection1, Vector2d& intersection2) {
    const double dx = point2.x - point1.x;
    const double dy = point2.y - point1.y;
    const double qa = dx * dx + dy * dy;
    intersection1 = Missing;
    intersection2 = Missing;
    if (qa <= 1e-7) return 0;
    const double qb = 2 * (dx * (point1.x - circleCenter.x) + dy * (point1.y - circleCenter.y));
    const double qc = (point1.x - circleCenter.x) * (point1.x - circleCenter.x) +
                      (point1.y - circleCenter.y) * (point1.y - circleCenter.y) - radius * radius;
    const double det = qb * qb + qc * (qa * -4);
    if (det < 0) return 0;
    const Vector2d direction{dx, dy};
    if (det == 0) {
        intersection1 = point1 + -qb / (2 * qa) * direction;
        // The second output stays NaN for a line that just touches.
        return 1;
    }
    intersection1 = point1 + (-qb + std::sqrt(det)) / (2 * qa) * direction;
    intersection2 = point1 + (-qb - std::sqrt(det)) / (2 * qa) * direction;
    return 2;
}

Vector2d FindSegmentSegmentIntersection(Vector2d start1, Vector2d end1, Vector2d start2, Vector2d end2) {
    const Vector2d r = end1 - start1;
    const Vector2d q = end2 - start2;
    const double den = r.x * q.y - r.y * q.x;
    // Parallel segments have no single crossing, so they give zero.
    if (den == 0) return Vector2d::zero;
    const double u = (r.x * (start1.y - start2.y) - r.y * (start1.x - start2.x)) / den;
    if (u > 1 || u < 0) return Vector2d::zero;
    // Both shares must lie in 0..1. For (0, 0) to (4, 0) and (1, -1) to (1, 3), den is 16 and u
    // and t are 0.25, which gives (1, 0).
    const double t = ((start1.y - start2.y) * q.x - (start1.x - start2.x) * q.y) / den;
    if (t < 0 || t > 1) return Vector2d::zero;
    return start1 + t * r;
}

bool PolygonSegmentIntersections(const std::vector<Vector2d>& sortedPolygon, Vector2d segmentA, Vector2d segmentB,
                                 std::vector<Vector2d>& result) {
    // Clears before the size check, so too few points leave an empty result here; called directly,
    // the function below keeps the old contents in that case.
    result.clear();
    return PolygonSegmentIntersectionsRef(sortedPolygon, segmentA, segmentB, result);
}

bool PolygonSegmentIntersectionsRef(const std::vector<Vector2d>& sortedPolygon, Vector2d segmentA, Vector2d segmentB,
                                    std::vector<Vector2d>& result) {
    if (sortedPolygon.size() < 3) {
        Log::Error("sortedPolygon is not a polygon");
        return false;
    }
    result.clear();
    const std::size_t count = sortedPolygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The remainder joins the last point back to the first, so the polygon needs no closing
        // copy.
        const Vector2d crossing =
            FindSegmentSegmentIntersection(sortedPolygon[i], sortedPolygon[(i + 1) % count], segmentA, segmentB);
        // Drops the zero that means no crossing, and a corner already found through its other
        // edge.
        if (!(crossing != Vector2d::zero) || ContainsApproximate(result, crossing)) continue;
        result.push_back(crossing);
    }
    return !result.empty();
}

}  // namespace CodeBase::GeometryExtensionsDouble

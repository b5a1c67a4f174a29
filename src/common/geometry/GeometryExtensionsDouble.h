#pragma once

#include <vector>

#include "common/geometry/Vector2d.h"

/// Plane geometry in doubles for the body-position solver. A missing circle or line intersection is written as
/// (NaN, NaN). Tolerances are 0.001, on squared lengths where squares are compared.
namespace CodeBase::GeometryExtensionsDouble {

/// The centre itself for a point at the centre.
Vector2d ClosestPointOnCircle(Vector2d circleCenter, double circleRadius, Vector2d point);
/// The mean; zero for an empty list.
Vector2d GetCenterPoint(const std::vector<Vector2d>& points);
/// The area centroid. From three points on, the polygon is closed by appending a copy of its first point to
/// `points`, which the caller empties before reusing it. A polygon without area gives non-finite coordinates.
Vector2d Centroid(std::vector<Vector2d>& points);
/// By rising angle about the mean, which with y up is counter-clockwise; the order of equal angles is not kept.
void SortPolygonClockwise(std::vector<Vector2d>& points);

bool IsPointInsideCircle(Vector2d center, double rad, Vector2d point);
bool IsPointOutsideCircle(Vector2d center, double rad, Vector2d point);
/// In the ring between two concentric circles, both borders included; false for a NaN point.
bool IsPointBetweenTwoCircles(Vector2d circleCenter, double circleARadius, double circleBRadius, Vector2d point);
bool IsPointOnLine(Vector2d lineA, Vector2d lineB, Vector2d c);
bool IsLeftPointToLine(Vector2d lineA, Vector2d lineB, Vector2d c, bool isLeft);

/// 0, 1 (touching from outside) or 2 points; circles touching from inside give two equal points.
int FindCircleCircleIntersections(Vector2d A, double radiusA, Vector2d B, double radiusB, Vector2d& intersection1,
                                  Vector2d& intersection2);
/// Of the infinite line through the two points.
int FindLineCircleIntersections(Vector2d circleCenter, double radius, Vector2d point1, Vector2d point2,
                                Vector2d& intersection1, Vector2d& intersection2);
/// Ends included; the zero vector when they do not cross, so a crossing at the origin cannot be told apart.
Vector2d FindSegmentSegmentIntersection(Vector2d start1, Vector2d end1, Vector2d start2, Vector2d end2);

/// The points where the segment crosses the polygon's edges, without near-duplicates. Logs an error and gives
/// false, and an empty `result`, for fewer than three points.
bool PolygonSegmentIntersections(const std::vector<Vector2d>& sortedPolygon, Vector2d segmentA, Vector2d segmentB,
                                 std::vector<Vector2d>& result);
/// The same into the caller's list, which a refusal leaves untouched. Allocates only to grow it.
bool PolygonSegmentIntersectionsRef(const std::vector<Vector2d>& sortedPolygon, Vector2d segmentA, Vector2d segmentB,
                                    std::vector<Vector2d>& result);

}  // namespace CodeBase::GeometryExtensionsDouble

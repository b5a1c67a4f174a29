#pragma once

#include <vector>

#include "common/Basics.h"

/// Plane geometry in single precision, with a few 3D extras; the double-precision operations of the same names
/// follow the same rules. A missing circle intersection is (NaN, NaN); a missing segment crossing is zero.
namespace CodeBase::GeometryExtensions {

Vec2 ClosestPointOnCircle(Vec2 circleCenter, float circleRadius, Vec2 point);
/// From three points on, appends a copy of the first point to `points` to close the polygon.
Vec2 Centroid(std::vector<Vec2>& points);
Vec2 GetCenterPoint(const std::vector<Vec2>& points);
Vec3 GetCenterPoint(const std::vector<Vec3>& points);
/// By rising angle about the mean: counter-clockwise with y up.
void SortPolygonClockwise(std::vector<Vec2>& points);

bool IsPointInsideCircle(Vec2 center, float rad, Vec2 point);
bool IsPointOutsideCircle(Vec2 center, float rad, Vec2 point);
bool IsPointBetweenTwoCircles(Vec2 circleCenter, float circleARadius, float circleBRadius, Vec2 point);
/// Within 0.01.
bool IsPointOnLine(Vec2 lineA, Vec2 lineB, Vec2 c);
bool IsLeftPointToLine(Vec2 lineA, Vec2 lineB, Vec2 c, bool isLeft);
/// The side test alone; a point on the line is on neither side.
bool IsLeftPointToLineCheap(Vec2 lineA, Vec2 lineB, Vec2 c, bool isLeft);
/// Between the heights of the two lines at M.x, or within 0.001 of either.
bool IsPointBetweenTwoParallelLines(Vec2 lineA1, Vec2 lineA2, Vec2 lineB1, Vec2 lineB2, Vec2 M);
Vec2 GetPerpendicular(Vec2 from, Vec2 to, float side = 1);
/// The apex C of the triangle with the given side lengths, to the left of A to B.
Vec2 GetThirdTrianglePoint(Vec2 A, Vec2 B, float AC, float BC);

int FindLineCircleIntersections(Vec2 circleCenter, float radius, Vec2 point1, Vec2 point2, Vec2& intersection1,
                                Vec2& intersection2);
Vec2 FindSegmentSegmentIntersection(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2);
/// Logs an error and gives false, with an empty `result`, for fewer than three points.
bool PolygonSegmentIntersections(const std::vector<Vec2>& sortedPolygon, Vec2 segmentA, Vec2 segmentB,
                                 std::vector<Vec2>& result);

/// The nearest point on the box's four upright sides at the point's height.
Vec3 ClosestPointOutsideBounds(Vec3 point, const Engine::Bounds& box);
/// `ray_dir` is a unit vector; from inside the sphere `tResult` is the way out.
bool RaySphereIntersection(Vec3 ray_pos, Vec3 ray_dir, Vec3 spos, float r, float& tResult);
float DistanceFromPointToLine(Vec2 lineA, Vec2 lineB, Vec2 pointC);
float DistanceFromPointToLine(Vec3 lineB, Vec3 lineC, Vec3 pointA);
/// B itself when the line has no length.
Vec3 ProjectPointOnLine(Vec3 pointA, Vec3 lineB, Vec3 lineC);

}  // namespace CodeBase::GeometryExtensions

#pragma once

#include "common/Basics.h"

namespace Engine {
class Spline;
}

/// Splines for level work. Debug lines show only while a level is being built, so the drawing forms draw nothing
/// in the game; their times are seconds.
namespace CodeBase::SplineExtensions {

/// Makes `host`'s spline a B-spline from `from` to `to`, bowed away from `center` through a middle point at
/// `distance` times the mean radius, and returns it. The host gets a spline when it has none.
Engine::Spline& GetThreePointSpline(Object& host, Vec3 center, Vec3 from, Vec3 to, float distance);
void DrawSpline(const Engine::Spline& spline, Color color, float precision, float time);
void DrawSplinePoints(const Engine::Spline& spline, Color color, float time);
/// The first point, in order, that lies further along than `percent`; 0 when none does.
int GetNextPoint(const Engine::Spline& spline, double percent);
/// Degrees from the x axis to the next point, seen in the x-y plane; 0 for the last point.
float GetPointAngleWithXAxis(const Engine::Spline& spline, int pointIndex);

}  // namespace CodeBase::SplineExtensions

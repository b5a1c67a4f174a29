#pragma once

#include "common/Basics.h"

/// A point moving along a symmetric arc between two points; `t` is 0 at the start and 1 at the end.
namespace CodeBase::MathParabola {

/// The way along is clamped, the rise is not: beyond the ends the point sinks below them.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);
/// The arc rises along the height vector.
Vec3 Parabola(Vec3 start, Vec3 end, Vec3 height, float t);
/// The arc's length over the x distance alone, scaled by `t`; not finite for a height of 0.
float ParabolaLength(Vec2 start, Vec2 end, float height, float t);
float ParabolaLength(float distance, float height, float t);

}  // namespace CodeBase::MathParabola

#pragma once

#include <limits>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/Basics.h"
#include "common/Directions.h"
#include "common/geometry/Vector2d.h"

/// Small operations on the engine's vectors. Angles are degrees.
namespace CodeBase::VectorExtensions {

inline constexpr float KeepValue = std::numeric_limits<float>::max();

inline Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 SetXRef(Vec3& v, float x) { return v = SetX(v, x); }
inline Vec3 SetYRef(Vec3& v, float y) { return v = SetY(v, y); }
inline Vec3 SetZRef(Vec3& v, float z) { return v = SetZ(v, z); }
/// A component left at the largest float keeps its value: `Set2(v, KeepValue, 5)` sets y alone.
Vec3 Set2(Vec3 v, float x = KeepValue, float y = KeepValue, float z = KeepValue);
/// In place; a component given as NaN keeps its value.
Vec3 Set2Ref(Vec3& v, float x = std::numeric_limits<float>::quiet_NaN(),
             float y = std::numeric_limits<float>::quiet_NaN(), float z = std::numeric_limits<float>::quiet_NaN());

inline Vec3 AddX(Vec3 v, float amount) { return {v.x + amount, v.y, v.z}; }
inline Vec3 AddY(Vec3 v, float amount) { return {v.x, v.y + amount, v.z}; }
inline Vec3 AddZ(Vec3 v, float amount) { return {v.x, v.y, v.z + amount}; }
inline Vec2 AddX(Vec2 v, float amount) { return {v.x + amount, v.y}; }
inline Vec2 AddY(Vec2 v, float amount) { return {v.x, v.y + amount}; }
inline Vec3 AddXRef(Vec3& v, float amount) { return v = AddX(v, amount); }
inline Vec3 AddYRef(Vec3& v, float amount) { return v = AddY(v, amount); }
inline Vec3 AddZRef(Vec3& v, float amount) { return v = AddZ(v, amount); }

inline Vec2 ToVector2XY(Vec3 v) { return {v.x, v.y}; }
inline Vec2 ToVector2XZ(Vec3 v) { return {v.x, v.z}; }
inline Vec2 ToVector2YZ(Vec3 v) { return {v.y, v.z}; }
/// Laid on the ground plane.
inline Vec3 ToVector3XZ(Vec2 v) { return {v.x, 0, v.y}; }
inline Vec3 ToVector3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
/// Truncated toward zero, saturating.
glm::ivec2 ToVectorInt(Vec2 v);
glm::ivec3 ToVectorInt(Vec3 v);

/// Each component within `precision`, the bound included.
bool Approximately(Vec3 a, Vec3 b, float precision = 0.001f);

/// The shortest, the earliest of equals; zero for none.
Vec3 GetShortestVector(std::span<const Vec3> vectors);
Vec2 GetShortestVector(std::span<const Vec2> vectors);
Vector2d GetShortestVector(std::span<const Vector2d> vectors);

/// Keeps the length between `min` and `max`, `max` tested first; a vector too short to scale becomes zero.
Vec3 ClampMagnitude(Vec3 v, float max, float min);
inline Vec3 Multiply(Vec3 vector, Vec3 to) { return vector * to; }
/// No test for zero.
inline Vec3 Divide(Vec3 vector, Vec3 to) { return vector / to; }
inline Vec2 Multiply(Vec2 vector, Vec2 to) { return vector * to; }
inline Vec2 Divide(Vec2 vector, Vec2 to) { return vector / to; }

/// In the x-y plane, -180..180, plus the correction.
float GetAngle(Vec3 direction, float correction);
/// In the x-z plane.
float GetAngleYPlane(Vec3 direction, float correction);
/// In the z-y plane.
float GetAngleXPlane(Vec3 direction, float correction);
/// 0..360, measured from -x.
float GetAngleCorrect(Vec3 direction, float correction);
/// The turn from a to b about n, in (0, 360]: parallel vectors give 360.
float GetAngle360(Vec3 a, Vec3 b, Vec3 n);
/// Positive when the target lies clockwise of the base (to its right with y up), 0 when parallel.
float FindInWhichSideVectorIs(Vec2 baseVector, Vec2 targetVector);
/// `a` unless `b` is strictly closer.
Vec3 Closest(Vec3 anchor, Vec3 a, Vec3 b);
/// Turns a direction on the ground to the nearest multiple of `snapAngle` from forward, halves to even; y is dropped.
Vec3 SnapDirectionOnXZ(Vec3 vector, float snapAngle);
/// Inside the cone the direction stays; outside, the cone's own direction turned toward it by the cone's angle.
Vec3 ConeClamp(Vec3 direction, Vec3 coneDirection, float coneAngle);
/// A scale too short to use, the default included, counts as (1, 1, 1).
Vec3 ToLocalSpace(Vec3 point, Vec3 customSpaceOrigin, Quat customSpaceOrientation, Vec3 customSpaceScale = Vec3(0));
Vec3 ToWorldSpace(Vec3 point, Vec3 customSpaceOrigin, Quat customSpaceOrientation, Vec3 customSpaceScale = Vec3(0));
/// The vector read as a min-max range; `t01` is clamped.
float EvaluateAsRange(Vec2 range, float t01);

/// The unsigned angle between two vectors; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

}  // namespace CodeBase::VectorExtensions

/// The named directions as unit steps; the diagonals are not normalised.
namespace CodeBase::DirectionsExtensions {

inline const Vec3 LeftBackVector{-1, 0, -1};
inline const Vec3 LeftForwardVector{-1, 0, 1};
inline const Vec3 RightForwardVector{1, 0, 1};
inline const Vec3 RightBackVector{1, 0, -1};

/// Zero for None and for anything unknown.
Vec3 ToVector(eDirections direction);
/// None unless the vector equals a direction's, within the engine's tolerance.
eDirections ToDirection(Vec3 vector);
eDirections Invert(eDirections direction);

}  // namespace CodeBase::DirectionsExtensions

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z into the screen. Angles are degrees unless a name says radians.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = 0.01745329f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Left{-1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Back{0, 0, -1};
}  // namespace Axis

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 for an empty range.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float MoveTowards(float from, float to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Zero for a vector too short to have a direction, where `glm::normalize` gives NaN.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn from one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Conversions to int saturate, and NaN gives 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int SaturatingMultiply(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }

struct Ray {
    Vec3 Origin;
    Vec3 Direction;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// An upright rectangle; y points up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;  ///< Half the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, {}}); }
    void Encapsulate(const Bounds& other);
    /// The box around this one after it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine

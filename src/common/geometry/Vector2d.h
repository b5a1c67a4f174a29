#pragma once

#include <cstddef>

#include "common/Basics.h"

namespace CodeBase {

struct Vector3d;

/// A plane vector in doubles, for the body-position solver.
struct Vector2d {
    static constexpr double kEpsilon = 1e-05;
    /// The single-precision 1e-5, widened: a vector at most this long normalises to zero.
    static constexpr double EPSILON_MAGNITUDE = static_cast<double>(1e-5f);
    /// The single-precision 1e-10, widened: `==` holds below this squared distance.
    static constexpr double EPSILON_MAGNITUDE_SQR = static_cast<double>(1e-10f);

    static const Vector2d zero;
    static const Vector2d one;
    static const Vector2d up;
    static const Vector2d right;

    constexpr Vector2d() = default;
    constexpr Vector2d(double x, double y) : x(x), y(y) {}
    Vector2d(Vec2 v) : x(v.x), y(v.y) {}
    /// z is dropped.
    Vector2d(Vec3 v) : x(v.x), y(v.y) {}
    Vector2d(const Vector3d& v);

    explicit operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    explicit operator Vec3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
    operator Vector3d() const;

    void Set(double new_x, double new_y) {
        x = new_x;
        y = new_y;
    }
    /// Throws `std::out_of_range` for anything but 0 and 1.
    double& operator[](int index);
    double operator[](int index) const;

    double magnitude() const;
    double sqrMagnitude() const { return x * x + y * y; }
    double SqrMagnitude() const { return sqrMagnitude(); }
    static double SqrMagnitude(Vector2d a) { return a.sqrMagnitude(); }
    Vector2d normalized() const;
    void Normalize() { *this = normalized(); }
    void Scale(Vector2d scale) {
        x *= scale.x;
        y *= scale.y;
    }

    static Vector2d Lerp(Vector2d from, Vector2d to, double t);
    static Vector2d MoveTowards(Vector2d current, Vector2d target, double maxDistanceDelta);
    static Vector2d Scale(Vector2d a, Vector2d b) { return {a.x * b.x, a.y * b.y}; }
    static double Dot(Vector2d lhs, Vector2d rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    /// Degrees; 90 when either is zero.
    static double Angle(Vector2d from, Vector2d to);
    static double Distance(Vector2d a, Vector2d b);
    static Vector2d ClampMagnitude(Vector2d vector, double maxLength);
    static Vector2d Min(Vector2d lhs, Vector2d rhs);
    static Vector2d Max(Vector2d lhs, Vector2d rhs);

    /// Exact, with NaN equal to NaN; `==` has a tolerance instead.
    bool Equals(const Vector2d& other) const;
    std::size_t GetHashCode() const;
    const char* ToString() const { return "not implemented"; }

    double x = 0;
    double y = 0;
};

inline constexpr Vector2d Vector2d::zero{0, 0};
inline constexpr Vector2d Vector2d::one{1, 1};
inline constexpr Vector2d Vector2d::up{0, 1};
inline constexpr Vector2d Vector2d::right{1, 0};

inline Vector2d operator+(Vector2d a, Vector2d b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2d operator-(Vector2d a, Vector2d b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2d operator-(Vector2d a) { return {-a.x, -a.y}; }
inline Vector2d operator*(Vector2d a, double d) { return {a.x * d, a.y * d}; }
inline Vector2d operator*(double d, Vector2d a) { return {a.x * d, a.y * d}; }
inline Vector2d operator/(Vector2d a, double d) { return {a.x / d, a.y / d}; }
/// Within `EPSILON_MAGNITUDE_SQR`; a NaN coordinate is unequal to everything.
bool operator==(Vector2d a, Vector2d b);
inline bool operator!=(Vector2d a, Vector2d b) { return !(a == b); }

/// The hash of a double as the engine's records take it: +0 and -0 alike, every NaN alike.
std::size_t HashOfDouble(double value);

namespace Vector2dExtensions {
inline Vector2d AddX(Vector2d thisVector, double value) { return {thisVector.x + value, thisVector.y}; }
inline Vector2d AddY(Vector2d thisVector, double value) { return {thisVector.x, thisVector.y + value}; }
}  // namespace Vector2dExtensions

}  // namespace CodeBase

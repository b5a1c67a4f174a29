/*
 * Declares the three-component counterpart of the plane vector, with simple arithmetic inline and
 * the longer operations only declared. Methods either change the vector in place or return a new
 * one, and the static forms take their arguments by value, so the caller's vectors stay as they
 * were. Comparison comes in a tolerant form, the operators, and an exact one that matches the
 * hash.
 */
#pragma once

#include <cstddef>

#include "common/geometry/Vector2d.h"

namespace CodeBase {

/// A space vector in doubles.
struct Vector3d {
    static constexpr double kEpsilon = 1e-05;
    // Both thresholds are taken from the plane vector, so the two types normalise to zero and
    // compare equal at the same distances.
    static constexpr double EPSILON_MAGNITUDE = Vector2d::EPSILON_MAGNITUDE;
    static constexpr double EPSILON_MAGNITUDE_SQR = Vector2d::EPSILON_MAGNITUDE_SQR;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow after the struct.
    static const Vector3d zero;
    static const Vector3d one;
    static const Vector3d up;
    static const Vector3d right;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}

    /// Replaces x and y only.
    void Set(double new_x, double new_y) {
        x = new_x;
        y = new_y;
    }
    /// Throws `std::out_of_range` for anything but 0, 1 and 2.
    double& operator[](int index);
    // Returns a copy, so a const vector cannot be changed through it.
    double operator[](int index) const;

    double magnitude() const;
    // Needs no square root, so comparisons of lengths can use it against a squared limit.
    double sqrMagnitude() const { return x * x + y * y + z * z; }
    double SqrMagnitude() const { return sqrMagnitude(); }
    static double SqrMagnitude(Vector3d a) { return a.sqrMagnitude(); }
    Vector3d normalized() const;
    // Works in place, while normalized leaves this vector alone and returns a changed copy.
    void Normalize();
    void Scale(Vector3d scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    static Vector3d Lerp(Vector3d from, Vector3d to, double t);
    static Vector3d MoveTowards(Vector3d current, Vector3d target, double maxDistanceDelta);
    static Vector3d Scale(Vector3d a, Vector3d b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static double Dot(Vector3d lhs, Vector3d rhs) { return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z; }
    static double Angle(Vector3d from, Vector3d to);
    static double Distance(Vector3d a, Vector3d b);
    static Vector3d ClampMagnitude(Vector3d vector, double maxLength);
    static Vector3d Min(Vector3d lhs, Vector3d rhs);
    static Vector3d Max(Vector3d lhs, Vector3d rhs);

    // Exact in each coordinate, with NaN equal to NaN; use this one together with GetHashCode.
    bool Equals(const Vector3d& other) const;
    std::size_t GetHashCode() const;
    const char* ToString() const { return "not implemented"; }

    double x = 0;
    double y = 0;
    double z = 0;
};

inline constexpr Vector3d Vector3d::zero{0, 0, 0};
inline constexpr Vector3d Vector3d::one{1, 1, 1};
inline constexpr Vector3d Vector3d::up{0, 1, 0};
inline constexpr Vector3d Vector3d::right{1, 0, 0};

inline Vector3d operator+(Vector3d a, Vector3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3d operator-(Vector3d a, Vector3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3d operator-(Vector3d a) { return {-a.x, -a.y, -a.z}; }
inline Vector3d operator*(Vector3d a, double d) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3d operator*(double d, Vector3d a) { return {a.x * d, a.y * d, a.z * d}; }
// The divisor is not checked: 0 gives infinities or NaN, which is why normalising tests the length
// first.
inline Vector3d operator/(Vector3d a, double d) { return {a.x / d, a.y / d, a.z / d}; }
// Holds when the squared distance is below EPSILON_MAGNITUDE_SQR; a NaN coordinate makes it false.
bool operator==(Vector3d a, Vector3d b);
inline bool operator!=(Vector3d a, Vector3d b) { return !(a == b); }

namespace Vector3dExtensions {
inline Vector3d AddX(Vector3d v, double value) { return {v.x + value, v.y, v.z}; }
inline Vector3d AddY(Vector3d v, double value) { return {v.x, v.y + value, v.z}; }
inline Vector3d AddZ(Vector3d v, double value) { return {v.x, v.y, v.z + value}; }
}  // namespace Vector3dExtensions

}  // namespace CodeBase

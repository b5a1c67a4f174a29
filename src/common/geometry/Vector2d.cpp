/*
 * Holds the length, interpolation, comparison and hashing code of both the plane and the space
 * vector, and the conversions between them. Angles and length clamping go through normalising,
 * which gives zero for a vector too short to have a usable direction. Two kinds of equality stand
 * side by side: the operators allow a small distance, while Equals is exact and is the one that
 * agrees with the hash.
 */
#include "common/geometry/Vector2d.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/geometry/Mathd.h"
#include "common/geometry/Vector3d.h"

namespace CodeBase {

// Values that Equals treats as the same must hash the same, so both zeros and the many bit
// patterns of NaN are reduced to one form before the two 32-bit halves are combined.
std::size_t HashOfDouble(double value) {
    if (value == 0) value = 0;  // -0 hashes as +0
    if (std::isnan(value)) value = std::numeric_limits<double>::quiet_NaN();
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
}

Vector2d::Vector2d(const Vector3d& v) : x(v.x), y(v.y) {}

Vector2d::operator Vector3d() const { return {x, y, 0}; }

double& Vector2d::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    throw std::out_of_range("Invalid Vector2d index!");
}

// The cast reuses the index check of the other form; nothing is written through the reference.
double Vector2d::operator[](int index) const { return const_cast<Vector2d&>(*this)[index]; }

double Vector2d::magnitude() const { return std::sqrt(x * x + y * y); }

Vector2d Vector2d::normalized() const {
    const double length = magnitude();
    // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison and gives zero
    // too.
    return length > EPSILON_MAGNITUDE ? *this / length : zero;
}

Vector2d Vector2d::Lerp(Vector2d from, Vector2d to, double t) { return from + (to - from) * Mathd::Clamp01(t); }

Vector2d Vector2d::MoveTowards(Vector2d current, Vector2d target, double maxDistanceDelta) {
    const Vector2d delta = target - current;
    const double length = delta.magnitude();
    // The test for 0 matters when maxDistanceDelta is negative: the first test then fails even at
    // the target, and the division below would be 0 / 0.
    if (length <= maxDistanceDelta || length == 0) return target;
    return current + delta / length * maxDistanceDelta;
}

double Vector2d::Angle(Vector2d from, Vector2d to) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN, hence the clamp.
    return std::acos(Mathd::Clamp(Dot(from.normalized(), to.normalized()), -1.0, 1.0)) * Mathd::Rad2Deg;
}

double Vector2d::Distance(Vector2d a, Vector2d b) { return (a - b).magnitude(); }

Vector2d Vector2d::ClampMagnitude(Vector2d vector, double maxLength) {
    if (vector.sqrMagnitude() <= maxLength * maxLength) return vector;
    return vector.normalized() * maxLength;
}

Vector2d Vector2d::Min(Vector2d lhs, Vector2d rhs) {
    return {lhs.x < rhs.x ? lhs.x : rhs.x, lhs.y < rhs.y ? lhs.y : rhs.y};
}

Vector2d Vector2d::Max(Vector2d lhs, Vector2d rhs) {
    return {lhs.x > rhs.x ? lhs.x : rhs.x, lhs.y > rhs.y ? lhs.y : rhs.y};
}

namespace {
bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

bool Vector2d::Equals(const Vector2d& other) const { return SameDouble(x, other.x) && SameDouble(y, other.y); }

// The shift makes the order of the coordinates count, so (1, 2) and (2, 1) do not simply collide.
std::size_t Vector2d::GetHashCode() const { return HashOfDouble(x) ^ (HashOfDouble(y) << 2); }

// Not transitive: along x, 0 equals 0.000008 and that equals 0.000016, yet 0 and 0.000016 differ.
// It therefore cannot stand in for Equals beside the hash.
bool operator==(Vector2d a, Vector2d b) { return (a - b).sqrMagnitude() < Vector2d::EPSILON_MAGNITUDE_SQR; }

double& Vector3d::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    if (index == 2) return z;
    throw std::out_of_range("Invalid Vector3d index!");
}

double Vector3d::operator[](int index) const { return const_cast<Vector3d&>(*this)[index]; }

double Vector3d::magnitude() const { return std::sqrt(sqrMagnitude()); }

void Vector3d::Normalize() {
    const double length = magnitude();
    *this = length > EPSILON_MAGNITUDE ? *this / length : zero;
}

Vector3d Vector3d::normalized() const {
    Vector3d copy = *this;
    copy.Normalize();
    return copy;
}

Vector3d Vector3d::Lerp(Vector3d from, Vector3d to, double t) { return from + (to - from) * Mathd::Clamp01(t); }

Vector3d Vector3d::MoveTowards(Vector3d current, Vector3d target, double maxDistanceDelta) {
    const Vector3d delta = target - current;
    const double length = delta.magnitude();
    if (length <= maxDistanceDelta || length == 0) return target;
    return current + delta / length * maxDistanceDelta;
}

double Vector3d::Angle(Vector3d from, Vector3d to) {
    // A zero vector stays zero when normalised, so the dot product is 0 and the angle 90 degrees.
    return std::acos(Mathd::Clamp(Dot(from.normalized(), to.normalized()), -1.0, 1.0)) * Mathd::Rad2Deg;
}

double Vector3d::Distance(Vector3d a, Vector3d b) { return (a - b).magnitude(); }

Vector3d Vector3d::ClampMagnitude(Vector3d vector, double maxLength) {
    if (vector.sqrMagnitude() <= maxLength * maxLength) return vector;
    return vector.normalized() * maxLength;
}

Vector3d Vector3d::Min(Vector3d lhs, Vector3d rhs) {
    return {lhs.x < rhs.x ? lhs.x : rhs.x, lhs.y < rhs.y ? lhs.y : rhs.y, lhs.z < rhs.z ? lhs.z : rhs.z};
}

Vector3d Vector3d::Max(Vector3d lhs, Vector3d rhs) {
    return {lhs.x > rhs.x ? lhs.x : rhs.x, lhs.y > rhs.y ? lhs.y : rhs.y, lhs.z > rhs.z ? lhs.z : rhs.z};
}

bool Vector3d::Equals(const Vector3d& other) const {
    return SameDouble(x, other.x) && SameDouble(y, other.y) && SameDouble(z, other.z);
}

// x and y go in unshifted, so swapping them keeps the hash; Equals still tells such vectors apart.
std::size_t Vector3d::GetHashCode() const { return HashOfDouble(x) ^ HashOfDouble(y) ^ (HashOfDouble(z) << 2); }

bool operator==(Vector3d a, Vector3d b) { return (a - b).sqrMagnitude() < Vector3d::EPSILON_MAGNITUDE_SQR; }

}  // namespace CodeBase

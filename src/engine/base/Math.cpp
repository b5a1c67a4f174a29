/*
 * Out-of-line parts of the vector, rotation, rounding and box helpers. The rotation builders pass
 * their directions through `Normalized`, which turns a vector too short to have a direction into
 * zero, so they can test for that case instead of spreading NaN.
 */
#include "engine/base/Math.h"

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product vanishes for parallel vectors, so x is used only while the direction is
    // more than about 26 degrees away from it.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

}  // namespace

float MoveTowards(float from, float to, float maxDistance) {
    if (std::abs(to - from) <= maxDistance) return to;
    return from + (to > from ? maxDistance : -maxDistance);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative `maxDistance`, which would otherwise lead to a division
    // by zero.
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) / distance * maxDistance;
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3(0);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, where `asin` gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians(std::asin(sinX), 0, 0);
    if (std::abs(sinX) < 0.99999f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Tiny negative angles are rounding noise and become 0 instead of almost 360; -90 becomes 270.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
    const Vec3 degrees = radians * Rad2Deg;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `forward` along `up` there is no sideways axis to build from.
    if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves
    // for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees w and the axis part are both 1, which become
    // 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

int TruncateToInt(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(Center - other.Center), Extents + other.Extents));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns give the largest reach along each axis without visiting eight corners:
    // extents of 1 turned 45 degrees about y reach 1.414 in x and z.
    const Vec3 extents = glm::abs(Vec3(matrix[0])) * Extents.x + glm::abs(Vec3(matrix[1])) * Extents.y +
                         glm::abs(Vec3(matrix[2])) * Extents.z;
    return {Vec3(matrix * Vec4(Center, 1)), extents};
}

}  // namespace Engine

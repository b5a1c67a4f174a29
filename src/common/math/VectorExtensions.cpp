/*
 * Measures, limits, turns and converts vectors, and maps named directions to step vectors and
 * back. No function keeps state between calls. Snapping and cone clamping first take the unsigned
 * angle between two vectors, then turn about their cross product, whose order decides which way
 * the turn goes. World and local conversion share one matrix builder, so each undoes the other up
 * to rounding. The reverse direction lookup searches the forward mapping, which keeps the two in
 * agreement.
 */
#include "common/math/VectorExtensions.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace CodeBase::VectorExtensions {

namespace {

using Engine::Mat4;

constexpr float RadToDeg = 57.29578f;
/// The engine's tolerance of vector equality, on squared lengths.
constexpr float SquaredTolerance = 1e-10f;

// Starts from infinity and replaces the best only on a strictly smaller length, so the first of
// equals wins. A vector whose squared length is NaN or infinite never wins; if no vector does, the
// zero vector comes back.
template <class V>
V Shortest(std::span<const V> vectors, double (*squaredLength)(const V&)) {
    V best{};
    double bestLength = std::numeric_limits<double>::infinity();
    for (const V& v : vectors) {
        const double length = squaredLength(v);
        if (length < bestLength) {
            best = v;
            bestLength = length;
        }
    }
    return best;
}

// The product applies right to left: scale, then rotation, then translation. With scale 2, a
// quarter turn about z and origin (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2,
// 0), then (5, 2, 0).
Mat4 TranslateRotateScale(Vec3 origin, Quat orientation, Vec3 scale) {
    if (glm::dot(scale, scale) < SquaredTolerance) scale = Vec3(1);
    return glm::translate(Mat4(1), origin) * glm::mat4_cast(orientation) * glm::scale(Mat4(1), scale);
}

}  // namespace

Vec3 Set2(Vec3 v, float x, float y, float z) {
    return {x == KeepValue ? v.x : x, y == KeepValue ? v.y : y, z == KeepValue ? v.z : z};
}

// NaN compares unequal even to itself, so the marker has to be found with isnan and not with == as
// in Set2.
Vec3 Set2Ref(Vec3& v, float x, float y, float z) {
    return v = {std::isnan(x) ? v.x : x, std::isnan(y) ? v.y : y, std::isnan(z) ? v.z : z};
}

glm::ivec2 ToVectorInt(Vec2 v) { return {Engine::TruncateToInt(v.x), Engine::TruncateToInt(v.y)}; }
glm::ivec3 ToVectorInt(Vec3 v) {
    return {Engine::TruncateToInt(v.x), Engine::TruncateToInt(v.y), Engine::TruncateToInt(v.z)};
}

bool Approximately(Vec3 a, Vec3 b, float precision) {
    // A NaN component fails its comparison, so the result is then false.
    return std::abs(a.x - b.x) <= precision && std::abs(a.y - b.y) <= precision && std::abs(a.z - b.z) <= precision;
}

Vec3 GetShortestVector(std::span<const Vec3> vectors) {
    return Shortest<Vec3>(vectors, [](const Vec3& v) { return static_cast<double>(glm::dot(v, v)); });
}

Vec2 GetShortestVector(std::span<const Vec2> vectors) {
    return Shortest<Vec2>(vectors, [](const Vec2& v) { return static_cast<double>(glm::dot(v, v)); });
}

Vector2d GetShortestVector(std::span<const Vector2d> vectors) {
    return Shortest<Vector2d>(vectors, [](const Vector2d& v) { return v.sqrMagnitude(); });
}

Vec3 ClampMagnitude(Vec3 v, float max, float min) {
    const float s = v.x * v.x + v.y * v.y + v.z * v.z;
    const float length = std::sqrt(s);
    const auto scaledTo = [&](float target) { return length > 1e-5f ? v / length * target : Vec3(0); };
    // The bounds are squared in double because a very large `max`, such as the largest float,
    // would overflow to infinity in single precision. For (3, 4, 0) and a `max` of 2, 4 < 25 holds
    // and the result is (1.2, 1.6, 0).
    if (static_cast<double>(max) * max < s) return scaledTo(max);
    if (s < static_cast<double>(min) * min) return scaledTo(min);
    return v;
}

// The correction is added after the conversion and the sum is not wrapped: (-1, 0, 0) with a
// correction of 90 gives 270. A zero direction gives the correction alone.
float GetAngle(Vec3 direction, float correction) {
    return std::atan2(direction.y, direction.x) * RadToDeg + correction;
}

float GetAngleYPlane(Vec3 direction, float correction) {
    return std::atan2(direction.z, direction.x) * RadToDeg + correction;
}

float GetAngleXPlane(Vec3 direction, float correction) {
    return std::atan2(direction.y, direction.z) * RadToDeg + correction;
}

float GetAngleCorrect(Vec3 direction, float correction) {
    const float a = std::atan2(direction.y, direction.x) * RadToDeg + 180 + correction;
    // Rounding up brings the angle to 0 or just below, down to -360, and the next line lifts
    // negatives by one turn. For 450, ceil(1.25) is 2, so 450 - 720 = -270, which becomes 90.
    const float wrapped = a - std::ceil(a / 360) * 360;
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

float Angle(Vec3 a, Vec3 b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN; hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * RadToDeg;
}

// The unsigned angle gets its sign from the side of `n` on which the cross product lies: a quarter
// turn against `n` is -90 and becomes 270. Opposite vectors have no cross product, so they stay at
// 180.
float GetAngle360(Vec3 a, Vec3 b, Vec3 n) {
    float angle = Angle(a, b);
    if (glm::dot(n, glm::cross(a, b)) < 0) angle = -angle;
    return angle <= 0 ? angle + 360 : angle;
}

// The negated 2D cross product: base (0, 1) and target (1, 0) give 1. Its size grows with both
// lengths, so only the sign tells the side.
float FindInWhichSideVectorIs(Vec2 baseVector, Vec2 targetVector) {
    return baseVector.y * targetVector.x - baseVector.x * targetVector.y;
}

Vec3 Closest(Vec3 anchor, Vec3 a, Vec3 b) {
    const Vec3 toA = a - anchor;
    const Vec3 toB = b - anchor;
    return glm::dot(toB, toB) < glm::dot(toA, toA) ? b : a;
}

Vec3 SnapDirectionOnXZ(Vec3 vector, float snapAngle) {
    const Vec3 flat{vector.x, 0, vector.z};
    const float length = std::sqrt(vector.x * vector.x + vector.z * vector.z);
    const float c = Angle(flat, Engine::Axis::Forward);
    // Near forward or back the cross product below shrinks to nothing and gives no usable axis, so
    // these cases return first. A zero vector has angle 0 and leaves here as zero, given a
    // positive `snapAngle`.
    if (c < snapAngle / 2) return Engine::Axis::Forward * length;
    if (c > 180 - snapAngle / 2) return Engine::Axis::Back * length;
    const float k = std::nearbyint(c / snapAngle);
    const Vec3 axis = glm::cross(Engine::Axis::Forward, flat);
    // Only the difference is turned, which keeps the length. At 50 degrees with steps of 45, k is
    // 1 and the turn is -5, back toward forward.
    return Engine::AngleAxis(k * snapAngle - c, axis) * flat;
}

// Outside the cone the result has the length of `coneDirection`, not that of `direction`. Taking
// the cross product from cone to direction makes a positive turn lead toward `direction`.
Vec3 ConeClamp(Vec3 direction, Vec3 coneDirection, float coneAngle) {
    if (Angle(direction, coneDirection) <= coneAngle) return direction;
    Vec3 axis = glm::cross(coneDirection, direction);
    if (glm::dot(axis, axis) < SquaredTolerance) {
        // Straight behind the cone: any perpendicular turn is as short as another.
        axis = glm::cross(coneDirection, std::abs(coneDirection.y) < 0.9f ? Engine::Axis::Up : Engine::Axis::Right);
    }
    return Engine::AngleAxis(coneAngle, axis) * coneDirection;
}

// Inverts the matrix that ToWorldSpace applies; w = 1 lets the translation count. A scale that is
// used must have no zero component, or there is no inverse.
Vec3 ToLocalSpace(Vec3 point, Vec3 customSpaceOrigin, Quat customSpaceOrientation, Vec3 customSpaceScale) {
    const Mat4 inverse =
        glm::inverse(TranslateRotateScale(customSpaceOrigin, customSpaceOrientation, customSpaceScale));
    return Vec3(inverse * Engine::Vec4(point, 1));
}

Vec3 ToWorldSpace(Vec3 point, Vec3 customSpaceOrigin, Quat customSpaceOrientation, Vec3 customSpaceScale) {
    return Vec3(TranslateRotateScale(customSpaceOrigin, customSpaceOrientation, customSpaceScale) *
                Engine::Vec4(point, 1));
}

// A reversed range works as well: (10, 4) at 0.5 gives 7.
float EvaluateAsRange(Vec2 range, float t01) { return range.x + (range.y - range.x) * std::clamp(t01, 0.0f, 1.0f); }

}  // namespace CodeBase::VectorExtensions

namespace CodeBase::DirectionsExtensions {

namespace {
// The candidates for ToDirection. None is left out, so a zero vector matches nothing and falls
// through to None. A new direction needs an entry here as well as in both switches.
constexpr eDirections Named[] = {eDirections::Left,     eDirections::Forward,     eDirections::Right,
                                 eDirections::Back,     eDirections::Up,          eDirections::Down,
                                 eDirections::LeftBack, eDirections::LeftForward, eDirections::RightForward,
                                 eDirections::RightBack};
}  // namespace

Vec3 ToVector(eDirections direction) {
    switch (direction) {
        case eDirections::Left: return Engine::Axis::Left;
        case eDirections::Forward: return Engine::Axis::Forward;
        case eDirections::Right: return Engine::Axis::Right;
        case eDirections::Back: return Engine::Axis::Back;
        case eDirections::Up: return Engine::Axis::Up;
        case eDirections::Down: return Engine::Axis::Down;
        case eDirections::LeftBack: return LeftBackVector;
        case eDirections::LeftForward: return LeftForwardVector;
        case eDirections::RightForward: return RightForwardVector;
        case eDirections::RightBack: return RightBackVector;
        case eDirections::None: break;
    }
    return Vec3(0);
}

eDirections ToDirection(Vec3 vector) {
    for (const eDirections direction : Named) {
        const Vec3 difference = ToVector(direction) - vector;
        // The limit is on the squared distance, so it allows about 1e-5. Diagonals must come as
        // unnormalised steps: (0.707, 0, 0.707) matches nothing.
        if (glm::dot(difference, difference) < 1e-10f) return direction;
    }
    return eDirections::None;
}

// Diagonals flip on both axes, so inverting twice returns the original direction.
eDirections Invert(eDirections direction) {
    switch (direction) {
        case eDirections::Left: return eDirections::Right;
        case eDirections::Right: return eDirections::Left;
        case eDirections::Forward: return eDirections::Back;
        case eDirections::Back: return eDirections::Forward;
        case eDirections::Up: return eDirections::Down;
        case eDirections::Down: return eDirections::Up;
        case eDirections::LeftBack: return eDirections::RightForward;
        case eDirections::RightForward: return eDirections::LeftBack;
        case eDirections::LeftForward: return eDirections::RightBack;
        case eDirections::RightBack: return eDirections::LeftForward;
        case eDirections::None: break;
    }
    return eDirections::None;
}

}  // namespace CodeBase::DirectionsExtensions

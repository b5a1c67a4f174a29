/*
 * Builds each arc point from two parts, a straight way between the ends and a parabolic rise added
 * on top, and measures such an arc in closed form.
 */
#include "common/arcs/MathParabola.h"

#include <cmath>

namespace CodeBase::MathParabola {

namespace {
// Zero at both ends and `height` in the middle: a height of 2 gives 1.5 at t = 0.25 and 2 at t =
// 0.5.
float Rise(float height, float t) { return 4 * height * t - 4 * height * t * t; }
float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }
}  // namespace

Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
    Vec3 p = start + (end - start) * Clamp01(t);
    p.y += Rise(height, t);
    return p;
}

Vec2 Parabola(Vec2 start, Vec2 end, float height, float t) {
    Vec2 p = start + (end - start) * Clamp01(t);
    p.y += Rise(height, t);
    return p;
}

Vec3 Parabola(Vec3 start, Vec3 end, Vec3 height, float t) {
    const float length = glm::length(height);
    // A vector too short to have a direction gives a flat path instead of a division by zero.
    const Vec3 up = length > 1e-5f ? height / length : Vec3(0);
    return start + (end - start) * Clamp01(t) + Rise(length, t) * up;
}

float ParabolaLength(Vec2 start, Vec2 end, float height, float t) {
    const float d = end.x - start.x;
    const float b = std::sqrt(d * d + 16 * height * height);
    // For a distance of 3 and a height of 1, b is 5 and the whole arc 2.5 + 1.125 * ln 3, about
    // 3.74.
    return (b / 2 + d * d / (8 * height) * std::log((4 * height + b) / std::abs(d))) * t;
}

float ParabolaLength(float distance, float height, float t) {
    const float d = distance;
    const float b = std::sqrt(d * d + 16 * height * height);
    // The distance must be positive here, as its sign is not removed before the logarithm.
    return (b / 2 + d * d / (8 * height) * std::log((4 * height + b) / d)) * t;
}

}  // namespace CodeBase::MathParabola

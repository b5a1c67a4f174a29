/*
 * Maps the generator's raw 32-bit draws to integers and points. Each call advances the shared
 * sequence, so the order of calls decides the results.
 */
#include "engine/base/Random.h"

namespace Engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales without a division: for a span of 10, bits of 2147483648 give 5.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * Pi);
    const float z = Range(-1.0f, 1.0f);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

}  // namespace Engine

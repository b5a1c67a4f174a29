#pragma once

#include <cstdint>
#include <random>

#include "engine/base/Math.h"

namespace Engine {

/// Seeded random numbers that are the same with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : _generator(seed) {}

    std::uint32_t NextBits() { return static_cast<std::uint32_t>(_generator()); }
    /// 0..1, with 1 excluded.
    double NextDouble() { return NextBits() / 4294967296.0; }
    /// 0..1, both included.
    float Value() { return static_cast<float>(NextBits() >> 8) / 16777215.0f; }
    /// Both ends included.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::mt19937 _generator;
};

}  // namespace Engine

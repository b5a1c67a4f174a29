/*
 * Draws weighted indices, values and points from the engine's generator. Each draw advances that
 * shared generator, so changing the number or order of draws changes what later callers get from
 * the same seed.
 */
#include "common/random/RandomExtensions.h"

#include <cmath>
#include <numeric>

namespace CodeBase::RandomExtensions {

int Detail::WeightedIndex(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum == 0) return Engine::Rng().Range(0, static_cast<int>(weights.size()));
    // The draw is a position along the weights laid end to end. With weights 1, 0, 3 and a draw of
    // 0.5, r is 2; the first weight leaves 1, the strict comparison passes over the 0, and 1 < 3
    // selects index 2.
    float r = sum * static_cast<float>(Engine::Rng().NextDouble());
    int lastWeighted = static_cast<int>(weights.size()) - 1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return static_cast<int>(i);
        r -= weights[i];
        if (weights[i] > 0) lastWeighted = static_cast<int>(i);
    }
    // Rounding can leave the walk short; an item of weight 0 must never be drawn.
    return lastWeighted;
}

float GetRandom(Vec2 range) { return Engine::Rng().Range(range.x, range.y); }

Vec2 GetRandomPointOnCircle(Vec2 center, float radius, float angle) {
    const float radians = angle * Engine::Deg2Rad;
    return center + Vec2(std::cos(radians), std::sin(radians)) * radius;
}

Vec3 RandomAround(Vec3 center, float minDist, float maxDist) {
    // Turning up about forward keeps the direction in the x-y plane. The angle is drawn before the
    // distance.
    const Vec3 direction =
        Engine::AngleAxis(Engine::Rng().Range(0.0f, 360.0f), Engine::Axis::Forward) * Engine::Axis::Up;
    return center + direction * Engine::Rng().Range(minDist, maxDist);
}

std::vector<Vec3> GenerateNonOverlappingPoints(int minPointsCount, Vec2 localBoundX, Vec2 localBoundZ,
                                               float minRaduis) {
    constexpr int Attempts = 100;
    std::vector<Vec3> points;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const float x = Engine::Rng().Range(localBoundX.x, localBoundX.y);
        const float z = Engine::Rng().Range(localBoundZ.x, localBoundZ.y);
        const Vec3 candidate{x, 0, z};
        bool isFree = true;
        // `minRaduis` acts as the radius of a disc around each point, so with 1 the centres must
        // be 2 apart; touching discs are allowed.
        for (const Vec3& point : points) isFree = isFree && glm::distance(point, candidate) >= 2 * minRaduis;
        if (isFree) points.push_back(candidate);
        // Expects a count of at least 1, since the first candidate is always accepted.
        if (static_cast<int>(points.size()) == minPointsCount) break;
    }
    return points;
}

}  // namespace CodeBase::RandomExtensions

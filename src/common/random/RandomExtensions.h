#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "common/Basics.h"
#include "common/random/IRandom.h"

/// Random choices, all drawn from the world's seeded generator.
namespace CodeBase::RandomExtensions {

namespace Detail {
template <class T>
float ProbabilityOf(const T& item) {
    if constexpr (requires { item->Probability(); }) {
        return item->Probability();
    } else {
        return item.Probability();
    }
}
/// Which item a weighted draw lands on, or -1 for an empty list.
int WeightedIndex(const std::vector<float>& weights);
}  // namespace Detail

/// Both ends included.
float GetRandom(Vec2 range);

/// Throws `std::out_of_range` for an empty list; a single item is returned without a draw.
template <class T>
const T& Random(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
    if (list.size() == 1) return list.front();
    return list[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(list.size())))];
}

/// A value-initialised T for an empty list.
template <class T>
T RandomOrDefault(const std::vector<T>& list) {
    return list.empty() ? T{} : Random(list);
}

/// Throws `std::out_of_range` for an empty list.
template <class T>
const T& RandomFrom(const std::vector<T>& from) {
    if (from.empty()) throw std::out_of_range("RandomFrom needs at least one entry");
    return from[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(from.size())))];
}

/// One item by weight; uniform when every weight is 0; a value-initialised T for an empty list.
template <class T>
T GetWeightedRandom(const std::vector<T>& items) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const T& item : items) weights.push_back(Detail::ProbabilityOf(item));
    const int index = Detail::WeightedIndex(weights);
    return index < 0 ? T{} : items[static_cast<std::size_t>(index)];
}

/// `numberToSelect` different items by weight, in the order drawn; all of them, in their order and without a
/// draw, when there are fewer.
template <class T>
std::vector<T> ReturnRandomNoRepeat(const std::vector<T>& items, int numberToSelect) {
    std::vector<T> left = items;
    if (static_cast<int>(left.size()) < numberToSelect) return left;
    std::vector<T> chosen;
    for (int i = 0; i < numberToSelect; ++i) {
        std::vector<float> weights;
        for (const T& item : left) weights.push_back(Detail::ProbabilityOf(item));
        const auto index = static_cast<std::ptrdiff_t>(Detail::WeightedIndex(weights));
        chosen.push_back(left[static_cast<std::size_t>(index)]);
        left.erase(left.begin() + index);
    }
    return chosen;
}

/// Several picks by weight without repeats; nothing for a count of 0 or less.
template <class T>
std::vector<T> GetWeightedRandom(const std::vector<T>& items, int numberToSelect) {
    if (numberToSelect <= 0) return {};
    return ReturnRandomNoRepeat(items, numberToSelect);
}

/// `angle` in degrees; no draw at all.
Vec2 GetRandomPointOnCircle(Vec2 center, float radius, float angle);
/// In the ring between the two distances, in the x-y plane.
Vec3 RandomAround(Vec3 center, float minDist, float maxDist);
/// Points (x, 0, z) at least twice `minRaduis` apart, from at most 100 tries; there may be fewer than asked.
std::vector<Vec3> GenerateNonOverlappingPoints(int minPointsCount, Vec2 localBoundX, Vec2 localBoundZ, float minRaduis);

}  // namespace CodeBase::RandomExtensions

#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

/// Operations on lists that the game uses in place of hand-written loops. Those that walk by index allocate nothing.
namespace CodeBase::ListExtensions {

/// Some point lies within `e` of `item` on both axes, the bound included. For plane points of floats or doubles.
template <class Point>
bool ContainsApproximate(const std::vector<Point>& list, const Point& item, decltype(Point{}.x) e = 0.001) {
    for (const Point& p : list) {
        if (std::abs(p.x - item.x) <= e && std::abs(p.y - item.y) <= e) return true;
    }
    return false;
}

/// Every item of `values` is in `source`, however often; true for no values.
template <class T>
bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
    return std::ranges::all_of(values,
                               [&](const T& value) { return std::ranges::find(source, value) != source.end(); });
}

/// `source` holds every item of `values` at least as often as `values` does. False when both are empty.
template <class T>
bool ContainsAllWithoutRepetition(const std::vector<T>& source, const std::vector<T>& values) {
    if (source.empty() && values.empty()) return false;
    if (source.size() < values.size()) return false;
    std::vector<T> left = source;
    for (const T& value : values) {
        const auto found = std::ranges::find(left, value);
        if (found == left.end()) return false;
        left.erase(found);
    }
    return true;
}

/// With `orderMatters`, the same items at the same indices; otherwise the same items as often in any order.
/// Two empty lists are equal either way.
template <class T>
bool IsListsEqual(const std::vector<T>& listA, const std::vector<T>& listB, bool orderMatters = false) {
    if (orderMatters) return listA == listB;
    if (listA.size() != listB.size()) return false;
    return listA.empty() || ContainsAllWithoutRepetition(listA, listB);
}

template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
        return item ? ItemText(*item) : std::string();
    } else if constexpr (Engine::NamedEnum<T>) {
        return Engine::NameOf(item);
    } else {
        return fmt::format("{}", item);
    }
}

/// "0: a, 1: b, " for the separator ", "; each item ends with a line break when there is no separator.
template <class T>
std::string ListToString(const std::vector<T>& list, std::string_view separator = {}) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += fmt::format("{}: ", i) + ItemText(list[i]);
        text += separator.empty() ? std::string_view("\n") : separator;
    }
    return text;
}

/// Fisher-Yates with the world's seeded generator, so that a seed gives one order.
template <class T>
void Shuffle(std::vector<T>& list, Engine::Random& random = Engine::Rng()) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        std::swap(list[i], list[random.Range(i, count)]);
    }
}

/// The item nearest to `target` by `position`, leaving out those that `skip` names; the earlier of two at one
/// distance. Nothing for an empty list or when every item is skipped.
template <class T, class PositionOf, class Skip = std::nullptr_t>
std::optional<T> GetClosest(const std::vector<T>& list, Engine::Vec3 target, const PositionOf& position,
                            const Skip& skip = nullptr) {
    std::optional<T> best;
    float bestDistance = 0;
    for (const T& item : list) {
        if constexpr (!std::is_null_pointer_v<Skip>) {
            if (skip && skip(item)) continue;
        }
        const Engine::Vec3 offset = position(item) - target;
        const float distance = glm::dot(offset, offset);
        if (!best || distance < bestDistance) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

/// The component whose object stands nearest to `target` in the world, or null.
template <class T>
T* GetClosest(const std::vector<T*>& list, Engine::Vec3 target) {
    return GetClosest(list, target, [](const T* item) { return item->Self().Position(); }).value_or(nullptr);
}

inline bool HasElement(std::size_t count, int index) { return index >= 0 && static_cast<std::size_t>(index) < count; }

template <class T>
bool HasElement(const std::vector<T>& list, int index) {
    return HasElement(list.size(), index);
}

/// Moves the matching items out of the list. The result holds them last first; the rest keep their order.
template <class T, class Match>
std::vector<T> TakeAll(std::vector<T>& list, const Match& match) {
    std::vector<T> taken;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!match(list[i])) continue;
        taken.push_back(std::move(list[i]));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return taken;
}

/// Moves the items that are a `Result` out of a list of pointers, last first.
template <class Result, class T>
std::vector<Result*> TakeAll(std::vector<T*>& list) {
    std::vector<Result*> taken;
    for (std::size_t i = list.size(); i-- > 0;) {
        Result* match = dynamic_cast<Result*>(list[i]);
        if (!match) continue;
        taken.push_back(match);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return taken;
}

template <class T, class Action>
void ForEach(std::vector<T>& list, const Action& action) {
    for (std::size_t i = 0; i < list.size(); ++i) action(list[i]);
}

/// The predicate takes an item, or an index and an item.
template <class T, class Predicate>
int CountAll(const std::vector<T>& list, const Predicate& predicate) {
    int count = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if constexpr (std::invocable<const Predicate&, int, const T&>) {
            count += predicate(static_cast<int>(i), list[i]) ? 1 : 0;
        } else {
            count += predicate(list[i]) ? 1 : 0;
        }
    }
    return count;
}

template <class T>
void Swap(std::vector<T>& list, int a, int b) {
    std::swap(list.at(a), list.at(b));
}

template <class T, class Predicate>
bool AnyCheap(const std::vector<T>& list, const Predicate& predicate) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (predicate(list[i])) return true;
    }
    return false;
}

/// The distinct items other than `item`, in the order in which they first appear.
template <class T>
std::vector<T> Except(const std::vector<T>& sequence, const T& item) {
    std::vector<T> result;
    for (const T& value : sequence) {
        if (!(value == item) && std::ranges::find(result, value) == result.end()) result.push_back(value);
    }
    return result;
}

template <class T>
std::vector<T> Yield(T item) {
    return {std::move(item)};
}

}  // namespace CodeBase::ListExtensions

#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace CodeBase {

/// Something that becomes available from a level on, such as a shop item or a new feature.
class ILevelItem {
public:
    virtual ~ILevelItem() = default;
    virtual int LevelNumber() const = 0;
};

/// Which level item comes next for a level, and how far the player has come toward it. Every list is ordered by
/// rising level number and is not empty; items are level items or pointers to them.
namespace LevelsItemsExtensions {

template <class T>
int LevelOf(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
        return item->LevelNumber();
    } else {
        return item.LevelNumber();
    }
}

/// True and the index of the first item available at `levelNumber` or later; false and the last index otherwise.
template <class T>
std::pair<bool, int> TryGetNextItemImpl(const std::vector<T>& items, int levelNumber) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (LevelOf(items[i]) >= levelNumber) return {true, static_cast<int>(i)};
    }
    return {false, static_cast<int>(items.size()) - 1};
}

/// The first item available at `levelNumber` or later, or null.
template <class T>
const T* TryGetNextItem(const std::vector<T>& items, int levelNumber) {
    const auto [isFound, index] = TryGetNextItemImpl(items, levelNumber);
    return isFound ? &items[index] : nullptr;
}

/// True and the item before the next one; false and the first item when the next is the first or there is none.
template <class T>
std::pair<bool, const T*> TryGetPreviousItem(const std::vector<T>& items, int levelNumber) {
    const auto [isFound, index] = TryGetNextItemImpl(items, levelNumber);
    if (isFound && index > 0) return {true, &items[index - 1]};
    return {false, items.empty() ? nullptr : &items.front()};
}

template <class T>
struct LevelProgress {
    bool IsFound = false;
    float From01 = 0;  ///< Before the level was played.
    float To01 = 0;    ///< Once it is completed.
    const T* NextItem = nullptr;
};

/// The share of the way from the previous item's level, or 0, to the next item's, before and after `levelNumber`.
template <class T>
LevelProgress<T> CalculatePercentFromTo(const std::vector<T>& items, int levelNumber) {
    const T* next = TryGetNextItem(items, levelNumber);
    if (!next) return {};
    const auto [hasPrevious, previous] = TryGetPreviousItem(items, levelNumber);
    const int from = hasPrevious ? LevelOf(*previous) : 0;
    const float span = static_cast<float>(LevelOf(*next) - from);
    const float before = static_cast<float>(levelNumber - 1 - from) / span;
    const float after = static_cast<float>(levelNumber - from) / span;
    return {true, std::clamp(before, 0.0f, 1.0f), std::clamp(after, 0.0f, 1.0f), next};
}

}  // namespace LevelsItemsExtensions
}  // namespace CodeBase

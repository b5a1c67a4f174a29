#pragma once

#include <climits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/Basics.h"

namespace CodeBase {

/// Hands out every number once, in random order, before any comes again, and never one twice in a row across
/// two rounds. It can be saved as a list of numbers.
class RandomNoRepeat {
public:
    /// Between the numbers still to come and those already handed out, in the saved form.
    static constexpr int Separator = INT_MAX;

    /// 0 .. itemsCount - 1; none for a count of 0 or less.
    explicit RandomNoRepeat(int itemsCount) { Constructor(itemsCount); }
    explicit RandomNoRepeat(const std::vector<int>& numbers) { ConstructorNumbers(numbers); }
    RandomNoRepeat(const std::optional<std::vector<int>>& loadedData, int fallbackItemsCount);
    RandomNoRepeat(const std::optional<std::vector<int>>& loadedData, const std::vector<int>& numbers);

    int Count() const { return static_cast<int>(_randomNumbers.size() + _cachedNumbers.size()); }
    /// Throws `std::out_of_range` when there are no numbers.
    int GetNext();
    std::vector<int> GetSaveData() const;
    /// Nothing for absent data.
    void LoadSaveData(const std::optional<std::vector<int>>& data);

private:
    void Constructor(int itemsCount);
    void ConstructorNumbers(std::vector<int> numbers);

    std::vector<int> _randomNumbers;  ///< Still to come in this round, taken from the end.
    std::vector<int> _cachedNumbers;  ///< Already handed out in this round.
};

/// Draws every element of `array` once, in random order, before a new round starts.
template <class T>
class UnrepeatableArray {
public:
    void FillIndices() {
        for (int i = 0; i < static_cast<int>(array.size()); ++i) indices.push_back(i);
    }

    /// An empty `array` is an error.
    int GetRandomIndex() {
        if (indices.empty()) FillIndices();
        if (indices.empty()) throw std::out_of_range("UnrepeatableArray has nothing to draw");
        const auto position = static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(indices.size())));
        const int index = indices[position];
        indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(position));
        return index;
    }

    const T& GetRandom() { return array[static_cast<std::size_t>(GetRandomIndex())]; }

    std::vector<T> array;
    std::vector<int> indices;  ///< Not yet drawn in this round.
};

}  // namespace CodeBase

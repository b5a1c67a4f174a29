/*
 * Deals numbers from two lists: one still to come, taken from its end, and one already handed out.
 * When the first is down to its final number, the second is shuffled back on top of it, so a new
 * round is ready before the call returns. An entry sits in just one of the two lists, which keeps
 * the count the same from draw to draw. Saving writes both lists in order, so a restored object
 * has the same numbers left in its round.
 */
#include "common/random/RandomNoRepeat.h"

#include <numeric>
#include <stdexcept>

namespace CodeBase {

namespace {

/// Moves every number of `from` onto the end of `to`, each time a randomly chosen one.
void MoveShuffled(std::vector<int>& from, std::vector<int>& to) {
    while (!from.empty()) {
        // The size is passed as the upper end, so the draw must exclude it to give a valid index.
        const auto index = static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(from.size())));
        to.push_back(from[index]);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace

RandomNoRepeat::RandomNoRepeat(const std::optional<std::vector<int>>& loadedData, int fallbackItemsCount) {
    // Loaded data wins even when it is an empty list: the fallback is then not used and there is
    // nothing to draw.
    if (loadedData) {
        LoadSaveData(loadedData);
    } else {
        Constructor(fallbackItemsCount);
    }
}

RandomNoRepeat::RandomNoRepeat(const std::optional<std::vector<int>>& loadedData, const std::vector<int>& numbers) {
    if (loadedData) {
        LoadSaveData(loadedData);
    } else {
        ConstructorNumbers(numbers);
    }
}

void RandomNoRepeat::Constructor(int itemsCount) {
    if (itemsCount <= 0) return;
    std::vector<int> numbers(static_cast<std::size_t>(itemsCount));
    std::iota(numbers.begin(), numbers.end(), 0);
    ConstructorNumbers(std::move(numbers));
}

// Taken by value because the shuffle empties its source; the caller's list stays whole.
void RandomNoRepeat::ConstructorNumbers(std::vector<int> numbers) { MoveShuffled(numbers, _randomNumbers); }

int RandomNoRepeat::GetNext() {
    if (_randomNumbers.empty()) MoveShuffled(_cachedNumbers, _randomNumbers);  // loaded data may end a round
    if (_randomNumbers.empty()) throw std::out_of_range("RandomNoRepeat has no numbers");
    const int next = _randomNumbers.back();
    _randomNumbers.pop_back();
    if (!_randomNumbers.empty()) {
        _cachedNumbers.push_back(next);
        return next;
    }
    // The last of a round goes to the bottom of the next, so it cannot come twice in a row.
    _randomNumbers.push_back(next);
    // With 5 left alone and 2 and 8 cached, the call returns 5 and leaves 5, 8, 2 or 5, 2, 8.
    MoveShuffled(_cachedNumbers, _randomNumbers);
    return next;
}

std::vector<int> RandomNoRepeat::GetSaveData() const {
    // With 4 and 7 to come and 2 handed out, the data is 4, 7, Separator, 2.
    std::vector<int> data = _randomNumbers;
    data.push_back(Separator);
    data.insert(data.end(), _cachedNumbers.begin(), _cachedNumbers.end());
    return data;
}

void RandomNoRepeat::LoadSaveData(const std::optional<std::vector<int>>& data) {
    if (!data) return;
    _randomNumbers.clear();
    _cachedNumbers.clear();
    bool isCached = false;
    for (const int number : *data) {
        if (number == Separator) {
            isCached = true;
        } else {
            (isCached ? _cachedNumbers : _randomNumbers).push_back(number);
        }
    }
}

}  // namespace CodeBase

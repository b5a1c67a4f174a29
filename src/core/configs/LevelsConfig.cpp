/*
 * Answers questions about a play list of levels: which entry a level number stands for, how far a
 * biome stretches around it, and how many competition levels lie up to it. Level numbers count
 * from 1 and the vector from 0, so lookups by number shift by one. The biome searches go through
 * `GetLevelCyclic` and `CyclicIndex`, which rely on the non-empty list and the range start that
 * `Validate` demands. The editing methods work on the list directly and clamp or check the
 * positions they are given.
 */
#include "core/configs/LevelsConfig.h"

#include <algorithm>
#include <limits>

namespace CodeBase {
namespace {

constexpr int BiomeSearchLimit = 1000;

/// Never negative, so that a number below 1 cannot index before the list.
int Wrap(int value, int count) {
    // In C++ the rest takes the sign of the left side: -1 % 5 is -1, and adding 5 turns it into 4,
    // the last index.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

}  // namespace

void LevelsConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(!_levels.empty(), "_levels", "must hold at least one level");
    source.Require(_firstRandomLevelNumber >= 1 && _firstRandomLevelNumber <= static_cast<int>(_levels.size()),
                   "_firstRandomLevelNumber", "must be a level number of the list, from 1");
}

const LevelConfig& LevelsConfig::GetLevelSafe(int number) const {
    // Numbers below 1 give the first entry and numbers past the end give the last, without
    // repeating.
    const int last = static_cast<int>(_levels.size()) - 1;
    return _levels[static_cast<std::size_t>(std::max(0, std::min(number - 1, last)))];
}

int LevelsConfig::CyclicIndex(int number) const {
    const int count = static_cast<int>(_levels.size());
    if (number <= count) return Wrap(number - 1, count);
    // With 10 levels and a first of 4, number 11 gives 3 + 0, so level 4 again; 17 gives index 9,
    // the last level, and 18 is back at index 3.
    const int first = _firstRandomLevelNumber;
    return (first - 1) + Wrap(number - count - 1, count - first + 1);
}

const LevelConfig& LevelsConfig::GetLevelCyclic(int number) const {
    return _levels[static_cast<std::size_t>(CyclicIndex(number))];
}

int LevelsConfig::GetLastBiomeLevel(int levelNumber) const {
    const eBiome biome = GetLevelCyclic(levelNumber).Biome;
    // The last level number there can be ends every run.
    const int limit = std::min(BiomeSearchLimit - 1, std::numeric_limits<int>::max() - levelNumber);
    for (int k = 1; k <= limit; ++k) {
        if (GetLevelCyclic(levelNumber + k).Biome != biome) return levelNumber + k - 1;
    }
    // No other biome turned up within the limit: in a list with a single biome, level 5 gives 5 +
    // 999 = 1004.
    return levelNumber + limit;
}

int LevelsConfig::GetFirstBiomeLevel(int levelNumber) const {
    const eBiome biome = GetLevelCyclic(levelNumber).Biome;
    for (int k = 1; k <= BiomeSearchLimit; ++k) {
        const int previous = levelNumber - k;
        // Stops before looking up a number below 2, so the backward search never wraps round to
        // the end of the list.
        if (previous < 2) return 1;
        if (GetLevelCyclic(previous).Biome != biome) return previous + 1;
    }
    return levelNumber - BiomeSearchLimit;
}

int LevelsConfig::GetCountLevelsInBiome(int levelNumber) const {
    return GetLastBiomeLevel(levelNumber) - GetFirstBiomeLevel(levelNumber) + 1;
}

Engine::AssetRef<Engine::Texture> LevelsConfig::GetBiomeIcon(eBiome biomeId) const {
    const auto found = std::ranges::find(_biomesIcons, biomeId, &BiomeSpritePair::Biome);
    return found == _biomesIcons.end() ? Engine::AssetRef<Engine::Texture>{} : found->Icon;
}

int LevelsConfig::GetCompetitionLevelsCountUntilLevel(int levelNumber) const {
    int count = 0;
    // Walks the list once and ignores the repeats, so a number past the end counts the whole list
    // and 0 counts nothing.
    for (std::size_t i = 0; i < _levels.size() && static_cast<int>(i) + 1 <= levelNumber; ++i) {
        if (_levels[i].LevelType == eLevelTypes::Competition) ++count;
    }
    return count;
}

void LevelsConfig::EditorMoveLevelsRange(int numberFrom, int numberTo, int toNumberInList) {
    if (_levels.empty()) return;
    const int count = static_cast<int>(_levels.size());
    const int from = std::clamp(std::min(numberFrom, numberTo), 1, count) - 1;
    const int to = std::clamp(std::max(numberFrom, numberTo), 1, count);
    // Copied before the erase, which would destroy the entries.
    const std::vector<LevelConfig> moved(_levels.begin() + from, _levels.begin() + to);
    _levels.erase(_levels.begin() + from, _levels.begin() + to);
    // Clamped against the shortened list, with one extra position for appending. Moving 2..4 of 10
    // levels to 5 gives the order 1, 5, 6, 7, 2, 3, 4, 8, 9, 10.
    const int at = std::clamp(toNumberInList, 1, static_cast<int>(_levels.size()) + 1) - 1;
    _levels.insert(_levels.begin() + at, moved.begin(), moved.end());
}

void LevelsConfig::EditorSwapTwoLevels(int firstNumber, int secondNumber) {
    if (_levels.empty()) return;
    const int last = static_cast<int>(_levels.size());
    std::swap(_levels[std::clamp(firstNumber, 1, last) - 1], _levels[std::clamp(secondNumber, 1, last) - 1]);
}

int LevelsConfig::EditorCountLevelsInBiome(eBiome biome) const {
    return static_cast<int>(std::ranges::count(_levels, biome, &LevelConfig::Biome));
}

int LevelsConfig::EditorCountBiomes() const {
    std::vector<eBiome> biomes;
    for (const LevelConfig& level : _levels) {
        if (std::ranges::find(biomes, level.Biome) == biomes.end()) biomes.push_back(level.Biome);
    }
    return static_cast<int>(biomes.size());
}

Engine::Color LevelsConfig::EditorLevelItemColor(int index, Engine::Color defaultColor) const {
    // Unlike the level numbers, `index` counts from 0.
    if (index < 0 || index >= static_cast<int>(_levels.size())) return defaultColor;
    const auto target = [&]() -> Engine::Color {
        switch (_levels[index].LevelType) {
            case eLevelTypes::Bonus: return {0.5f, 0.2f, 1, 1};
            case eLevelTypes::Boss: return {1, 0.2f, 0.2f, 1};
            case eLevelTypes::Secret: return {0.6f, 0.5f, 1, 1};
            case eLevelTypes::Hard: return {0.1f, 0.1f, 0.8f, 1};
            case eLevelTypes::Competition: return {1, 0.3f, 0.35f, 1};
            default: return defaultColor;
        }
    }();
    return defaultColor + (target - defaultColor) * 0.2f;
}

}  // namespace CodeBase

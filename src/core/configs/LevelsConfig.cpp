#include "core/configs/LevelsConfig.h"

#include <algorithm>

namespace CodeBase {
namespace {

constexpr int BiomeSearchLimit = 1000;

/// Never negative, so that a number below 1 cannot index before the list.
int Wrap(int value, int count) {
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
    const int last = static_cast<int>(_levels.size()) - 1;
    return _levels[static_cast<std::size_t>(std::max(0, std::min(number - 1, last)))];
}

int LevelsConfig::CyclicIndex(int number) const {
    const int count = static_cast<int>(_levels.size());
    if (number <= count) return Wrap(number - 1, count);
    const int first = _firstRandomLevelNumber;
    return (first - 1) + Wrap(number - count - 1, count - first + 1);
}

const LevelConfig& LevelsConfig::GetLevelCyclic(int number) const {
    return _levels[static_cast<std::size_t>(CyclicIndex(number))];
}

int LevelsConfig::GetLastBiomeLevel(int levelNumber) const {
    const eBiome biome = GetLevelCyclic(levelNumber).Biome;
    for (int k = 1; k < BiomeSearchLimit; ++k) {
        if (GetLevelCyclic(levelNumber + k).Biome != biome) return levelNumber + k - 1;
    }
    return levelNumber + BiomeSearchLimit - 1;
}

int LevelsConfig::GetFirstBiomeLevel(int levelNumber) const {
    const eBiome biome = GetLevelCyclic(levelNumber).Biome;
    for (int k = 1; k <= BiomeSearchLimit; ++k) {
        const int previous = levelNumber - k;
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
    for (std::size_t i = 0; i < _levels.size() && static_cast<int>(i) + 1 <= levelNumber; ++i) {
        if (_levels[i].LevelType == eLevelTypes::Competition) ++count;
    }
    return count;
}

}  // namespace CodeBase

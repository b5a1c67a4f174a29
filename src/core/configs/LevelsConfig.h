#pragma once

#include <vector>

#include "core/Levels.h"
#include "core/configs/Config.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace CodeBase {

/// One level of the list.
struct LevelConfig {
    static void Describe(Engine::Fields<LevelConfig>& fields) {
        fields("LevelAsset", &LevelConfig::LevelAsset)("LevelType", &LevelConfig::LevelType)("Biome",
                                                                                             &LevelConfig::Biome);
    }

    Engine::SceneRef LevelAsset;
    eLevelTypes LevelType = eLevelTypes::Normal;
    eBiome Biome = eBiome::Town;
};

struct BiomeSpritePair {
    static void Describe(Engine::Fields<BiomeSpritePair>& fields) {
        fields("Biome", &BiomeSpritePair::Biome)("Icon", &BiomeSpritePair::Icon);
    }

    eBiome Biome = eBiome::Town;
    Engine::AssetRef<Engine::Texture> Icon;
};

/// The levels in play order. Level numbers start at 1; after the last level the range from
/// `FirstRandomLevelNumber` to the end repeats.
class LevelsConfig final : public Config {
public:
    static void Describe(Engine::Fields<LevelsConfig>& fields) {
        fields("_firstRandomLevelNumber", &LevelsConfig::_firstRandomLevelNumber)("_levels", &LevelsConfig::_levels)(
            "_biomesIcons", &LevelsConfig::_biomesIcons);
    }
    /// The list is not empty and the repeating range starts inside it.
    void Validate(const Engine::JsonReader& source) const;

    int FirstRandomLevelNumber() const { return _firstRandomLevelNumber; }
    const std::vector<LevelConfig>& Levels() const { return _levels; }
    const std::vector<BiomeSpritePair>& BiomesIcons() const { return _biomesIcons; }

    /// The entry of the number clamped to the list.
    const LevelConfig& GetLevelSafe(int number) const;
    const LevelConfig& GetLevelCyclic(int number) const;
    /// The position, from 1, that `GetLevelCyclic` takes.
    int DebugGetCyclic(int number) const { return CyclicIndex(number) + 1; }

    /// The run of neighbouring level numbers that share the biome of `levelNumber`, looking at most 1000 levels
    /// each way. Level 1 always starts a run.
    int GetFirstBiomeLevel(int levelNumber) const;
    int GetLastBiomeLevel(int levelNumber) const;
    int GetCountLevelsInBiome(int levelNumber) const;

    /// Empty when the biome has no icon.
    Engine::AssetRef<Engine::Texture> GetBiomeIcon(eBiome biomeId) const;
    /// The competition levels among the first `levelNumber` entries.
    int GetCompetitionLevelsCountUntilLevel(int levelNumber) const;

    // Editing aids: level numbers count from 1 and are clamped to the list.
    /// Moves levels `numberFrom`..`numberTo` so that they start at position `toNumberInList` of what remains.
    void EditorMoveLevelsRange(int numberFrom, int numberTo, int toNumberInList);
    void EditorSwapTwoLevels(int firstNumber, int secondNumber);
    int EditorCountLevelsInBiome(eBiome biome) const;
    /// The number of different biomes in the list.
    int EditorCountBiomes() const;
    /// `defaultColor` moved a fifth of the way to the colour of the level's type.
    Engine::Color EditorLevelItemColor(int index, Engine::Color defaultColor) const;

private:
    int CyclicIndex(int number) const;

    int _firstRandomLevelNumber = 1;
    std::vector<LevelConfig> _levels;
    std::vector<BiomeSpritePair> _biomesIcons;
};

}  // namespace CodeBase

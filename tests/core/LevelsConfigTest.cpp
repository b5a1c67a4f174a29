/*
 * Checks how level numbers map onto a finite level list, how runs of one biome and competition
 * levels are counted, and how the editing aids rearrange the list. The fixture turns short strings
 * into JSON and reads them into a LevelsConfig, so a test states only biomes, types and the first
 * repeating level. Level numbers count from 1 and may run past the end of the list, where the
 * repeating range takes over.
 */
#include "core/configs/LevelsConfig.h"

#include <fmt/format.h>

#include <limits>

#include "ReadRecord.h"
#include "core/configs/GameConfigs.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using Testing::ReadRecord;

class LevelsConfigTest : public Testing::WorldTest {
protected:
    /// Levels named by their biomes and types, such as "Town" or "Docks:Competition".
    static std::shared_ptr<LevelsConfig> Levels(int first, std::vector<std::string> levels) {
        std::string list;
        for (const std::string& level : levels) {
            // With no colon, find gives npos, and substr(0, npos) below then takes the whole text
            // as the biome.
            const auto colon = level.find(':');
            const std::string type = colon == std::string::npos ? "Normal" : level.substr(colon + 1);
            list += fmt::format(R"({}{{"Biome": "{}", "LevelType": "{}"}})", list.empty() ? "" : ",",
                                level.substr(0, colon), type);
        }
        return ReadRecord<LevelsConfig>(
            fmt::format(R"({{"_firstRandomLevelNumber": {}, "_levels": [{}]}})", first, list));
    }

    static std::shared_ptr<LevelsConfig> TenLevels(int first) {
        return Levels(first, std::vector<std::string>(10, "Town"));
    }
};

TEST_F(LevelsConfigTest, AfterTheLastLevelTheRepeatingRangePlaysOverAndOver) {
    const auto levels = TenLevels(4);
    // The repeating range is 4 to 10, seven levels long. Number 17 is six past 11, so it lands on
    // 4 + 6 = 10, and 18 and 25 are whole rounds past 11 and land on 4 again.
    const std::pair<int, int> expected[] = {{1, 1}, {10, 10}, {11, 4}, {17, 10}, {18, 4}, {25, 4}};
    for (const auto [number, position] : expected) EXPECT_EQ(levels->DebugGetCyclic(number), position) << number;

    const auto whole = TenLevels(1);
    EXPECT_EQ(whole->DebugGetCyclic(11), 1);
    EXPECT_EQ(whole->DebugGetCyclic(20), 10);
    // Comparing addresses shows that the result refers to the list's own element, with numbers
    // outside the list held to its ends.
    EXPECT_EQ(&levels->GetLevelSafe(0), &levels->Levels().front());
    EXPECT_EQ(&levels->GetLevelSafe(99), &levels->Levels().back());
    EXPECT_EQ(levels->DebugGetCyclic(0), 10) << "a number below 1 never indexes before the list";
}

TEST_F(LevelsConfigTest, ABiomeRunSpansItsNeighbouringLevelsAndLevelOneAlwaysStartsOne) {
    const auto levels = Levels(4, {"Docks", "Town", "Town", "Office", "Office", "Office"});
    // The walk back from level 2 stops at 1 without looking at its biome, so Docks is taken into
    // the Town run.
    EXPECT_EQ(levels->GetFirstBiomeLevel(2), 1) << "level 1 is not compared";
    EXPECT_EQ(levels->GetLastBiomeLevel(2), 3);
    EXPECT_EQ(levels->GetFirstBiomeLevel(5), 4);
    // Levels 4 to 6 repeat and are all Office, so no other biome ever ends the run; the search
    // gives up after 999 further levels.
    EXPECT_EQ(levels->GetLastBiomeLevel(5), 5 + 999) << "the repeating range is all Office";
    // The run around level 3 goes from 1 to 3, with level 1 included by the rule above.
    EXPECT_EQ(levels->GetCountLevelsInBiome(3), 3);
    const int last = std::numeric_limits<int>::max();
    // Going 999 levels on from here would overflow int, so the search has to stop at the largest
    // number.
    EXPECT_EQ(levels->GetLastBiomeLevel(last - 10), last) << "the last level number there can be ends the run";
    EXPECT_EQ(levels->GetLastBiomeLevel(last), last);
}

TEST_F(LevelsConfigTest, CompetitionLevelsAreCountedUpToALevelAndTheirPrizesRepeat) {
    const auto levels = Levels(1, {"Town", "Town:Competition", "Town", "Town:Competition"});
    EXPECT_EQ(levels->GetCompetitionLevelsCountUntilLevel(1), 0);
    // The given level itself counts: level 2 is a competition. At 100 the count is still 2, since
    // only listed levels count and not their repeats.
    EXPECT_EQ(levels->GetCompetitionLevelsCountUntilLevel(2), 1);
    EXPECT_EQ(levels->GetCompetitionLevelsCountUntilLevel(100), 2);

    const auto competition = ReadRecord<CompetitionConfig>(
        R"({"CompetitionLevelsConfigs": [{"PrizeGems": 1}, {"PrizeGems": 2}, {"PrizeGems": 3}]})");
    // Three prizes repeat by (number - 1) % 3, so 1, 4 and 7 give the first and 6 gives the third.
    for (const int number : {1, 4, 7}) EXPECT_EQ(competition->GetLevelCyclic(number).PrizeGems, 1) << number;
    EXPECT_EQ(competition->GetLevelCyclic(6).PrizeGems, 3);
}

TEST_F(LevelsConfigTest, DebugModeIsOnlyEverOnInADevelopmentBuild) {
    const auto general = ReadRecord<GeneralConfig>(R"({"_debugMode": true})");
#ifdef NDEBUG
    // With NDEBUG defined the setting in the record has no effect, so a release build cannot be
    // switched to debug mode by data.
    EXPECT_FALSE(general->DebugMode());
#else
    EXPECT_TRUE(general->DebugMode());
#endif
    EXPECT_FALSE(ReadRecord<GeneralConfig>("{}")->DebugMode());
}

}  // namespace
}  // namespace CodeBase

namespace CodeBase {
namespace {

std::vector<CodeBase::eBiome> BiomesOf(const CodeBase::LevelsConfig& config) {
    std::vector<CodeBase::eBiome> biomes;
    for (const CodeBase::LevelConfig& level : config.Levels()) biomes.push_back(level.Biome);
    return biomes;
}

TEST_F(LevelsConfigTest, TheEditingAidsMoveSwapAndCountLevels) {
    using enum CodeBase::eBiome;
    const auto config = Levels(1, {"Town", "Beach", "Beach:Bonus", "Docks", "Town:Competition"});
    EXPECT_EQ(config->EditorCountBiomes(), 3);
    EXPECT_EQ(config->EditorCountLevelsInBiome(Beach), 2);

    // Positions count from 1. Taking out levels 2 and 3 leaves Town, Docks, Town, and the pair
    // goes back in starting at position 3.
    config->EditorMoveLevelsRange(2, 3, 3);  // Beach, Beach after Town and Docks.
    EXPECT_EQ(BiomesOf(*config), (std::vector{Town, Docks, Beach, Beach, Town}));
    // Both ends are Town, so the biomes read the same afterwards; what trades places is the
    // Competition type, now on the first level.
    config->EditorSwapTwoLevels(1, 99);  // Clamped to the last.
    EXPECT_EQ(BiomesOf(*config), (std::vector{Town, Docks, Beach, Beach, Town}));
    config->EditorSwapTwoLevels(2, 3);
    EXPECT_EQ(BiomesOf(*config), (std::vector{Town, Beach, Docks, Beach, Town}));

    const Engine::Color white = Engine::Color::White();
    EXPECT_EQ(config->EditorLevelItemColor(1, white), white);  // Normal keeps the default.
    // The colour aid takes an index from 0, unlike the moves and swaps. After them index 3 holds
    // the Beach level of type Bonus, and index 1 a Normal one.
    const Engine::Color bonus = config->EditorLevelItemColor(3, white);
    EXPECT_FLOAT_EQ(bonus.R, 0.9f);
    EXPECT_FLOAT_EQ(bonus.G, 0.84f);
}

}  // namespace
}  // namespace CodeBase

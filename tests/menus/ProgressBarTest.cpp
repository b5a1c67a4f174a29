/*
 * Checks the progress bar in two uses: a biome bar that takes its slots from the level list, and a
 * checkpoint bar built and filled by hand through GameProgressBarFacade. For a biome bar,
 * UseLevels installs the list first, then SpawnBiomeBar sets the current level and spawns the
 * canvas that depends on both. Results are read back from marker positions, from the markers'
 * child objects and from the fill.
 */
#include "../core/ReadRecord.h"
#include "MenusFixture.h"
#include "core/configs/LevelsConfig.h"
#include "engine/canvas/Image.h"
#include "menus/progress/CheckpointBarUpdater.h"
#include "menus/progress/CheckpointMarkerActivator.h"
#include "menus/progress/GameProgressBar.h"
#include "menus/progress/Marker.h"

namespace CodeBase {
namespace {

class ProgressBarTest : public Testing::GameWindowsTest {
protected:
    /// A list of numbered levels: "Beach" or "Beach:Bonus", with the repeating range from `first`.
    void UseLevels(int first, const std::vector<std::string>& levels) {
        // Whatever follows the colon goes into the JSON as it stands, so it must bring its own
        // quotes or brackets. Beach:"Bonus" gives a single type and Beach:["Boss", "Competition"]
        // gives an array, while a bare Beach gets "Normal".
        std::string list;
        for (const std::string& level : levels) {
            const auto colon = level.find(':');
            list +=
                fmt::format(R"({}{{"Biome": "{}", "LevelType": {}}})", list.empty() ? "" : ",", level.substr(0, colon),
                            colon == std::string::npos ? "\"Normal\"" : level.substr(colon + 1));
        }
        UseConfig(Testing::ReadRecord<LevelsConfig>(
            fmt::format(R"({{"_firstRandomLevelNumber": {}, "_levels": [{}]}})", first, list)));
    }

    /// The biome bar as the HUD has it, at the default slot width.
    Engine::Object& SpawnBiomeBar(int level) {
        // The level has to be in place before the canvas is spawned, since the bar picks its biome
        // and its fill from it.
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        Engine::Object& bar =
            *SpawnCanvas(
                 R"({"template": "ui/progress/ProgressBar", "components": {"GameProgressBarLevelsUpdater": {}}})")
                 .Children()[0];
        Step(2);
        return bar;
    }

    // In a biome bar index 0 is the start marker, so the n-th level of the biome is at index n and
    // the end marker comes last. The pointers are good only while the bar lives.
    static std::vector<Marker*> Markers(Engine::Object& bar) {
        return bar.FindObject("Markers")->FindAllInChildren<Marker>();
    }
};

TEST_F(ProgressBarTest, TheBiomeBarHasASlotForEachLevelByTypeBetweenTheBiomesAndFillsToTheCurrentOne) {
    // Level 1 always joins the run of level 2, so the beach starts at level 3.
    UseLevels(1, {"Town", "Town", "Beach", "Beach:\"Bonus\"", "Beach:\"Secret\"", "Beach:\"Competition\"",
                  "Beach:[\"Boss\", \"Competition\"]", "Town"});
    // The beach covers levels 3 to 7. Five levels plus the start and end markers make seven slots,
    // each 20 wide, hence a width of 140.
    Engine::Object& bar = SpawnBiomeBar(5);
    EXPECT_FLOAT_EQ(bar.Get<Engine::CanvasRect>().Width(), 20 * 7);

    const std::vector<Marker*> markers = Markers(bar);
    std::vector<std::string> templates;
    for (Marker* marker : markers) templates.push_back(marker->Self().Name());
    EXPECT_THAT(templates,
                testing::ElementsAre("BiomeStartMarker", "LevelMarker", "BonusLevelMarker", "SecretLevelMarker",
                                     "CompetitionLevelMarker", "LevelMarker", "BiomeEndMarker"))
        << "a level of two types takes the plain marker";
    // The inner markers are spread between two small margins, while the end markers sit at exactly
    // 0 and 1. With a margin of about 0.0007, slot 1 lands near 0.1671 and slot 3 at 0.5.
    const float margin = 0.1f / 140;
    EXPECT_FLOAT_EQ(markers.front()->Position(), 0);
    EXPECT_FLOAT_EQ(markers.back()->Position(), 1);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_NEAR(markers[slot]->Position(), margin + (1 - 2 * margin) * slot / 6.0f, 1e-5f) << slot;
    }
    EXPECT_FLOAT_EQ(bar.Get<GameProgressBarFiller>().GetFill(), markers[3]->Position()) << "level 5 is third of five";
    // The marker is placed by its anchor, a fraction of the parent's width, so its position on the
    // bar needs no conversion to pixels.
    EXPECT_EQ(markers[3]->Self().Get<Engine::CanvasRect>().AnchorMin().x, markers[3]->Position());
}

TEST_F(ProgressBarTest, ABiomeThatNeverEndsShowsTheStretchOfTheLevelListThatHoldsTheCurrentLevel) {
    UseLevels(2, {"Beach", "Beach", "Beach"});
    // The expected place is (level - 1) % 3 + 1 for a list of three: level 5 gives 4 % 3 + 1 = 2,
    // and level 700 gives 699 % 3 + 1 = 1. The five markers are the three levels and the two ends.
    for (const auto& [level, place] : {std::pair{1, 1}, std::pair{3, 3}, std::pair{5, 2}, std::pair{700, 1}}) {
        Engine::Object& bar = SpawnBiomeBar(level);
        const std::vector<Marker*> markers = Markers(bar);
        EXPECT_EQ(markers.size(), 5u) << level;
        EXPECT_FLOAT_EQ(bar.Get<GameProgressBarFiller>().GetFill(), markers[place]->Position()) << level;
        // Destroys the whole canvas and not just the bar, so that the next level starts with a
        // fresh one.
        bar.Root().Destroy();
        Step();
    }
}

TEST_F(ProgressBarTest, EachLevelMarkerShowsAsPassedCurrentOrAheadAndALoneLevelIsCurrent) {
    const auto looks = [this](int level) {
        std::vector<std::string> shown;
        for (Marker* marker : Markers(SpawnBiomeBar(level))) {
            Object& at = marker->Self();
            // The markers at the ends of the biome have no arrow, which is how they are left out
            // of the result.
            if (!at.FindObject("Arrow")) continue;
            const bool arrow = at.FindObject("Arrow")->IsActiveSelf(), glow = at.FindObject("Glow")->IsActiveSelf();
            const bool outline = at.FindObject("Outline")->IsActiveSelf();
            // The order of the tests matters: "current" needs all three parts, so it is tried
            // before the outline alone. An arrow or glow without an outline gives "?", which
            // matches no expected look and so fails the test.
            shown.push_back(arrow && glow && outline ? "current" : outline ? "passed" : arrow || glow ? "?" : "ahead");
        }
        return shown;
    };
    // Towns fill levels 1 to 10 and the beach 11 to 16, so level 13 is the third of six. Level 17
    // is a town again, and 18 is the docks, a biome one level long.
    std::vector<std::string> levels(10, "Town");
    levels.insert(levels.end(), 6, "Beach");
    levels.insert(levels.end(), {"Town", "Docks", "Town"});
    UseLevels(1, levels);
    EXPECT_THAT(looks(13), testing::ElementsAre("passed", "passed", "current", "ahead", "ahead", "ahead"));
    EXPECT_THAT(looks(18), testing::ElementsAre("current"));
}

TEST_F(ProgressBarTest, AMarkerWithoutATemplateIsNamedAndNothingIsBuilt) {
    UseLevels(1, {"Beach"});
    Engine::Object& bar = SpawnBiomeBar(1);
    try {
        bar.Get<GameProgressBarFacade>().Build({MarkerInfo(0), MarkerInfo(9)});
        // Reached only when Build returns normally. An exception of another type is not caught
        // here and fails the test as well.
        ADD_FAILURE() << "built";
    } catch (const Engine::Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("id 9"));
    }
}

TEST_F(ProgressBarTest, CheckpointsSpreadFromFirstToLastAndALoneOneSitsAtTheStart) {
    const auto positions = [](const std::vector<float>& at) {
        std::vector<float> result;
        for (const MarkerInfo& info : CheckpointBarUpdater::Markers(at)) result.push_back(info.Position01.value());
        return result;
    };
    // Positions are shares of the span from first to last: 6 is 10 of the 20 units between -4 and
    // 16, hence 0.5.
    EXPECT_THAT(positions({-4, 6, 16}), testing::ElementsAre(0, 0.5f, 1));
    EXPECT_THAT(positions({7}), testing::ElementsAre(0));
    // Two equal checkpoints leave a span of zero, which cannot be divided by, so both are expected
    // at the start.
    EXPECT_THAT(positions({7, 7}), testing::ElementsAre(0, 0));
    EXPECT_TRUE(positions({}).empty());
}

TEST_F(ProgressBarTest, AFlagStandsOnceTheFillReachesItsCheckpointAndLiesFlatBefore) {
    Engine::Object& bar =
        *SpawnCanvas(R"({"template": "ui/progress/ProgressBar", "with": {"config": "UISprintProgressBar"}})")
             .Children()[0];
    auto& facade = bar.Get<GameProgressBarFacade>();
    // The markers carry explicit positions here, so no level list is needed. A fill of 0.6 passes
    // those at 0 and 0.5 but not the one at 1.
    facade.BuildAndShow({MarkerInfo(0, 0), MarkerInfo(0, 0.5f), MarkerInfo(0, 1)});
    facade.Fill(0.6f);
    Step();
    // Reads the flag's vertical scale, where 1 is standing and 0 is flat. The markers are looked
    // up anew on each call.
    const auto flag = [&](int index) {
        return Markers(bar)[static_cast<std::size_t>(index)]->Self().FindObject("Flag")->LocalScale().y;
    };
    EXPECT_EQ(flag(0), 1);
    EXPECT_EQ(flag(1), 1);
    EXPECT_EQ(flag(2), 0) << "at once, on its first look";

    // A fill beyond the end still has to reach the checkpoint at 1. Three steps catch its flag
    // partway up, and the wait that follows lets it finish.
    facade.Fill(1.4f);
    Step(3);
    EXPECT_GT(flag(2), 0);
    EXPECT_LT(flag(2), 1) << "it rises";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(flag(2), 1);
    EXPECT_EQ(bar.FindObject("Fill")->Get<Engine::Image>().FillAmount, 1) << "past the end the bar stays full";

    // The fill can also go back: 0.2 is below the checkpoint at 0.5, so that flag has to lie down
    // again.
    facade.Fill(0.2f);
    Wait(0.3f);
    EXPECT_NEAR(flag(1), 0, 1e-5f);
    EXPECT_FALSE(Markers(bar)[1]->Self().Get<CheckpointMarkerActivator>().IsActive());
}

}  // namespace
}  // namespace CodeBase

/*
 * Drives the states around the start of a run by hand and checks what they ask for. A test picks
 * the current level with StartRecords, builds a state over the fixture's services and enters it;
 * since the test never enters the machine itself, machine.Entered holds just the transitions the
 * state asked for. The journal collects calls to the curtain, windows, analytics and bots in
 * order, so one ElementsAre checks both content and sequence. Presses are made by raising the
 * input's OnPointerDown.
 */
#include "app/states/PlayStates.h"

#include "FlowFixture.h"

namespace CodeBase::Flow {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PlayStatesTest : public FlowTest {
protected:
    PlayStatesTest() {
        // The third level is the Competition one, which is why the competition test starts its
        // records at 3.
        Configure("Levels.config.json", R"({"type": "LevelsConfig", "_firstRandomLevelNumber": 1, "_levels": [
            {"LevelAsset": null, "LevelType": "Normal", "Biome": "Beach"},
            {"LevelAsset": null, "LevelType": "Normal", "Biome": "Beach"},
            {"LevelAsset": null, "LevelType": "Competition", "Biome": "Beach"}], "_biomesIcons": []})");
        Configure("Competition.config.json", R"({"type": "CompetitionConfig",
            "CompetitionLevelsConfigs": [{"PrizeGems": 150, "PrizeDiamonds": 3}], "DebugBot": true})");
    }

    WaitingToPlayState Waiting() { return {machine, ui, curtain, input, runtime, Configs(), persistent, characters}; }

    Input input;
};

TEST_F(PlayStatesTest, TheBeachsFirstLevelPlaysAtOnceWithoutTheMainMenu) {
    StartRecords(1);
    WaitingToPlayState waiting = Waiting();
    waiting.Enter();
    EXPECT_THAT(machine.Entered, ElementsAre("PlayingState"));
    EXPECT_THAT(journal, ElementsAre("hide"));
    // The level started inside Enter, so a listener left here would let a later press start it
    // again.
    EXPECT_FALSE(input.OnPointerDown.HasSubscribers());
}

TEST_F(PlayStatesTest, APressOverTheUIInTheShopOrInATutorialIsIgnoredAndTheNextOneStarts) {
    StartRecords(2);
    WaitingToPlayState waiting = Waiting();
    waiting.Enter();
    EXPECT_THAT(journal, ElementsAre("hide", "open MainMenu"));

    input.IsOverUI = true;
    // Each of the three presses has one blocking condition, with the other two cleared, so a
    // missing check would show up as an entry.
    input.OnPointerDown();
    input.IsOverUI = false;
    ui.OpenKey = eUIWindows::ShopSkins;
    input.OnPointerDown();
    ui.OpenKey = eUIWindows::None;
    Run().IsLengthUpgradeTutorialActive.SetValue(true);
    input.OnPointerDown();
    EXPECT_TRUE(machine.Entered.empty());

    Run().IsLengthUpgradeTutorialActive.SetValue(false);
    input.OnPointerDown();
    // The second press must add nothing: the list still has a single PlayingState.
    input.OnPointerDown();
    EXPECT_THAT(machine.Entered, ElementsAre("PlayingState"));
}

TEST_F(PlayStatesTest, ACompetitionSetsItsPrizeFirstAndMakesTheOpponentOnlyOnceFound) {
    StartRecords(3);
    WaitingToPlayState waiting = Waiting();
    waiting.Enter();
    EXPECT_TRUE(Run().IsCompetitionModeFindingPlayer);
    EXPECT_EQ(Run().GemsCollectedPerRun.Value(), 150);
    EXPECT_EQ(Run().DiamondsCollectedPerRun.Value(), 3);
    EXPECT_THAT(journal, testing::Not(Contains("bot Karen at 6")));

    input.OnPointerDown();
    EXPECT_THAT(journal, Contains("bot Karen at 6"));
    EXPECT_THAT(machine.Entered, ElementsAre("PlayingState"));
    waiting.Exit();
    EXPECT_FALSE(Run().IsCompetitionModeFindingPlayer);
}

TEST_F(PlayStatesTest, EveryRunCountsOneSavedAttempt) {
    StartRecords(2);
    PlayingState playing(machine, persistent, analytics, ui);
    playing.Enter();
    playing.Enter();
    EXPECT_THAT(journal, ElementsAre("open HUD", "LevelStart 2 0", "open HUD", "LevelStart 2 0"));
    // Parsed from the saved text and not from memory, so this fails if the count grows without
    // being saved.
    const auto saved = ISaveLoadService::ReadRecord<AnalyticsData>(saves.Texts.at("AnalyticsData"), "saved");
    EXPECT_EQ(saved->AttemptsCount.Value(), 2);
}

}  // namespace
}  // namespace CodeBase::Flow

/*
 * Checks the states that end a level, won or lost, and the reset that follows them. The end states
 * are entered, given time to open their window and then left, with the records, analytics and
 * saved text compared on the way. The reset is driven through the curtain: its callback is held by
 * the fake, so the tests can look at the run before and after it is cleared.
 */
#include "FlowFixture.h"
#include "app/AppComponents.h"
#include "app/services/RoutineRunner.h"
#include "app/states/LevelEndStates.h"
#include "app/states/ResetState.h"

namespace CodeBase::Flow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LevelEndStatesTest : public FlowTest {
protected:
    // All expectations on level numbers below start from level 5.
    LevelEndStatesTest() { StartRecords(5); }

    CompletedGameState Completed() {
        return {machine, ui, sounds, Configs(), vibrations, persistent, runtime, analytics, rateUs, effects};
    }
    FailedGameState Failed() {
        return {machine, ui, sounds, Configs(), vibrations, persistent, runtime, analytics, effects};
    }
};

TEST_F(LevelEndStatesTest, CompletingOpensTheWindowAfterTheDelayAndLeavingAdvancesTheLevel) {
    CompletedGameState completed = Completed();
    // Has to be set before the state is left, because this figure ends the "LevelWin 5 40" line.
    Run().LastGemsFinalReward = 40;
    completed.Enter();
    // The attempt and the mission progress are recorded on entry, ahead of the delayed window.
    EXPECT_EQ(Run().LastLevelAttemptData.LevelNumber, 5);
    EXPECT_FALSE(Run().LastLevelAttemptData.IsFailed);
    EXPECT_EQ(Progress().MissionsProgress.AccessMissionProgress(eMissions::CompleteLevels).Value(), 1);
    world.FrameClock().SetTimeScale(0);  // real time, so a paused game still opens its window
    Wait(1.4f);
    EXPECT_THAT(journal, Not(Contains("open Completed")));
    EXPECT_THAT(journal, Contains("effect ConfettiBlast"));
    // The two waits add up to 1.6 seconds, so the window must open after 1.4 and no later than
    // 1.6.
    Wait(0.2f);
    EXPECT_THAT(journal, Contains("open Completed"));

    completed.Exit();
    // Analytics gets the level that was played, 5, although the record has moved on to 6 by the
    // end of Exit.
    EXPECT_EQ(journal.back(), "LevelWin 5 40");
    EXPECT_EQ(Progress().CurrentLevelNumber.Value(), 6);
    EXPECT_EQ(Run().PlayInterstitialAtLoadLevelStateCounter, 1);
    // Parsed from the stored text, so it shows that the advance was saved and not merely made in
    // memory.
    const auto saved = ISaveLoadService::ReadRecord<PlayerProgress>(saves.Texts.at("PlayerProgress"), "saved");
    EXPECT_EQ(saved->CurrentLevelNumber.Value(), 6);
}

TEST_F(LevelEndStatesTest, FailingKeepsTheLevelAndReportsTheFailure) {
    FailedGameState failed = Failed();
    failed.Enter();
    EXPECT_TRUE(Run().LastLevelAttemptData.IsFailed);
    Wait(1.6f);
    EXPECT_THAT(journal, Contains("open Failed"));
    failed.Exit();
    // No reward was set in this test, hence the 0 at the end.
    EXPECT_EQ(journal.back(), "LevelFail 5 0");
    EXPECT_EQ(Progress().CurrentLevelNumber.Value(), 5);
    EXPECT_EQ(Run().PlayInterstitialAtLoadLevelStateCounter, 1);
}

TEST_F(LevelEndStatesTest, ADebugEndOpensAtOnceOnlyOnceAndALeftStateOpensNothing) {
    CompletedGameState completed = Completed();
    FailedGameState failed = Failed();
    for (IGameState* state : std::initializer_list<IGameState*>{&completed, &failed}) {
        journal.clear();
        Run().DebugLevelsSwitchTrigger = true;
        state->Enter();
        // Matches the beginning of the line only, since the two states open different windows.
        EXPECT_TRUE(std::ranges::any_of(journal, [](const std::string& line) { return line.starts_with("open"); }));
        EXPECT_FALSE(Run().DebugLevelsSwitchTrigger);
        state->Exit();

        journal.clear();
        // The trigger was used up by the first entry, so this one goes through the normal delay.
        state->Enter();
        Wait(1);
        state->Exit();
        // Leaving after 1 second comes before the window is due. Two more seconds go well past the
        // delay, so a timer that survived Exit would show up here.
        Wait(2);
        EXPECT_FALSE(std::ranges::any_of(journal, [](const std::string& line) { return line.starts_with("open"); }));
    }
}

class ResetStateTest : public FlowTest {
protected:
    ResetStateTest() {
        StartRecords(5);
        // The component types must be known to the world before the JSON that names RoutineRunner
        // is spawned.
        RegisterAppComponents(world.Types());
        runner = &Spawn(R"({"components": {"RoutineRunner": {}}})").Get<RoutineRunner>();
    }

    ResetState Reset() { return {machine, Configs(), curtain, ui, runtime, persistent, ads, *runner}; }

    RoutineRunner* runner = nullptr;
};

TEST_F(ResetStateTest, ClearsTheWholeRunUnderTheCurtainThenLoadsTheLevel) {
    // The last popup level survives only when it equals the current level: with level 5, a stored
    // 5 stays 5 and a stored 4 becomes 0.
    for (const auto [lastPopupLevel, kept] : {std::pair{5, 5}, std::pair{4, 0}}) {
        machine.Entered.clear();
        Run().GemsCollectedPerRun.SetValue(30);
        Run().DiamondsCollectedPerRun.SetValue(2);
        Run().IsRVPlusLengthActive.SetValue(true);
        Run().RVPlusLengthLastPopupLevel.SetValue(lastPopupLevel);
        Run().LastLevelAttemptData = {5, true};
        Run().LastGemsFinalReward = 30;
        ResetState reset = Reset();
        reset.Enter();
        // Entering alone clears nothing; the values go when the curtain reports that it is shown.
        EXPECT_EQ(Run().GemsCollectedPerRun.Value(), 30);
        ASSERT_TRUE(curtain.Shown);
        // Empties the slot before running the callback, so the check in the next round can pass
        // only if the curtain was asked again.
        std::exchange(curtain.Shown, {})();
        EXPECT_EQ(journal.back(), "close menu");
        EXPECT_EQ(Run().GemsCollectedPerRun.Value(), 0);
        EXPECT_EQ(Run().DiamondsCollectedPerRun.Value(), 0);
        EXPECT_FALSE(Run().IsRVPlusLengthActive.Value());
        EXPECT_EQ(Run().RVPlusLengthLastPopupLevel.Value(), kept);
        EXPECT_EQ(Run().LastLevelAttemptData.LevelNumber, 0);
        EXPECT_EQ(Run().LastGemsFinalReward, 0);
        Wait(0.15f);
        EXPECT_TRUE(machine.Entered.empty());
        // Brings the total to 0.25 seconds, so the next state must be entered between 0.15 and
        // 0.25 seconds after the curtain is shown.
        Wait(0.1f);
        EXPECT_THAT(machine.Entered, ElementsAre("LoadLevelState"));
    }
    EXPECT_THAT(journal, Not(Contains("interstitial")));
}

TEST_F(ResetStateTest, AsksForAnOwedInterstitialOnceBeforeTheLastAttemptIsCleared) {
    Run().PlayInterstitialAtLoadLevelStateCounter = 1;
    Run().LastLevelAttemptData = {5, true};
    ResetState reset = Reset();
    reset.Enter();
    // The level in the line is still 5, which shows that the request was made before the attempt
    // was cleared.
    EXPECT_THAT(journal, ElementsAre("interstitial after level 5", "show then"));
    EXPECT_EQ(Run().PlayInterstitialAtLoadLevelStateCounter, 0);
    reset.Exit();
    // The counter is 0 by now, so the second entry must not add another request.
    reset.Enter();
    EXPECT_EQ(std::ranges::count(journal, "interstitial after level 5"), 1);
}

}  // namespace
}  // namespace CodeBase::Flow

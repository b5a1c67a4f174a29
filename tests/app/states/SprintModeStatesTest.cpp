/*
 * Follows a sprint from loading through waiting and playing to its completion, with a journal of
 * the calls each state makes. The load state first asks the curtain to cover the screen, and only
 * the curtain's callback starts the scene load, after which the props and the player are made and
 * the waiting state is entered. The tests hold that callback and run it themselves, so they choose
 * when the screen is covered and can leave or enter the state again at awkward moments. Step then
 * lets the pending load move on.
 */
#include "app/states/SprintModeStates.h"

#include "FlowFixture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "world/WorldComponents.h"

namespace CodeBase::Flow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SprintModeStatesTest : public FlowTest {
protected:
    SprintModeStatesTest() {
        RegisterWorldComponents(world.Types());
        // Dash has what a course needs, a tagged checkpoints object and a main camera. Bare has
        // neither and serves the failing load.
        AddAsset("scenes/Dash.scene.json", R"({"children": [
            {"name": "Checkpoints", "tag": "CheckpointsParent", "components": {"CheckpointsRegistry": {}}},
            {"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}}]})");
        AddAsset("scenes/Bare.scene.json", R"({"children": [{"name": "Sand"}]})");
        Configure("SprintMode.config.json", R"({"type": "SprintModeConfig", "MainLevel": "Dash"})");
        StartRecords(4);
        // The saved checkpoint turns up again in the journal as "player at 3".
        Progress().CurrentCheckpointNumber.SetValue(3);
    }

    SprintModeLoadState Load() {
        return {machine, persistent, Configs(), curtain, props, characters, ui, registry, popups};
    }
    /// Lets the curtain finish covering the screen, running what the state asked of it.
    void CurtainCovers() {
        ASSERT_TRUE(curtain.Shown);
        // The callback is taken out before it runs, so one request can't be answered twice, and a
        // new request made while it runs isn't wiped out afterwards.
        std::exchange(curtain.Shown, {})();
    }

    Input input;
};

TEST_F(SprintModeStatesTest, LoadsTheCourseUnderTheCurtainAndStandsThePlayerOnTheSavedCheckpoint) {
    SprintModeLoadState load = Load();
    load.Enter();
    // Five frames pass with the curtain still on its way, and nothing but the request to show it
    // may have happened.
    Step(5);
    EXPECT_THAT(journal, ElementsAre("show then"));
    CurtainCovers();
    Step(10);
    EXPECT_THAT(machine.Entered, ElementsAre("SprintModeWaitingToPlayState"));
    EXPECT_THAT(journal,
                ElementsAre("show then", "clear popups", "props container", "characters container", "scene camera",
                            "camera rig", "step helper", "current marker", "best marker", "player at 3"));
    EXPECT_EQ(world.AllScenes().Active().Name(), "Dash");
    ASSERT_TRUE(registry.CheckpointsRegistry());
    EXPECT_FALSE(registry.EndSequenceStairs()) << "a sprint has no staircase";
}

TEST_F(SprintModeStatesTest, ASecondEntryOrAnExitStopsTheLoadSoADoubleTapLoadsOnce) {
    SprintModeLoadState load = Load();
    // Left before the curtain had covered the screen: its callback starts nothing.
    load.Enter();
    // A copy, so that it can still be called after Exit, as a curtain that finishes late would do.
    const ILoadingCurtain::Callback left = curtain.Shown;
    load.Exit();
    left();
    Step(10);
    EXPECT_THAT(journal, Not(Contains("clear popups")));

    // Entered twice: only the second entry's load runs.
    load.Enter();
    const ILoadingCurtain::Callback first = curtain.Shown;
    load.Enter();
    // The callback of the first entry arrives when the second has already taken over. It must
    // start nothing, or the course would be loaded twice and the player made twice.
    first();
    CurtainCovers();
    Step(10);
    EXPECT_THAT(machine.Entered, ElementsAre("SprintModeWaitingToPlayState"));
    EXPECT_EQ(std::ranges::count(journal, "player at 3"), 1);

    // Entered again while the camera rig is still being made.
    props.HoldsCameraRig = true;
    load.Enter();
    CurtainCovers();
    Step(10);
    load.Enter();
    CurtainCovers();
    Step(10);
    // Completing the rig may let only the latest load go on. The list then has two entries: one
    // from the double entry above and one from here.
    props.CameraRig.Complete();
    Step(10);
    EXPECT_THAT(machine.Entered, ElementsAre("SprintModeWaitingToPlayState", "SprintModeWaitingToPlayState"));
}

TEST_F(SprintModeStatesTest, ACourseWithoutCheckpointsStopsWithAnErrorBehindTheCurtain) {
    // Replaces the fixture's course before the state is made.
    Configure("SprintMode.config.json", R"({"type": "SprintModeConfig", "MainLevel": "Bare"})");
    SprintModeLoadState load = Load();
    load.Enter();
    CurtainCovers();
    Step(10);
    EXPECT_THAT(log.TakeErrors(), Contains(testing::HasSubstr("CheckpointsParent")));
    EXPECT_TRUE(machine.Entered.empty());
    // The curtain stays down over the broken scene, so the player never sees it half made.
    EXPECT_THAT(journal, Not(Contains("hide")));
}

TEST_F(SprintModeStatesTest, WaitingOpensTheSprintMenuAtOnceAndAPressOutsideItStartsTheRun) {
    SprintModeWaitingToPlayState waiting{machine, ui, curtain, input, runtime};
    waiting.Enter();
    EXPECT_THAT(journal, ElementsAre("hide", "open SprintModeMainMenu"));
    input.IsOverUI = true;
    input.OnPointerDown();
    input.IsOverUI = false;
    ui.OpenKey = eUIWindows::ShopSkins;
    input.OnPointerDown();
    EXPECT_TRUE(machine.Entered.empty());
    // The sprint's own menu is the one open window that doesn't block a press. The second press
    // below must not start the run again.
    ui.OpenKey = eUIWindows::SprintModeMainMenu;
    input.OnPointerDown();
    input.OnPointerDown();
    EXPECT_THAT(machine.Entered, ElementsAre("SprintModePlayingState"));

    SprintModePlayingState playing{machine, persistent, analytics, ui};
    playing.Enter();
    EXPECT_EQ(journal.back(), "SprintStarted 0 0");
}

TEST_F(SprintModeStatesTest, TheEndOfARunOpensItsWindowAfterTheDelayOfRealTimeUnlessLeftFirst) {
    SprintModeCompletedState completed{machine, ui, sounds, Configs(), vibrations, persistent, runtime, analytics};
    completed.Enter();
    EXPECT_THAT(journal, ElementsAre("vibration FinishEnter", "sound Completed", "SprintCompleted 0 0"));
    // With the time scale at 0 only real time passes. The window is missing after 1.4 seconds and
    // there after 1.6, so the delay lies between the two.
    world.FrameClock().SetTimeScale(0);
    Wait(1.4f);
    EXPECT_THAT(journal, Not(Contains("open SprintModeCompletedMenu")));
    Wait(0.2f);
    EXPECT_THAT(journal, Contains("open SprintModeCompletedMenu"));
    EXPECT_EQ(journal.back(), "vibration CompletedWindowOpen");
    EXPECT_EQ(Run().PlayInterstitialAtLoadLevelStateCounter, 0) << "a sprint owes no interstitial";

    journal.clear();
    completed.Enter();
    completed.Exit();
    // Longer than the 1.6 seconds that were enough above, so a window still pending would have
    // opened by now.
    Wait(2);
    EXPECT_THAT(journal, Not(Contains("open SprintModeCompletedMenu")));
}

}  // namespace
}  // namespace CodeBase::Flow

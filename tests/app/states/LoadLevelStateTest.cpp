/*
 * Drives the loading of a level from entry to the wait for play, using real scenes in the test
 * world and fakes for what is created in them. One scene has the tagged objects a level needs and
 * the other lacks them, which covers both success and failure. Holding the camera rig stops a load
 * halfway, so the tests can leave or re-enter the state while it is pending.
 */
#include "app/states/LoadLevelState.h"

#include "FlowFixture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "world/WorldComponents.h"
#include "world/checkpoints/CheckpointsRegistry.h"

namespace CodeBase::Flow {
namespace {

using testing::ElementsAre;

class LoadLevelStateTest : public FlowTest {
protected:
    LoadLevelStateTest() {
        // Comes before any scene is loaded, because the scene JSON names these components.
        RegisterWorldComponents(world.Types());
        AddAsset("scenes/Cove.scene.json", R"({"children": [
            {"name": "Checkpoints", "tag": "CheckpointsParent", "components": {"CheckpointsRegistry": {}}},
            {"name": "Stairs", "tag": "EndSequenceStairs", "components": {
                "EndSequenceStairs.Generator": {"_count": 0}, "EndSequenceStairs.ColorsUpdater": {}}},
            {"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}}]})");
        // Has no object tagged CheckpointsParent, which is what makes level 2 fail.
        AddAsset("scenes/Bare.scene.json", R"({"children": [{"name": "Sand"}]})");
        Configure("Levels.config.json", R"({"type": "LevelsConfig", "_firstRandomLevelNumber": 1, "_levels": [
            {"LevelAsset": "Cove", "LevelType": "Normal", "Biome": "Beach"},
            {"LevelAsset": "Bare", "LevelType": "Normal", "Biome": "Beach"}], "_biomesIcons": []})");
        StartRecords(1);
        // The boot's two stages come first.
        Run().GameLoadingProgress = std::make_unique<GameLoadingProgress>(8);
        Run().GameLoadingProgress->SetStage("Loading sounds");
        Run().GameLoadingProgress->SetStage("Loading effects");
        // The configs service is first built here, after Configure has put the level list in
        // place: level 1 is Cove and level 2 is Bare.
        state = std::make_unique<LoadLevelState>(machine, persistent, Configs(), props, characters, ui, registry,
                                                 popups, runtime);
    }

    std::unique_ptr<LoadLevelState> state;
};

TEST_F(LoadLevelStateTest, PreparesTheLevelInOrderAndWaitsForPlayOnce) {
    state->Enter();
    Step(10);
    EXPECT_THAT(machine.Entered, ElementsAre("WaitingToPlayState"));
    EXPECT_THAT(journal, ElementsAre("clear popups", "props container", "characters container", "scene camera",
                                     "camera rig", "step helper", "player at 1"));
    Engine::Scene& level = world.AllScenes().Active();
    EXPECT_EQ(level.Name(), "Cove");
    // Both factories must be given the container of the loaded level, so addresses are compared
    // here.
    EXPECT_EQ(props.Container, &level.Services());
    EXPECT_EQ(characters.Container, &level.Services());
    ASSERT_TRUE(registry.CheckpointsRegistry());
    EXPECT_EQ(registry.CheckpointsRegistry()->Self().Name(), "Checkpoints");
    ASSERT_TRUE(registry.EndSequenceStairs());
    EXPECT_EQ(registry.EndSequenceStairs()->Name(), "Stairs");
    EXPECT_EQ(Run().GameLoadingProgress->CurrentMessage, "Done");
    EXPECT_EQ(Run().GameLoadingProgress->Progress01, 1);
}

TEST_F(LoadLevelStateTest, ALoadStopsWhenItsStateIsLeftOrEnteredAgain) {
    props.HoldsCameraRig = true;
    state->Enter();
    Step(10);
    // Confirms that the load is waiting for the rig; otherwise leaving the state would prove
    // nothing.
    ASSERT_EQ(journal.back(), "camera rig");
    state->Exit();
    // The awaited task ends after the state was left, and the load must not go on to "step helper"
    // or to the next state.
    props.CameraRig.Complete();
    Step(10);
    EXPECT_TRUE(machine.Entered.empty());
    EXPECT_EQ(journal.back(), "camera rig");

    state->Enter();
    Step(10);
    // Starts a second load while the first still waits. The fake now holds the second rig's
    // completion, so the Complete below lets the later load finish, and just one next state is
    // entered.
    state->Enter();
    Step(10);
    props.CameraRig.Complete();
    Step(10);
    EXPECT_THAT(machine.Entered, ElementsAre("WaitingToPlayState"));
}

TEST_F(LoadLevelStateTest, ALevelWithoutCheckpointsStopsWithAnError) {
    Progress().CurrentLevelNumber.SetValue(2);
    state->Enter();
    Step(10);
    // The failure arrives as a logged error that names the missing tag, and the load stops before
    // the player is created.
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("CheckpointsParent")));
    EXPECT_TRUE(machine.Entered.empty());
    EXPECT_THAT(journal, testing::Not(testing::Contains("player at 1")));
}

}  // namespace
}  // namespace CodeBase::Flow

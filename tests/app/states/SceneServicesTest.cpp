/*
 * Checks scene loading, delayed calls, a level's camera binding and the loading curtain in a small
 * world whose scenes are given as text. Both fixtures register the app's component types first,
 * because the spawned JSON refers to them by name. Loads, delays and fades move on only as the
 * tests step frames, so a check made before a Step shows what a call did at once and a check after
 * it shows what took time.
 */
#include "app/AppComponents.h"
#include "app/services/LoadingCurtain.h"
#include "app/services/RoutineRunner.h"
#include "app/services/SceneLoadService.h"
#include "engine/canvas/Groups.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

class SceneServicesTest : public Testing::WorldTest {
protected:
    SceneServicesTest() {
        RegisterAppComponents(world.Types());
        AddAsset("scenes/Meadow.scene.json", R"({"children": [{"name": "Grass"}]})");
        runner = &Spawn(R"({"components": {"RoutineRunner": {}}})").Get<RoutineRunner>();
        // The loads run on this object, and a Single load replaces the scene before it. Kept
        // across loads, the runner survives to finish the load and call back.
        runner->Self().KeepAcrossLoads();
    }

    RoutineRunner* runner = nullptr;
    int loaded = 0;
};

TEST_F(SceneServicesTest, LoadsByNameOnceAndCallsBackAtOnceForTheActiveScene) {
    SceneLoadService scenes(*runner);
    std::vector<float> progress;
    scenes.Load(
        "Meadow", Engine::LoadMode::Single, [&](float value) { progress.push_back(value); }, [this] { ++loaded; });
    // Nothing may be called back from inside Load when the scene isn't active yet.
    EXPECT_EQ(loaded, 0);
    Step(4);
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(world.AllScenes().Active().Name(), "Meadow");
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);

    const std::size_t objects = world.AllScenes().ObjectCount();
    scenes.Load("Meadow", Engine::LoadMode::Single, {}, [this] { ++loaded; });
    // No frame has passed since Load, so the callback ran inside the call. The unchanged object
    // count four frames later shows that the scene wasn't loaded a second time.
    EXPECT_EQ(loaded, 2);
    Step(4);
    EXPECT_EQ(world.AllScenes().ObjectCount(), objects);
}

TEST_F(SceneServicesTest, AFailedLoadLogsAndNeverCallsBack) {
    SceneLoadService scenes(*runner);
    scenes.Load("NoSuchScene", Engine::LoadMode::Single, {}, [this] { ++loaded; });
    Step(4);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("NoSuchScene")));
    EXPECT_EQ(loaded, 0);
}

TEST_F(SceneServicesTest, DoAfterWaitsForGameTimeAndStandsStillWhenItIsStopped) {
    runner->DoAfter(0.5f, [this] { ++loaded; });
    world.FrameClock().SetTimeScale(0);
    // Two seconds are four times the delay, yet none of them count while the time scale is 0.
    Wait(2);
    EXPECT_EQ(loaded, 0);
    world.FrameClock().SetTimeScale(1);
    Wait(0.6f);
    EXPECT_EQ(loaded, 1);
    // A task that was never started must be accepted and ignored here.
    Engine::Task<> empty;
    runner->StopRoutine(empty);
}

TEST_F(SceneServicesTest, ALevelSceneBindsItsMainCameraInItsOwnContainer) {
    AddAsset("scenes/Lagoon.scene.json", R"({"children": [
        {"name": "Context", "components": {"SceneInstaller": {}}},
        {"name": "Side", "components": {"Camera": {}}},
        {"name": "Main", "tag": "MainCamera", "components": {"Camera": {}}}]})");
    Engine::Scene& level = world.AllScenes().LoadNow("Lagoon");
    // Side comes first in the scene, so getting Main shows that the tag decides and not the order.
    EXPECT_EQ(level.Services().Resolve<Engine::Camera>().Self().Name(), "Main");
    // The camera lives and dies with its level, so the project's container, which outlasts the
    // level, must not hold it.
    EXPECT_EQ(world.AllScenes().ProjectServices().TryResolve<Engine::Camera>(), nullptr);
}

class LoadingCurtainTest : public Testing::WorldTest {
protected:
    LoadingCurtainTest() {
        RegisterAppComponents(world.Types());
        curtain = &Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}, "LoadingCurtain": {}},
                             "children": [{"components": {"CanvasGroup": {"Alpha": 0}}}]})")
                       .Get<LoadingCurtain>();
    }

    LoadingCurtain* curtain = nullptr;
    int shown = 0;
};

TEST_F(LoadingCurtainTest, AFadeTakesItsTimeEvenFromTheTargetAndCallsBackAFrameAfterReachingIt) {
    // The group starts with an alpha of 0, so this fade has no distance to cover, but it still
    // lasts its full time before calling back.
    curtain->Hide([this] { ++shown; });
    Wait(0.3f);
    EXPECT_EQ(shown, 0);
    Step(2);
    EXPECT_EQ(shown, 1);

    curtain->Show([this] { ++shown; });
    Wait(0.2f);
    EXPECT_GT(curtain->Opacity(), 0.5f);
    EXPECT_LT(curtain->Opacity(), 1);
    Wait(0.2f);
    EXPECT_EQ(curtain->Opacity(), 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(LoadingCurtainTest, ALaterCallStopsTheFadeAndItsCallbackAndPausedTimeHoldsAFade) {
    curtain->Show([this] { ++shown; });
    curtain->Hide(true);
    Wait(1);
    // The second call wins at once: the show no longer raises the opacity, and its callback is
    // dropped and not merely delayed.
    EXPECT_EQ(curtain->Opacity(), 0);
    EXPECT_EQ(shown, 0);
    // A clear curtain lets the presses through to the level and the menus below it.
    const auto& group = curtain->Self().GetInChildren<Engine::CanvasGroup>();
    EXPECT_FALSE(group.BlocksPointers);
    curtain->Show(true);
    EXPECT_TRUE(group.BlocksPointers);
    curtain->Hide(true);

    world.FrameClock().SetTimeScale(0);
    Step();
    curtain->Show(false);
    Step();
    const float held = curtain->Opacity();
    Wait(1);
    // The limit of 0.1 below shows the fade had barely begun, so it was held at its start and had
    // not already finished.
    EXPECT_EQ(curtain->Opacity(), held);
    EXPECT_LT(held, 0.1f);
}

}  // namespace
}  // namespace CodeBase

/*
 * Checks when scenes are built, replaced and unloaded, and what outlives them. The fixture
 * registers two small scenes, Meadow and Shop, and the tests step the world frame by frame to see
 * at which point a load or unload takes effect. Meadow's Gate carries a Trigger, and a test also
 * adds one by hand to call back into the scenes from inside a component. The last test follows an
 * installer through project-wide services instead.
 */
#include "Recorder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// Calls whatever it is given when told to, as a button's handler would.
class Trigger : public Component {
public:
    static void Describe(Fields<Trigger>&) {}

    void Pull() { Action(*this); }

    // Starts as a function that does nothing, because calling an empty std::function would throw.
    std::function<void(Trigger&)> Action = [](Trigger&) {};
};

class LoadTest : public WorldTest {
protected:
    LoadTest() {
        // The type must be known before Meadow is built, since its Gate names Trigger in JSON.
        world.Types().Add<Trigger>();
        AddAsset("scenes/Meadow.scene.json", R"({"children": [{"name": "Flower"}, {"name": "Gate",
            "components": {"Trigger": {}}}]})");
        AddAsset("scenes/Shop.scene.json", R"({"children": [{"name": "Counter"}]})");
    }

    Scenes& scenes = world.AllScenes();
    std::vector<std::string> journal;
};

TEST_F(LoadTest, AKeptObjectOutlivesASingleLoadThatReplacesItsScene) {
    scenes.LoadNow("Meadow");
    Object& kept = *scenes.Active().Roots().front();
    Record(kept, journal, "kept");
    kept.KeepAcrossLoads();
    // A Ref turns false once its object is destroyed, which makes the Gate a marker for the end of
    // the old scene.
    const Ref<Object> gate = scenes.Active().Roots().back();

    const Task<Ref<Scene>> load = scenes.LoadAsync("Shop");
    // Stops at the frame in which the Gate dies, with five frames as the limit, so that the gap
    // between the two scenes can be examined.
    for (int frame = 0; gate && frame < 5; ++frame) Step();
    // The old scene went at the end of a frame; the new one is built on a later one.
    EXPECT_FALSE(gate);
    EXPECT_FALSE(load.HasSucceeded());
    EXPECT_EQ(scenes.Active().ObjectCount(), 0u);
    Step();
    ASSERT_TRUE(load.HasSucceeded());
    EXPECT_EQ(&scenes.Active(), load.Result().Get());
    EXPECT_EQ(scenes.Active().Roots().front()->Name(), "Counter");
    EXPECT_EQ(scenes.FindScene("Meadow"), nullptr);
    EXPECT_EQ(&kept.OwningScene(), &scenes.Persistent());
    EXPECT_THAT(journal, testing::Not(testing::Contains("kept Destroyed")));
}

TEST_F(LoadTest, AHeldActivationWaitsBeforeBuilding) {
    scenes.LoadNow("Meadow");
    // The load is held until this completes. Until then Shop is not merely inactive: it cannot be
    // found at all.
    const Completion<> allowed;
    int loaded = 0;
    scenes.OnLoaded.Add(&scenes, [&loaded](Scene&) { ++loaded; });
    const Task<Ref<Scene>> load = scenes.LoadAsync("Shop", LoadMode::Additive, allowed.AsTask());
    Step(5);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(scenes.FindScene("Shop"), nullptr);
    allowed.Complete();
    Step();
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(scenes.FindScene("Shop"), nullptr);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.Active().Name(), "Meadow");
}

TEST_F(LoadTest, AScenesOwnObjectUnloadsItFromInsideItsCallback) {
    scenes.LoadNow("Meadow");
    Scene& shop = scenes.LoadNow("Shop", LoadMode::Additive);
    Object& counter = *shop.Roots().front();
    Record(counter, journal, "counter");
    Task<> unload;
    counter
        .Add<Trigger>([&](Trigger& trigger) {
            trigger.Action = [&](Trigger& self) {
                // Requesting the unload marks the scene's objects but destroys nothing yet, so the
                // callback can go on using its own object in the next statement.
                unload = scenes.UnloadAsync(&self.Self().OwningScene());
                self.Self().SetName("Pulled");
            };
        })
        .Pull();

    EXPECT_TRUE(counter.IsPendingDestruction());
    journal.clear();
    Step();
    // The marked counter still starts and runs one full frame before it goes.
    EXPECT_THAT(journal, ElementsAre("counter Started", "counter PhysicsStep", "counter PhysicsStep", "counter Frame",
                                     "counter AfterFrame", "counter Disabled", "counter Destroyed"));
    EXPECT_EQ(scenes.FindScene("Shop"), nullptr);
    // The scene is gone after this step, but the task finishes one frame later.
    EXPECT_TRUE(unload.IsRunning());
    Step();
    EXPECT_TRUE(unload.HasSucceeded());
}

TEST_F(LoadTest, TheActiveSceneCannotBeUnloaded) {
    // Both the active and the persistent scene refuse with an exception at the call itself, not
    // through the task.
    EXPECT_THROW(scenes.UnloadAsync(&scenes.LoadNow("Meadow")), Error);
    EXPECT_THROW(scenes.UnloadAsync(&scenes.Persistent()), Error);
    Step();
    EXPECT_NE(scenes.FindScene("Meadow"), nullptr);
}

/// Binds a service for the whole project.
class Clockwork {};
class ClockworkInstaller : public Installer {
public:
    static void Describe(Fields<ClockworkInstaller>&) {}
    void InstallBindings(Container& container) override { container.Bind<Clockwork>(); }
};

TEST_F(LoadTest, AContextIsInstalledOnceIntoTheProjectAndSurvivesLoads) {
    world.Types().Add<ClockworkInstaller>();
    AddAsset("Project.json", R"({"components": {"ClockworkInstaller": {}}})");
    // The context names the Project asset, whose installer object goes into the persistent scene.
    AddAsset("scenes/Start.scene.json", R"({"context": "Project", "children": []})");
    scenes.LoadNow("Start");
    scenes.LoadNow("Start");
    // The second load finds the context already in place, so the count stays at one.
    EXPECT_EQ(scenes.Persistent().ObjectCount(), 1u);
    EXPECT_NE(scenes.ProjectServices().TryResolve<Clockwork>(), nullptr);

    // Ending the game drops the project's services together with the context, so the next load
    // installs it afresh and the count is one again, not two.
    world.EndGame();
    EXPECT_EQ(scenes.ProjectServices().TryResolve<Clockwork>(), nullptr);
    scenes.LoadNow("Start");
    EXPECT_EQ(scenes.Persistent().ObjectCount(), 1u);
}

}  // namespace
}  // namespace Testing

/*
 * Checks how the level camera frames the player: at different frame rates, with an extra target
 * fading in and out, and on several screen shapes and stilt lengths. Empty objects stand in for
 * the feet and body, moved by hand before each Step, so the framing depends on nothing but the rig
 * and its camera. Results are judged in viewport coordinates, where the screen runs from 0 to 1
 * both ways. Two smaller tests cover the field of view and the depth texture.
 */
#include "../../core/ReadRecord.h"
#include "core/configs/LevelsConfig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "world/LevelFixture.h"
#include "world/camera/CameraRigSetup.h"

namespace CodeBase {
namespace {

/// The game's rig and a level camera that follows it, framing a figure that walks right.
class CameraRigSetupTest : public Testing::LevelTest {
protected:
    void Build() {
        // Each call spawns a new level and points the three fields at it. Destroying a level
        // leaves them dangling until the next call.
        level = &Spawn(R"({"children": [
            {"name": "Main", "tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}},
            {"name": "Rig", "template": "level/CMSetup"},
            {"name": "FootL"}, {"name": "FootR"}, {"name": "Body"}, {"name": "Hook", "position": [14, -2, 0]}]})");
        rig = &level->FindObject("Rig")->Get<CameraRigSetup>();
        camera = &level->FindObject("Main")->Get<Engine::Camera>();
    }

    void PlaceFigure(float time) {
        // Walks at 2.5 units a second: at time 2 the body is at x 5 and the feet are at 4.2 and
        // 5.8.
        const float x = 2.5f * time;
        level->FindObject("FootL")->SetPosition({x - 0.8f, 0.4f, 0});
        level->FindObject("FootR")->SetPosition({x + 0.8f, 0.4f, 0});
        level->FindObject("Body")->SetPosition({x, 4.5f, 0});
    }

    void Walk(float from, float seconds) {
        const int frames = Engine::RoundToInt(seconds * static_cast<float>(framesPerSecond));
        // Counts from 1, so the last frame lands on the end time and a walk that continues from
        // there does not repeat a position. Half a second is 15 frames at 30 fps and 60 at 120.
        for (int i = 1; i <= frames; ++i) {
            PlaceFigure(from + static_cast<float>(i) / static_cast<float>(framesPerSecond));
            Step();
        }
    }

    bool InView(const char* name) const {
        const Vec3 at = camera->WorldToViewportPoint(level->FindObject(name)->Position());
        // A margin of 2% keeps a point on the very edge from passing. Depth is checked as well,
        // because a point behind the camera can still project inside the screen.
        return at.x > 0.02f && at.x < 0.98f && at.y > 0.02f && at.y < 0.98f && at.z > 0;
    }

    Object* level = nullptr;
    CameraRigSetup* rig = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraRigSetupTest, TheRigFramesThePlayerAndFadesAnExtraTargetInAlikeAtThirtySixtyAndAHundredAndTwentyFps) {
    struct End {
        Vec3 Camera;
        float Weight;
        float ScreenX;
    };
    std::vector<End> ends;
    for (const int fps : {30, 60, 120}) {
        // Changes the length of the Steps that follow, and the number of frames in Walk with it.
        framesPerSecond = fps;
        Build();
        EXPECT_FALSE(rig->VirtualCamera().IsEnabled()) << "off until there is a player";
        PlaceFigure(0);
        rig->Setup(*level->FindObject("FootL"), *level->FindObject("FootR"), *level->FindObject("Body"));
        // The slot for an extra target, index 3, is there from the setup on and weighs nothing
        // until it is used.
        ASSERT_EQ(rig->TargetGroup().Members.size(), 4u);
        EXPECT_EQ(rig->TargetGroup().Members[3].Weight, 0);
        Step();
        Walk(0, 2);
        for (const char* part : {"FootL", "FootR", "Body"}) EXPECT_TRUE(InView(part)) << part << " at " << fps;

        // Full weight over one second, so the walk of half a second that follows should bring it
        // to 0.5.
        rig->SetAdditionalTarget(level->FindObject("Hook"), 1, 1);
        Walk(2, 0.5f);
        EXPECT_NEAR(rig->TargetGroup().Members[3].Weight, 0.5f, 0.02f) << "linear over the second";
        // Takes the figure on to x 10, with the hook at 14, and leaves the fade more than the half
        // second it still needs.
        Walk(2.5f, 1.5f);
        EXPECT_TRUE(InView("Hook")) << fps;
        ends.push_back(
            {camera->Self().Position(), rig->TargetGroup().Members[3].Weight, rig->VirtualCamera().ScreenPosition.x});
        // The Step carries out the destruction, so that the next rate starts without a second main
        // camera in the world.
        level->Destroy();
        Step();
    }
    for (const End& end : ends) {
        EXPECT_EQ(end.Weight, 1);
        EXPECT_EQ(end.ScreenX, 0.5f) << "an authored framing left of centre is centred";
        // The runs are compared with the one at 60 fps, the middle entry.
        EXPECT_NEAR(glm::distance(end.Camera, ends[1].Camera), 0, 5e-3f);
    }
}

TEST_F(CameraRigSetupTest, AnyWeightCentresTheFramingAndRemovingTheTargetFadesItOutOfItsSlot) {
    Build();
    // Read before any target is set, as the first weight overwrites it.
    const float authored = rig->VirtualCamera().ScreenPosition.x;
    ASSERT_LT(authored, 0.5f);
    Object& hook = *level->FindObject("Hook");
    // A time of zero applies the weight inside the call, so it is checked without a Step.
    rig->SetAdditionalTarget(&hook, 0.3f, 0);
    EXPECT_EQ(rig->VirtualCamera().ScreenPosition.x, 0.5f);
    EXPECT_EQ(rig->TargetGroup().Members[3].Weight, 0.3f);

    // No object with a weight of 0 means fading out whatever is in the slot, here over one second.
    rig->SetAdditionalTarget(nullptr, 0, 1);
    Wait(0.5f);
    EXPECT_EQ(rig->TargetGroup().Members[3].Object.Get(), &hook) << "the object stays while its weight fades";
    EXPECT_GT(rig->TargetGroup().Members[3].Weight, 0);
    // Comes halfway through the fade out, when the slot still has weight, and for the same object.
    rig->SetAdditionalTarget(&hook, 1, 1);
    EXPECT_EQ(rig->TargetGroup().Members[3].Weight, 0) << "a new fade in starts the slot from nothing";
    Wait(1.1f);
    rig->SetAdditionalTarget(nullptr, 0, 1);
    Wait(1.1f);
    EXPECT_EQ(rig->TargetGroup().Members[3].Weight, 0);
    EXPECT_FLOAT_EQ(rig->VirtualCamera().ScreenPosition.x, authored) << "back to the authored framing";
}

TEST_F(CameraRigSetupTest, TheWholeFigureAndItsNextLandingAreInViewOnEveryScreenWhateverTheStiltsLength) {
    // A reference to the world's own screen, so what is written here is what the camera sees. The
    // size is set before each Build.
    Engine::Screen& screen = world.Services().Resolve<Engine::Screen>();
    for (const Vec2& size : {Vec2(540, 960), Vec2(720, 1280), Vec2(960, 540)}) {
        screen.Width = static_cast<int>(size.x);
        screen.Height = static_cast<int>(size.y);
        Build();
        // The same rig is set up again for each length, so Setup has to work more than once on one
        // rig.
        for (const int parts : {1, 3, 6, 12}) {
            // As the body solver stands a figure: its hips 1.7 plus the parts above the tips, its head 1.9
            // above the hips, and a stride of 0.8 of both stilts' reach.
            const float reach = 1.87f + static_cast<float>(parts);
            // The tips stand at height 1. With 3 parts the hips are at 5.7, the head at 7.6, the
            // reach is 4.87 and the next landing is at x 8.29.
            const float hips = 1 + 1.7f + static_cast<float>(parts);
            level->FindObject("FootL")->SetPosition({-0.5f, 1, 0});
            level->FindObject("FootR")->SetPosition({0.5f, 1, 0});
            level->FindObject("Body")->SetPosition({0, hips, 0});
            rig->Setup(*level->FindObject("FootL"), *level->FindObject("FootR"), *level->FindObject("Body"));
            // Gives the camera time to settle after the figure changes size.
            Wait(3);
            const auto where = [this](Vec3 point) { return camera->WorldToViewportPoint(point); };
            const Vec3 tip = where({-0.5f, 1, 0});
            const Vec3 head = where({0, hips + 1.9f, 0});
            const Vec3 landing = where({0.5f + 0.8f * 2 * reach, 1, 0});
            const std::string name = std::to_string(screen.Width) + "x" + std::to_string(screen.Height) + ", " +
                                     std::to_string(parts) + " parts";
            EXPECT_GT(tip.x, 0.1f) << name;
            EXPECT_GT(tip.y, 0.05f) << name;
            EXPECT_LT(head.y, 0.85f) << name << ": under the counters";
            EXPECT_LT(landing.x, 0.95f) << name << ": the next landing, with room";
            // On an upright screen the width limits the framing, so the figure may take up less of
            // the height: 0.2 of it at least, against 0.4 on a wide one.
            EXPECT_GT(head.y - tip.y, size.x < size.y ? 0.2f : 0.4f) << name << ": not a speck";
        }
        level->Destroy();
        Step();
    }
}

TEST_F(CameraRigSetupTest, TheFieldOfViewKeepsItsWidthOnATallScreen) {
    Engine::Screen& screen = world.Services().Resolve<Engine::Screen>();
    screen.Width = 1080;
    screen.Height = 1920;
    Object& object = Spawn(R"({"components": {"VirtualCamera": {}, "FOVUpdater": {"_fov": 60}}})");
    // The 60 degrees are kept across the width. The vertical angle is twice the arctangent of tan
    // 30 times 1920/1080, which is about 91.5.
    EXPECT_NEAR(object.Get<Engine::VirtualCamera>().FieldOfView, 91.5f, 0.05f);
}

/// A camera that keeps its depth in the Beach levels of a list whose repeating range starts at level 2.
class RenderDepthTextureBiomeTest : public Testing::WorldTest {
protected:
    RenderDepthTextureBiomeTest() {
        RegisterWorldComponents(world.Types());
        Engine::Container& services = world.AllScenes().ProjectServices();
        services.BindInstance<IPersistentProgressService>(progress);
        services.BindInstance<IConfigsService>(configs);
    }

    Testing::FakeProgress progress;
    Testing::FakeConfigs configs{{Testing::ReadRecord<LevelsConfig>(
        R"({"_firstRandomLevelNumber": 2, "_levels": [{"Biome": "Beach"}, {"Biome": "Town"}, {"Biome": "Beach"}]})")}};
};

TEST_F(RenderDepthTextureBiomeTest, TheCameraKeepsItsDepthOnlyInTheListedBiomesOfTheCurrentLevel) {
    Object& object = Spawn(R"({"components": {"Camera": {}, "RenderDepthTextureBiome": {"_renderIn": ["Beach"]}}})");
    Engine::Camera& camera = object.Get<Engine::Camera>();
    // Levels 1 to 3 are Beach, Town and Beach. Past the end the list repeats from level 2, so
    // level 4 is Town and level 5 is Beach again.
    const struct {
        int Level;
        bool Kept;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, true}};
    for (const auto& test : cases) {
        progress.PlayerProgress().CurrentLevelNumber.SetValue(test.Level);
        // Switching the object off and on makes the component look at the current level again.
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_EQ(camera.DepthTexture, test.Kept) << "level " << test.Level;
    }
}

}  // namespace
}  // namespace CodeBase

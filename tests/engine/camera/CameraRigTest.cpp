/*
 * Plays a walking figure in front of a virtual camera and checks where the real camera ends up.
 * Build spawns the rig, PlaceFigure moves the members of the group, and Step lets the brain carry
 * the virtual camera's result to the real camera. The tests then project world points through that
 * camera and compare them with the framing that was asked for. Build has to come first, since the
 * other helpers use the pointers it sets.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

/// A real camera with a brain, and a group of two feet and a body that a virtual camera frames.
class CameraRigTest : public Testing::WorldTest {
protected:
    // The damping is pasted into the JSON as it stands, so it can be one number such as "0" or an
    // array such as "[0.4, 0.2, 0.8]". The pointers set below belong to this rig and are stale
    // once it is destroyed; a further Build replaces them.
    void Build(const std::string& damping) {
        rig = &Spawn(R"({"children": [
            {"name": "Main", "tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {"BlendTime": 0.5}}},
            {"name": "Group", "components": {"TargetGroup": {"Members": [
                {"Object": "/FootL"}, {"Object": "/FootR"}, {"Object": "/Body"}, {"Object": null, "Weight": 0}]}}},
            {"name": "FootL"}, {"name": "FootR"}, {"name": "Body"},
            {"name": "Level", "rotation": [20, 10, 0], "components": {"VirtualCamera": {
                "Follow": "/Group", "ScreenPosition": [0.35, 0.6], "GroupFraming": [0.5, 0.5], "Damping": )" +
                     damping + R"(}}}]})");
        camera = &rig->FindObject("Main")->Get<Camera>();
        level = &rig->FindObject("Level")->Get<VirtualCamera>();
        group = &rig->FindObject("Group")->Get<TargetGroup>();
    }

    /// The figure at a time: walking right at 3 units a second, its feet a stride apart.
    void PlaceFigure(float time, float stride = 2) {
        const float x = 3 * time;
        rig->FindObject("FootL")->SetPosition({x - stride / 2, 0, 0});
        rig->FindObject("FootR")->SetPosition({x + stride / 2, 0, 0});
        rig->FindObject("Body")->SetPosition({x, 2.5f, 0});
    }

    Vec3 GroupOnScreen() const {
        // BoundsIn measures the group along the axes of the given rotation, so its centre must be
        // turned back into world space before it is projected.
        return camera->WorldToViewportPoint(level->Self().Rotation() *
                                            group->BoundsIn(level->Self().Rotation()).Center);
    }

    /// Plays `seconds` at the fixture's frame rate, the figure walking, and gives where the camera ends.
    Vec3 Walk(float seconds) {
        const int frames = RoundToInt(seconds * framesPerSecond);
        for (int i = 1; i <= frames; ++i) {
            // Time starts afresh on each call. At 30 frames a second Walk(0.1f) puts the figure at
            // x 0.1, 0.2 and 0.3, and the next call throws it back to 0.1.
            PlaceFigure(static_cast<float>(i) / framesPerSecond);
            Step();
        }
        return camera->Self().Position();
    }

    Object* rig = nullptr;
    Camera* camera = nullptr;
    VirtualCamera* level = nullptr;
    TargetGroup* group = nullptr;
};

TEST_F(CameraRigTest, AnUndampedCameraHoldsTheGroupAtItsScreenPosition) {
    Build("0");
    PlaceFigure(0);
    for (int i = 0; i < 20; ++i) {
        Walk(0.1f);
        // Each round also begins with the figure jumping back to its start, and an undamped camera
        // has to follow that without lag.
        const Vec3 onScreen = GroupOnScreen();
        EXPECT_NEAR(onScreen.x, 0.35f, 1e-4f);
        EXPECT_NEAR(onScreen.y, 0.6f, 1e-4f);
    }
    EXPECT_EQ(camera->Self().Rotation(), level->Self().Rotation());
}

TEST_F(CameraRigTest, TheDistanceGrowsWithTheGroupAndAWeightlessMemberIsLeftOut) {
    Build("0");
    PlaceFigure(0, 2);
    Step();
    const float near = camera->WorldToScreenPoint(group->Average()).z;
    PlaceFigure(0, 8);
    Step();
    const float far = camera->WorldToScreenPoint(group->Average()).z;
    EXPECT_GT(far, near * 1.5f);
    // The group, each member a sphere of radius 1, fills half the screen across, the tighter way.
    const Vec3 right = camera->Self().Right();
    // The spheres reach one unit beyond each foot, so the width is measured from their outer edges
    // along the camera's right, not between the feet.
    const float across = camera->WorldToViewportPoint(rig->FindObject("FootR")->Position() + right).x -
                         camera->WorldToViewportPoint(rig->FindObject("FootL")->Position() - right).x;
    EXPECT_NEAR(across, 0.5f, 0.02f);

    const Vec3 before = camera->Self().Position();
    Object& far_away = rig->CreateChild("Gap hook");
    far_away.SetPosition({40, -10, 0});
    // The member now has an object but still weighs 0, so the camera must not move at all. Given a
    // weight of 1, the same member at x 40 widens the group and pulls the camera to the right.
    group->Members[3].Object = &far_away;
    Step();
    EXPECT_EQ(camera->Self().Position(), before);
    group->Members[3].Weight = 1;
    Step();
    EXPECT_GT(camera->Self().Position().x, before.x + 10);
}

TEST_F(CameraRigTest, ALeadKeepsRoomAheadOfTheGroupInProportionToItsHeight) {
    Build("0");
    PlaceFigure(0);
    Step();
    const float before = camera->WorldToScreenPoint(group->Average()).z;
    level->Lead = 3;
    Step();
    const Quat rotation = level->Self().Rotation();
    const Bounds bounds = group->BoundsIn(rotation);
    // A point three group heights to the right of the centre, measured along the camera's own
    // axes. The camera has to back off until this point lies on the right edge, while the group
    // keeps its screen position.
    const Vec3 ahead = rotation * (bounds.Center + Vec3(3 * bounds.Size().y, 0, 0));
    EXPECT_NEAR(camera->WorldToViewportPoint(ahead).x, 1, 1e-3f) << "at the right edge";
    EXPECT_GT(camera->WorldToScreenPoint(group->Average()).z, before) << "further away than the framing alone";
    EXPECT_NEAR(GroupOnScreen().x, 0.35f, 1e-4f);
}

TEST_F(CameraRigTest, DampedFramingIsTheSameAtThirtySixtyAndAHundredAndTwentyFramesASecond) {
    std::vector<Vec3> ends;
    for (const int fps : {30, 60, 120}) {
        framesPerSecond = fps;
        Build("[0.4, 0.2, 0.8]");
        PlaceFigure(0);
        Step();
        ends.push_back(Walk(2));
        EXPECT_LT(glm::distance(Vec2(GroupOnScreen()), Vec2(0.35f, 0.6f)), 0.2f) << fps;
        // The old rig is destroyed and a frame played before the next Build, so that two rigs
        // never compete for the camera.
        rig->Destroy();
        Step();
    }
    // The figure has walked 6 units by then, and the camera's end may differ by no more than 0.002
    // between frame rates.
    EXPECT_NEAR(glm::distance(ends[0], ends[1]), 0, 2e-3f);
    EXPECT_NEAR(glm::distance(ends[1], ends[2]), 0, 2e-3f);
    // Once the group stands still the camera settles on its screen position.
    Build("[0.4, 0.2, 0.8]");
    PlaceFigure(0);
    Step();
    Walk(1);
    // Wait passes time without calling PlaceFigure, so the figure stands where the walk left it.
    Wait(8);
    EXPECT_NEAR(GroupOnScreen().x, 0.35f, 1e-3f);
    EXPECT_NEAR(GroupOnScreen().y, 0.6f, 1e-3f);
}

TEST_F(CameraRigTest, TheBrainBlendsToTheHighestPriorityAndEndsOnIt) {
    Build("0");
    PlaceFigure(0);
    Object& shopObject = rig->CreateChild("Shop");
    shopObject.SetPosition({0, 20, -30});
    shopObject.SetEulerAngles({0, 45, 0});
    VirtualCamera& shop = shopObject.Add<VirtualCamera>([](VirtualCamera& each) { each.FieldOfView = 60; });
    // A priority of 5 leaves the level camera live; 20, set below, overtakes it.
    shop.Priority = 5;
    CameraBrain& brain = camera->Get<CameraBrain>();
    Step();
    EXPECT_EQ(brain.Live(), level);
    const Vec3 start = camera->Self().Position();

    shop.Priority = 20;
    Step();
    EXPECT_EQ(brain.Live(), &shop);
    // About half of the blend time of 0.5. The bounds below are wide, so they hold for an eased
    // blend as well as for a straight one.
    Wait(0.25f);
    EXPECT_TRUE(brain.IsBlending());
    const float along = glm::distance(start, camera->Self().Position()) / glm::distance(start, shopObject.Position());
    EXPECT_GT(along, 0.2f);
    EXPECT_LT(along, 0.8f);
    EXPECT_GT(camera->FieldOfView, 40);
    EXPECT_LT(camera->FieldOfView, 60);
    // Together with the wait above this makes 0.55 seconds, past the end of the blend. From then
    // on the camera has exactly the shop's position, so the comparison needs no tolerance.
    Wait(0.3f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(camera->Self().Position(), shopObject.Position());
    EXPECT_NEAR(glm::dot(camera->Self().Rotation(), shopObject.Rotation()), 1, 1e-6f);
    EXPECT_EQ(camera->FieldOfView, 60);

    // Disabled, or on a layer that the brain does not show, it gives the camera back.
    shop.SetEnabled(false);
    Step();
    EXPECT_TRUE(brain.IsBlending());
    Wait(1);
    EXPECT_EQ(brain.Live(), level);
    shop.SetEnabled(true);
    // The mask holds every layer but 5. The shop is enabled and still has the higher priority, so
    // its layer alone keeps it from going live.
    brain.Layers = ~LayerMask::Of(5);
    shopObject.SetLayer(5);
    Step();
    EXPECT_EQ(brain.Live(), level);
}

TEST_F(CameraRigTest, LookAtTurnsTheCameraToItsTarget) {
    Build("0");
    PlaceFigure(0);
    // Without a target to follow the camera stays where it is put and just turns, which brings the
    // body to the middle of the screen and not to ScreenPosition.
    level->Follow = nullptr;
    level->LookAt = rig->FindObject("Body");
    level->Self().SetPosition({5, 5, -10});
    Step();
    const Vec3 onScreen = camera->WorldToViewportPoint(rig->FindObject("Body")->Position());
    EXPECT_NEAR(onScreen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(onScreen.y, 0.5f, 1e-4f);
}

}  // namespace

/*
 * Checks the input service from raw device changes up to what game code sees: pointer events,
 * answers valid for one frame, control schemes, the over-UI test, the virtual joystick, the
 * pointer's place in the world and swipes. Tests feed changes into the engine's input, ask the
 * service, and call Step to begin the next frame. The main fixture binds a fake UI raycaster to
 * count and steer UI hits, while CanvasOverUITest leaves it out so that real canvases answer.
 */
#include <fmt/format.h>

#include "core/input/InputComponents.h"
#include "core/input/InputService.h"
#include "core/input/PointerWorldPosition.h"
#include "core/input/SwipeService.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::ControlChange;
using Engine::DeviceKind;
using Engine::Vec2;
using Engine::Vec3;

/// A UI that answers with the objects it was given, counting how often it is asked.
class FakeUI final : public IUIRaycaster {
public:
    // The hits are returned whatever the point, so a test picks them by hand and reads LastPoint
    // to see where the service asked.
    void RaycastAll(Vec2 screenPoint, std::vector<UIRaycastHit>& results) override {
        ++Casts;
        LastPoint = screenPoint;
        for (Engine::Object* hit : Hits) results.push_back({hit});
    }

    std::vector<Engine::Object*> Hits;
    int Casts = 0;
    Vec2 LastPoint{0};
};

class InputServiceTest : public Testing::WorldTest {
protected:
    InputServiceTest() {
        RegisterInputComponents(world.Types());
        // The fake is bound before a test spawns its service, so the service finds it and does not
        // turn to the canvases.
        world.AllScenes().ProjectServices().BindInstance<IUIRaycaster>(ui);
    }

    InputService& MakeService(std::string settings = "{}") {
        // The settings are pasted in as the JSON of _inputConfig. The returned reference belongs
        // to the spawned object and ends with it.
        Engine::Object& object =
            Spawn(fmt::format(R"({{"components": {{"InputService": {{"_inputConfig": {}}}}}}})", settings));
        return object.Get<InputService>();
    }

    void Press(bool isDown, DeviceKind device = DeviceKind::Mouse, std::string_view control = "leftButton") {
        input.Feed({device, control, Vec2(isDown ? 1 : 0, 0)});
    }
    void MoveMouse(Vec2 position) { input.Feed({DeviceKind::Mouse, "position", position}); }

    Engine::Camera& MakeCamera() {
        Engine::Object& object = NewObject("Camera");
        // The tag marks this camera as the main one, so that code under test can find it without
        // being handed it.
        object.SetTag("MainCamera");
        return object.Add<Engine::Camera>();
    }

    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    FakeUI ui;
    Engine::Tracked owner;
};

TEST_F(InputServiceTest, PressesBecomeEventsAndThisFramesAnswers) {
    InputService& service = MakeService();
    // One string collects the letters of three events, so their order is checked along with their
    // number.
    std::string heard;
    service.OnPointerDown.Add(&owner, [&heard] { heard += 'D'; });
    service.OnPointerUp.Add(&owner, [&heard] { heard += 'U'; });
    service.OnPointerClick.Add(&owner, [&heard] { heard += 'C'; });

    MoveMouse({30, 40});
    Press(true);
    EXPECT_EQ(service.PointerPosition(), Vec3(30, 40, 0));
    EXPECT_TRUE(service.PointerPressed());
    EXPECT_TRUE(service.PointerDownPerformed());
    EXPECT_TRUE(service.PointerClickPerformed());
    // The down answer holds only for the frame of the press; after a step it is false although the
    // button is still held.
    Step();
    EXPECT_FALSE(service.PointerDownPerformed());
    Press(false, DeviceKind::Mouse);
    EXPECT_TRUE(service.PointerUpPerformed());
    EXPECT_FALSE(service.PointerPressed());
    // Each pressing device drives the same actions.
    Press(true, DeviceKind::Keyboard, "space");
    Press(false, DeviceKind::Keyboard, "space");
    // Click is told before down, both at the press itself and not at the release.
    EXPECT_EQ(heard, "CDUCDU");
    EXPECT_EQ(service.CurrentControlScheme(), eControlScheme::Keyboard);

    service.SetEnabled(false);
    // While the service is disabled the press makes no event, but the input still remembers the
    // button as held.
    Press(true);
    EXPECT_EQ(heard, "CDUCDU");
    service.SetEnabled(true);
    // A press held while the maps are enabled performs at once.
    EXPECT_EQ(heard, "CDUCDUD");
}

TEST_F(InputServiceTest, TheMovedTestIsStrictOnEachAxis) {
    InputService& service = MakeService(R"({"PointerMovedThreshold": 2})");
    struct Case {
        Vec2 Delta;
        bool IsMoved;
    };
    // Each axis is compared on its own and by size, ignoring the sign. (-2, 2) is longer than 2 as
    // a vector, yet neither axis exceeds the threshold.
    for (const Case& entry : {Case{{2, 0}, false}, Case{{2.5f, 0}, true}, Case{{0, -2.5f}, true}, Case{{-2, 2}, false},
                              Case{{0, 0}, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", entry.Delta.x, entry.Delta.y));
        input.Feed({DeviceKind::Mouse, "delta", entry.Delta});
        EXPECT_EQ(service.IsPointerMoved(), entry.IsMoved);
        // A new frame clears the delta, so one case does not leak into the next.
        Step();
    }
}

TEST_F(InputServiceTest, TheOverUITestRunsOnceAFrameAndCountsOnlyUILayers) {
    InputService& service = MakeService(R"({"UILayersIndices": [5]})");
    Engine::Object& button = NewObject("Button");
    button.SetLayer(5);
    Engine::Object& wall = NewObject("Wall");
    ui.Hits = {&wall};

    // Frame 0 answers without asking.
    EXPECT_FALSE(service.IsPointerOverUI());
    EXPECT_EQ(ui.Casts, 0);
    Step();
    MoveMouse({12, 34});
    EXPECT_FALSE(service.IsPointerOverUI());
    EXPECT_EQ(ui.LastPoint, Vec2(12, 34));
    // The button is added after this frame's cast, so the stored answer stays false and the count
    // stays at 1 until the next step.
    ui.Hits = {&wall, &button};
    EXPECT_FALSE(service.IsPointerOverUI());
    EXPECT_EQ(ui.Casts, 1);
    Step();
    EXPECT_TRUE(service.IsPointerOverUI());
    EXPECT_EQ(ui.Casts, 2);

    // A press on the UI is still an event; only listeners that ask ignore it.
    int downs = 0;
    service.OnPointerDown.Add(&owner, [&downs] { ++downs; });
    Press(true);
    EXPECT_EQ(downs, 1);
}

TEST_F(InputServiceTest, SchemeChangesAreToldAndOnlyKnownNamesCount) {
    InputService& service = MakeService();
    std::vector<eControlScheme> heard;
    service.OnSchemeChanged.Add(&owner, [&heard](eControlScheme scheme) { heard.push_back(scheme); });
    Press(true, DeviceKind::Gamepad, "buttonWest");
    Press(true, DeviceKind::Mouse);
    EXPECT_THAT(heard, testing::ElementsAre(eControlScheme::Gamepad, eControlScheme::Pointers));
    EXPECT_EQ(InputService::DebugCurrentControlScheme(), "Pointers");

    for (const auto& [name, scheme] :
         {std::pair("Pointers", eControlScheme::Pointers), std::pair("Gamepad", eControlScheme::Gamepad),
          std::pair("Keyboard", eControlScheme::Keyboard), std::pair("keyboard", eControlScheme::None),
          std::pair("", eControlScheme::None)}) {
        EXPECT_EQ(ControlSchemeExtensions::ToControlScheme(name), scheme) << name;
    }
}

TEST_F(InputServiceTest, TheDebugKeysAreReadThroughTheServiceWhileItLives) {
    InputService& service = MakeService();
    Press(true, DeviceKind::Keyboard, "e");
    EXPECT_TRUE(InputService::DebugActions().NextLevel().WasPerformedThisFrame());
    EXPECT_FALSE(InputService::DebugActions().PreviousLevel().WasPerformedThisFrame());
    service.Self().Destroy();
    // The object is gone only after the step, and from then on the static accessor has no service
    // to read from and throws.
    Step();
    EXPECT_THROW(InputService::DebugActions(), Engine::Error);
}

TEST_F(InputServiceTest, TheJoystickFollowsAtOnceOrByAFractionOfTheDistance) {
    // At 50 frames a second a frame lasts 0.02 seconds, so a Smoothness of 10 covers 10 * 0.02 =
    // 0.2 of the way in one frame. The negative value of the first case jumps there at once.
    framesPerSecond = 50;
    Engine::Camera& camera = MakeCamera();
    const auto axisTowards = [&](Vec2 from, Vec2 to, float radius) {
        // The expected axis is the drag measured in the camera's local space at depth 5, then
        // divided by the radius.
        const Vec3 drag = ScreenToLocalCamPos(camera, to, 5) - ScreenToLocalCamPos(camera, from, 5);
        return Vec2(drag) / radius;
    };
    struct Case {
        const char* Settings;
        float Covered;  ///< Of the way to the target after the first frame of the drag.
    };
    for (const Case& entry : {Case{R"({"Smoothness": -1, "Radius": 100, "FixedInitialPosition": true})", 1.0f},
                              Case{R"({"Smoothness": 10, "Radius": 100, "FixedInitialPosition": true})", 0.2f}}) {
        SCOPED_TRACE(entry.Settings);
        InputService& service = MakeService(entry.Settings);
        MoveMouse({100, 100});
        Press(true);
        // The press needs a frame of its own, so that the centre is set at the starting point
        // before the pointer moves.
        Step();
        MoveMouse({160, 100});
        Step();
        const Vec2 target = axisTowards({100, 100}, {160, 100}, 100);
        EXPECT_NEAR(service.JoystickGetAxis().x, target.x * entry.Covered, 1e-4f);
        EXPECT_NEAR(service.JoystickGetAxis().y, 0, 1e-4f);
        Press(false);
        // With 0.8 of the distance left after each frame, 60 frames leave about 0.0000015 of it,
        // well inside the tolerance.
        Step(60);
        EXPECT_NEAR(glm::length(service.JoystickGetAxis()), 0, 1e-3f);
        // The service is removed before the next case makes its own, so two of them never answer
        // the same input.
        service.Self().Destroy();
        Step();
    }
}

TEST_F(InputServiceTest, ADragBeyondTheRadiusPullsTheCentreAlong) {
    Engine::Camera& camera = MakeCamera();
    InputService& service = MakeService(R"({"Radius": 0.1})");
    MoveMouse({100, 100});
    Press(true);
    Step();
    MoveMouse({300, 100});
    Step();
    // The frame of the drag keeps its full length; the centre then trails at the radius.
    EXPECT_GT(service.JoystickGetAxis().x, 1.5f);
    MoveMouse({301, 100});
    Step();
    const float oneStep = (ScreenToLocalCamPos(camera, {301, 100}, 5) - ScreenToLocalCamPos(camera, {300, 100}, 5)).x;
    // After the long drag the centre sits 0.1 behind the pointer. One more pixel adds oneStep to
    // that before the centre follows, and dividing by the radius gives an axis just above 1.
    EXPECT_NEAR(service.JoystickGetAxis().x, (0.1f + oneStep) / 0.1f, 1e-3f);
}

TEST_F(InputServiceTest, ThePointerMeetsTheLevelPlaneBelowTheCamera) {
    Engine::Camera& camera = MakeCamera();
    camera.Self().SetLocalPosition({0, 10, 0});
    // Turned 90 degrees about x, the camera looks straight down from height 10 onto the plane at
    // 1.2.
    camera.Self().SetLocalRotation(Engine::Euler({90, 0, 0}));
    InputService& service = MakeService();
    world.AllScenes().ProjectServices().BindInstance<IInputService>(service);
    PointerWorldPosition& pointer = NewObject("Pointer").Add<PointerWorldPosition>();
    const Engine::Ray ray = camera.ScreenPointToRay({200, 300});
    MoveMouse({200, 300});
    const Vec3 point = pointer.GetPointerWorldPosition();
    EXPECT_NEAR(point.y, 1.2f, 1e-4f);
    // The cross product is zero only if the point lies on the camera's ray, so with the height
    // check the point is fixed fully.
    EXPECT_NEAR(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 0, 1e-3f);
}

}  // namespace

namespace {

class CanvasOverUITest : public Testing::WorldTest {
protected:
    CanvasOverUITest() { CodeBase::RegisterInputComponents(world.Types()); }
};

TEST_F(CanvasOverUITest, WithNothingBoundTheCanvasesAreAsked) {
    auto& service = Spawn(R"({"components": {"InputService": {}}})").Get<CodeBase::InputService>();
    Spawn(R"({"components": {"CanvasRect": {}, "Canvas": {}}, "children": [
        {"name": "Button", "layer": 5, "components": {"Image": {"SizeDelta": 100}}},
        {"name": "Backdrop", "layer": 0, "components": {"Image": {"SizeDelta": 400}}}]})");
    // In frame 0 the service answers false without asking, so the test has to move past it.
    Step();
    auto& input = world.Services().Resolve<Engine::Input>();
    input.Feed({Engine::DeviceKind::Mouse, "position", {270, 480}});
    EXPECT_TRUE(service.IsPointerOverUI());
    Step();
    // 150 to the side is outside the button, which reaches 50 from the centre, but still on the
    // backdrop, which reaches 200. The backdrop's layer 0 is not a UI layer by default.
    input.Feed({Engine::DeviceKind::Mouse, "position", {270 + 150, 480}});
    EXPECT_FALSE(service.IsPointerOverUI());
}

}  // namespace

namespace {

TEST_F(InputServiceTest, AFastDragIsOneSwipeUntilThePressEnds) {
    MakeCamera();
    InputService& service = MakeService();
    const InputSettings settings{.SwipeMagnitudeThreshold = 0.5f};
    SwipeService swipes(service, settings);
    std::vector<Vec2> heard;
    swipes.OnSwipe.Add(&owner, [&heard](Vec2 direction) { heard.push_back(direction); });
    // The swipe service is ticked by hand, after the pointer moves and before the frame ends,
    // while the moved state still holds.
    const auto frame = [&](Vec2 pointer) {
        MoveMouse(pointer);
        swipes.Tick();
        Step();
    };
    swipes.Initialize();
    MoveMouse({270, 480});
    Press(true);
    frame({270, 480});
    frame({272, 480});
    EXPECT_TRUE(heard.empty());
    frame({470, 480});
    // This second fast move belongs to the same press, so it adds no further swipe.
    frame({670, 480});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].x, 1, 1e-5f);
    Press(false);
    // A tick with the button up lets the service see that the press has ended, which makes it
    // ready for another swipe.
    frame({670, 480});
    Press(true);
    frame({670, 480});
    frame({670, 200});
    ASSERT_EQ(heard.size(), 2u);
    // Screen y grows upwards, so going from 480 to 200 is a swipe down. The 280 pixels arrive as
    // length 1, a direction and not a distance.
    EXPECT_NEAR(heard[1].y, -1, 1e-5f);
}

}  // namespace

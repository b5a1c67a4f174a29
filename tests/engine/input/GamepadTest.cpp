/*
 * Drives actions from a virtual SDL joystick, through SDL's own event queue. The fixture attaches
 * the pad once SdlInput exists; the test then sets buttons or axes and calls Pump, which hands the
 * events to SdlInput, and so on to Input and the actions. Rumble goes the other way and lands in a
 * list through a callback.
 */
#include <SDL2/SDL.h>

#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/input/SdlInput.h"
#include "engine/input/TextEntry.h"
#include "engine/platform/Screen.h"
#include "support/WorldTest.h"

namespace {

// No binding names a group here, so the scheme follows from the device alone; <Pointer> takes in
// the mouse.
constexpr const char* Actions = R"j({"name": "Test", "maps": [{"name": "Main", "actions": [
    {"name": "Down", "type": "Button", "interactions": "Press"}, {"name": "Move", "type": "Value"}],
  "bindings": [{"path": "<Gamepad>/buttonWest", "action": "Down"}, {"path": "<Gamepad>/leftStick", "action": "Move"},
               {"path": "<Mouse>/leftButton", "action": "Down"}]}],
  "controlSchemes": [{"name": "Pointers", "devices": [{"devicePath": "<Pointer>"}]},
                     {"name": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]}]})j";

/// A gamepad that SDL makes up, plugged in while the game runs.
class GamepadTest : public Testing::WorldTest {
protected:
    GamepadTest() {
        actions.Enable();
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = "Test pad";
        description.userdata = this;
        // SDL takes a plain C function, so the lambda captures nothing and gets the fixture
        // through userdata. Returning 0 reports success.
        description.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<GamepadTest*>(self)->rumbles.emplace_back(low, high);
            return 0;
        };
        // Gives -1 on failure. The test asserts on it, because gtest's fatal assertions can't be
        // used in a constructor.
        deviceIndex = SDL_JoystickAttachVirtualEx(&description);
        Pump();
    }

    // A test that unplugs the pad leaves null and -1 behind, so neither step is done twice.
    ~GamepadTest() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
    }

    // The updates turn the virtual pad's state into queued events, so they have to come before the
    // polling.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        for (SDL_Event event; SDL_PollEvent(&event);) devices.Handle(event);
    }

    // SDL sets virtual buttons and axes through an open joystick, not a device index.
    SDL_Joystick* Pad() {
        if (!joystick) joystick = SDL_JoystickOpen(deviceIndex);
        return joystick;
    }

    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    Engine::SdlInput devices{world.Services().Resolve<Engine::Pointers>(), input,
                             world.Services().Resolve<Engine::TextEntry>(), world.Services().Resolve<Engine::Screen>()};
    Engine::ActionSet actions{input, Engine::ActionMapsData::Parse(Actions, "Test")};
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    std::vector<std::pair<Uint16, Uint16>> rumbles;
};

TEST_F(GamepadTest, APadPluggedInLaterDrivesActionsRumblesAndLetsGoWhenUnplugged) {
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    ASSERT_EQ(devices.GamepadCount(), 1);
    Engine::InputAction& down = *actions.FindAction("Down");
    Engine::InputAction& move = *actions.FindAction("Move");

    SDL_JoystickSetVirtualButton(Pad(), SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    Pump();
    EXPECT_TRUE(down.IsPressed());
    EXPECT_EQ(actions.CurrentScheme(), "Gamepad");

    // A stick that drifts near its rest moves nothing, and keeps the mouse's scheme.
    input.Feed({Engine::DeviceKind::Mouse, "position", {5, 5}});
    // 2000 of 32767 is about 0.06, small enough to read as rest.
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, 2000);
    Pump();
    EXPECT_EQ(move.ReadVector2(), Engine::Vec2(0));
    EXPECT_EQ(actions.CurrentScheme(), "Pointers");
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's y axis grows downwards, so the minimum is full up. Full on both axes is cut to length
    // 1, about 0.707 each.
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Pump();
    EXPECT_NEAR(move.ReadVector2().x, 0.707f, 0.01f);
    EXPECT_NEAR(move.ReadVector2().y, 0.707f, 0.01f);

    EXPECT_TRUE(devices.Rumble(1, 0.5f, 0.1f));
    ASSERT_EQ(rumbles.size(), 1u);
    // Strengths from 0 to 1 span 16 bits: 0.5 * 65535 is 32767.5, cut to 32767.
    EXPECT_EQ(rumbles[0], std::make_pair(Uint16{65535}, Uint16{32767}));

    SDL_JoystickClose(std::exchange(joystick, nullptr));
    SDL_JoystickDetachVirtual(std::exchange(deviceIndex, -1));
    Pump();
    EXPECT_EQ(devices.GamepadCount(), 0);
    // The button and stick were still held when the pad went, so unplugging itself has to release
    // them.
    EXPECT_FALSE(down.IsPressed());
    EXPECT_EQ(move.ReadVector2(), Engine::Vec2(0));
    EXPECT_FALSE(devices.Rumble(1, 1, 0.1f));
}

}  // namespace

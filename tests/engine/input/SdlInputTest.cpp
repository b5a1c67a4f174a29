/*
 * Feeds hand-made SDL events to SdlInput and checks what comes out at three ends: pointer events,
 * input actions and typed text. A fixture sets up one screen, one action map and two recorders, so
 * that a test calls Handle and then compares what was recorded. No event goes through SDL's own
 * queue and no frame is stepped in between, so the effects checked here have to show as soon as
 * Handle or ReleaseAll returns.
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

constexpr const char* Actions = R"j({"name": "Test", "maps": [{"name": "Main", "actions": [
    {"name": "Down", "type": "Button", "interactions": "Press"}, {"name": "Quit", "type": "Button"}],
  "bindings": [{"path": "<Mouse>/leftButton", "action": "Down"}, {"path": "<Touchscreen>/press", "action": "Down"},
               {"path": "<Keyboard>/escape", "action": "Quit"}]}]})j";

// Members are built in the order they stand in: the services come first because devices and
// actions are constructed from them. The constructor body runs last, so it can already subscribe
// to pointers and actions.
class SdlInputTest : public Testing::WorldTest {
protected:
    SdlInputTest() {
        screen.Width = 1080;
        screen.Height = 1920;
        screen.Density = 2;
        actions.Enable();
        actions.FindAction("Down")->OnPerformed.Add(&owner, [this] { ++downs; });
        pointers.OnEvent.Add(&owner, [this](const Engine::PointerEvent& event) { events.push_back(event); });
    }

    // SDL_Event is a union whose members begin with the type, so filling in the button member also
    // sets event.type. A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a press
    // that SDL made from a touch.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        return event;
    }

    static SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = device, .fingerId = 7, .x = x, .y = y};
        return event;
    }

    Engine::Screen& screen = world.Services().Resolve<Engine::Screen>();
    Engine::Pointers& pointers = world.Services().Resolve<Engine::Pointers>();
    Engine::Input& input = world.Services().Resolve<Engine::Input>();
    Engine::TextEntry& text = world.Services().Resolve<Engine::TextEntry>();
    Engine::SdlInput devices{pointers, input, text, screen};
    Engine::ActionSet actions{input, Engine::ActionMapsData::Parse(Actions, "Test")};
    Engine::Tracked owner;
    std::vector<Engine::PointerEvent> events;
    int downs = 0;
};

TEST_F(SdlInputTest, AClickInOneMillisecondIsADownAndAnUpInPixelsFromTheBottomLeft) {
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 200));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Phase, Engine::PointerPhase::Down);
    EXPECT_EQ(events[1].Phase, Engine::PointerPhase::Up);
    // At a density of 2, 100 and 200 in window units are 200 and 400 in pixels; SDL counts y from
    // the top, the engine from the bottom, hence 1920 - 400 = 1520.
    EXPECT_EQ(events[0].Position, Engine::Vec2(200, 1920 - 400));
    EXPECT_FALSE(events[0].IsTouch);
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(pointers.IsPressed());
}

TEST_F(SdlInputTest, ATouchIsReportedOnceAndNeverAlsoAsTheMouse) {
    // SDL may make up a mouse press for a touch, and a touch for a mouse press; neither counts.
    devices.Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.75f));
    // In pixels this is 270 and 1440, or 480 from the bottom: the very spot of the finger above,
    // so only the device id tells the two apart.
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));
    devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, 135, 720, SDL_TOUCH_MOUSEID));
    devices.Handle(Finger(SDL_FINGERUP, 0.25f, 0.75f));
    devices.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].IsTouch);
    EXPECT_EQ(events[0].Id, 1);
    EXPECT_EQ(events[0].Position, Engine::Vec2(270, 480));
    EXPECT_EQ(events[1].Phase, Engine::PointerPhase::Up);
    EXPECT_EQ(downs, 1);
}

TEST_F(SdlInputTest, KeysArriveByPlaceOnTheKeyboardAndRepeatsAreIgnored) {
    int quits = 0;
    actions.FindAction("Quit")->OnPerformed.Add(&owner, [&quits] { ++quits; });
    SDL_Event key{};
    // Only the scancode is filled in and the key symbol stays 0, so the binding can be met by the
    // key's place alone.
    key.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 0, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}};
    devices.Handle(key);
    key.key.repeat = 1;
    devices.Handle(key);
    // The state field still says pressed, so the release has to be read from the event type.
    key.key.type = SDL_KEYUP;
    key.key.repeat = 0;
    devices.Handle(key);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(actions.FindAction("Quit")->IsPressed());
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfWhatWasHeld) {
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    devices.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    SDL_Event key{};
    key.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}};
    devices.Handle(key);
    ASSERT_TRUE(actions.FindAction("Quit")->IsPressed());

    // Each held pointer ends in a Cancel and not an Up, the mouse before the finger, so events 2
    // and 3 answer the two downs.
    devices.ReleaseAll();
    EXPECT_FALSE(pointers.IsPressed());
    EXPECT_FALSE(actions.FindAction("Down")->IsPressed());
    EXPECT_FALSE(actions.FindAction("Quit")->IsPressed());
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].Phase, Engine::PointerPhase::Cancel);
    EXPECT_EQ(events[3].Phase, Engine::PointerPhase::Cancel);
    EXPECT_TRUE(events[3].IsTouch);

    // The release that comes once the game is back is not a second one.
    devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_EQ(events.size(), 4u);
}

// Writes the calls into one string, so that a single comparison checks their order as well as
// their number.
struct TypedText final : Engine::ITextReceiver {
    void OnTextTyped(std::string_view utf8) override { log += utf8; }
    void OnTextErased() override { log += "<erase>"; }
    void OnTextSubmitted() override { log += "<submit>"; }
    void OnTextEntryLost() override { log += "<lost>"; }
    std::string log;
};

TEST_F(SdlInputTest, TypingReachesTheTextEntryOnlyWhileSomethingHasIt) {
    const auto typed = [this](const char* utf8) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        devices.Handle(event);
    };
    const auto pressed = [this](SDL_Scancode scancode, Uint8 repeat) {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.scancode = scancode}};
        devices.Handle(event);
    };
    TypedText first;
    TypedText second;
    typed("lost");
    pressed(SDL_SCANCODE_BACKSPACE, 0);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no text events until a field asks";

    text.Begin(first);
    EXPECT_TRUE(SDL_IsTextInputActive());
    typed("h\xC3\xA9");
    pressed(SDL_SCANCODE_BACKSPACE, 0);
    pressed(SDL_SCANCODE_BACKSPACE, 1);
    pressed(SDL_SCANCODE_KP_ENTER, 0);
    // Taking the entry over tells the former holder that it was lost; the submit before did not
    // end it. An End by the holder itself, as for second below, sends no such call.
    text.Begin(second);
    typed("x");
    pressed(SDL_SCANCODE_RETURN, 0);
    text.End(first);
    EXPECT_TRUE(SDL_IsTextInputActive()) << "only the one that has it can end it";
    text.End(second);
    EXPECT_FALSE(SDL_IsTextInputActive());
    typed("late");

    EXPECT_EQ(first.log, "h\xC3\xA9<erase><erase><submit><lost>") << "a held backspace repeats";
    EXPECT_EQ(second.log, "x<submit>");
}

}  // namespace

/*
 * Plays scripts of pointer and key commands against a running game and checks what reaches its
 * input. The fixture starts the game, then listens to three button actions and to the pointer
 * events, so that each script leaves its trace in `performed` and `positions`. A script that fails
 * returns 1 and leaves its message in `errors`.
 */
#include <sstream>

#include "Driver.h"
#include "Options.h"
#include "engine/input/ActionSet.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "support/WorldTest.h"

namespace {

using namespace Play;

// Down and Up share the left button and differ only in their interaction: the test below expects
// Down at the press and Up at the release.
constexpr const char* Actions = R"j({"name": "Test", "maps": [{"name": "Main", "actions": [
    {"name": "Down", "type": "Button", "interactions": "Press"},
    {"name": "Up", "type": "Button", "interactions": "Press(behavior=1)"},
    {"name": "Jump", "type": "Button"}],
  "bindings": [{"path": "<Mouse>/leftButton", "action": "Down"}, {"path": "<Mouse>/leftButton", "action": "Up"},
               {"path": "<Keyboard>/space", "action": "Jump"}]}]})j";

class InputCommands : public testing::Test {
protected:
    InputCommands() {
        const std::string_view arguments[] = {"-"};
        PlayOptions options = ParseOptions(arguments);
        options.Game.AssetsFolder = Testing::GameAssets();
        options.Game.DataFolder = data.Path();
        options.Game.StartScene = "Game";  // Past the publisher's intro, which has tests of its own.
        game.emplace(options.Game);
        actions.emplace(world().Services().Resolve<Engine::Input>(), Engine::ActionMapsData::Parse(Actions, "Test"));
        actions->Enable();
        for (const char* name : {"Down", "Up", "Jump"}) {
            // The name is captured by value. It points at a string literal, so it stays valid
            // after the loop has ended.
            actions->FindAction(name)->OnPerformed.Add(&owner, [this, name] { performed.emplace_back(name); });
        }
        world().Services().Resolve<Engine::Pointers>().OnEvent.Add(
            &owner, [this](const Engine::PointerEvent& event) { positions.push_back(event.Position); });
    }

    Engine::World& world() { return game->GameWorld(); }
    int Run(const std::string& script) {
        std::istringstream text(script);
        // Each call makes a new driver over the same game, so line numbers start again at 1 while
        // a pointer left pressed stays pressed.
        return Driver(*game, output, errors).Run(ParseScript(text));
    }

    Testing::LogCapture log;
    // Declared before `game` and so destroyed after it: the folder outlives the application that
    // uses it.
    Testing::TemporaryFolder data;
    std::optional<Engine::Application> game;
    std::optional<Engine::ActionSet> actions;
    Engine::Tracked owner;
    std::vector<std::string> performed;
    std::vector<Engine::Vec2> positions;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(InputCommands, PressMoveReleaseAndKeyArriveAsActionsInScreenPixels) {
    ASSERT_EQ(Run("press 0.25 0.75\nmove 1 0\nrelease\nwait 0.1\nkey space\npress\nrelease\n"), 0) << errors.str();
    EXPECT_THAT(performed, testing::ElementsAre("Down", "Up", "Jump", "Down", "Up"));
    // Scripts measure from the top left, pixels from the bottom left. On a screen of 540x960,
    // "0.25 0.75" gives x = 0.25 * 540 = 135 and y = (1 - 0.75) * 960 = 240. A press without
    // numbers lands on the centre, and a release repeats the last position.
    EXPECT_THAT(positions, testing::ElementsAre(Engine::Vec2(135, 240), Engine::Vec2(540, 960), Engine::Vec2(540, 960),
                                                Engine::Vec2(270, 480), Engine::Vec2(270, 480)));
}

TEST_F(InputCommands, RefuseWhatNoPlayerCouldDo) {
    const std::pair<const char*, const char*> cases[] = {
        {"release\n", "line 1: the pointer is not pressed\n"},
        {"press\npress\n", "line 2: the pointer is already pressed; release it first\n"},
        {"press 0.5\n", "line 1: usage: press [X Y] (fractions of the screen from the top left; the centre)\n"},
        {"move 1.5 0\n", "line 1: usage: move X Y (fractions of the screen from the top left)\n"},
        {"key jump\n", "line 1: there is no key \"jump\"; keys are named as \"space\", \"q\" or \"upArrow\"\n"},
    };
    for (const auto& [script, failure] : cases) {
        errors.str("");
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(errors.str(), failure);
        // The cases share one game. In the second, the first press succeeds before the second is
        // refused, so the pointer must be released for the next case.
        if (world().Services().Resolve<Engine::Pointers>().IsPressed()) Run("release\n");
    }
}

}  // namespace

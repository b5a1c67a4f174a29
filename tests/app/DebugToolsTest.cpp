/*
 * Runs the whole game with its debug switch on and checks that debug keys, console and version
 * label reach the live game state. The switch is flipped in a copy of the config text that goes
 * into the asset store during set-up, so the game reads it as it starts. Each test first steps
 * until the level is playable, then presses keys through the input service and reads the outcome
 * from progress, the clock, the console or the open windows. A second fixture uses the plain
 * install and checks that the same input leaves everything as it was.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "GameFixture.h"
#include "app/debug/DebugConsoleOptions.h"
#include "core/save/PersistentProgressService.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Label.h"
#include "engine/debug/Console.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "menus/debug/DebugTools.h"

namespace Testing {
namespace {

using namespace CodeBase;

/// The game as shipped, with its debug switch turned on in memory.
void InstallInDebugMode(Engine::World& world) {
    // The game is installed first and the changed text is added last, under the path the config is
    // read from. The file on disk is only read, so other tests still see the switch off.
    InstallGame(world);
    std::ifstream file(GameAssets() / "configs/General.config.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string config = text.str();
    // The match is literal, down to the single space after the colon. If the config is formatted
    // differently, the assertion fails here and returns before the replacement, instead of letting
    // the tests run with debug mode off.
    const std::size_t at = config.find("\"_debugMode\": false");
    ASSERT_NE(at, std::string::npos);
    config.replace(at, std::string("\"_debugMode\": false").size(), "\"_debugMode\": true");
    world.Services().Resolve<Engine::Assets>().AddFile("configs/General.config.json", config);
}

class DebugToolsTest : public GameTest {
protected:
    DebugToolsTest() : GameTest(&InstallInDebugMode) {}

    // Press and release are fed on separate frames, so the game sees the key held for one frame
    // and let go on the next. Two calls in a row therefore count as two presses.
    void Key(std::string_view key) {
        auto& input = game.GameWorld().Services().Resolve<Engine::Input>();
        input.Feed({Engine::DeviceKind::Keyboard, key, Engine::Vec2(1, 0)});
        game.Step();
        input.Feed({Engine::DeviceKind::Keyboard, key, Engine::Vec2(0)});
        game.Step();
    }
    int Level() { return progress.PlayerProgress().CurrentLevelNumber.Value(); }
    Engine::Console& Console() { return game.GameWorld().Services().Resolve<Engine::Console>(); }
};

TEST_F(DebugToolsTest, LevelKeysMoveAndReloadWithoutGoingBelowTheFirst) {
    ASSERT_TRUE(StepUntilPlayable());
    int resets = 0;
    Engine::Tracked owner;
    // Every state entry calls this, but only an exact ResetState adds to the count. The lambda
    // holds a reference to the local counter, so the listener is removed at the end of the test.
    machine.OnEnter.Add(&owner, [&](IExitableGameState&) { resets += machine.IsActiveExactly<ResetState>() ? 1 : 0; });

    Key("q");
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(resets, 1) << "the first level is reloaded";
    ASSERT_TRUE(StepUntilPlayable());
    Key("e");
    EXPECT_EQ(Level(), 2);
    ASSERT_TRUE(StepUntilPlayable());
    Key("c");
    EXPECT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::Completed); }, 30))
        << "a completed level opens its window at once";
    machine.OnEnter.RemoveAll(&owner);
}

TEST_F(DebugToolsTest, TimeKeyStopsTimeAndStartsItAgain) {
    ASSERT_TRUE(StepUntilPlayable());
    Engine::Clock& clock = game.GameWorld().FrameClock();
    Key("t");
    EXPECT_EQ(clock.TimeScale(), 0);
    Key("t");
    EXPECT_EQ(clock.TimeScale(), 1);
    // With a scale of 0.5 the key gives 1, not 0: it stops time only from full speed.
    clock.SetTimeScale(0.5f);
    Key("t");
    EXPECT_EQ(clock.TimeScale(), 1) << "a slowed game counts as stopped";
}

TEST_F(DebugToolsTest, ConsoleOpensOnItsKeyAndItsOptionsAct) {
    ASSERT_TRUE(StepUntilPlayable());
    Key("backquote");
    ASSERT_TRUE(Console().IsOpen());
    EXPECT_FALSE(Console().Mesh().Indices.empty()) << "the console is drawn";

    const auto& options = Console().Options();
    // Must hold before the lookups by position below, since front() on an empty list is undefined.
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.front().Name, "ShowBanner") << "options without a category come first";
    EXPECT_EQ(options[1].Name, "Previous");
    EXPECT_EQ(options[3].Name, "Set");
    const auto set = std::ranges::find(options, std::string("Set"), &Engine::ConsoleOption::Name);
    // std::get throws if the option is of another kind, so this also checks that the option takes
    // a number. Writing 0 must come out as level 1.
    std::get<Engine::ConsoleNumber>(set->Kind).Write(0);
    EXPECT_EQ(Level(), 1) << "a level below the first is the first";
    const auto info = std::ranges::find(options, std::string("Info"), &Engine::ConsoleOption::Name);
    EXPECT_THAT(std::get<Engine::ConsoleText>(info->Kind).Read(), testing::StartsWith("Max level = "));

    Key("backquote");
    EXPECT_FALSE(Console().IsOpen());
}

TEST_F(DebugToolsTest, VersionLabelFillsItsOwnText) {
    ASSERT_TRUE(StepUntilPlayable());
    const auto labels = game.GameWorld().AllScenes().FindAll<GameVersionTextUpdater>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front()->Get<Engine::Label>().Text(), std::string("v") + ApplicationVersion());
}

/// As shipped, in a release build or with the switch off, none of it is there.
class ShippedDebugToolsTest : public GameTest {};

TEST_F(ShippedDebugToolsTest, NoKeyActsAndTheConsoleStaysClosed) {
    ASSERT_TRUE(StepUntilPlayable());
    auto& input = game.GameWorld().Services().Resolve<Engine::Input>();
    // The same press and release as in the other fixture's Key, one frame each, so a key that did
    // act would show in the checks below.
    for (const char* key : {"q", "e", "t", "backquote"}) {
        input.Feed({Engine::DeviceKind::Keyboard, key, Engine::Vec2(1, 0)});
        game.Step();
        input.Feed({Engine::DeviceKind::Keyboard, key, Engine::Vec2(0)});
        game.Step();
    }
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), 1);
    EXPECT_EQ(game.GameWorld().FrameClock().TimeScale(), 1);
    EXPECT_FALSE(game.GameWorld().Services().Resolve<Engine::Console>().IsOpen());
    EXPECT_TRUE(game.GameWorld().AllScenes().FindAll<DebugLevelsSwitch>().empty());
}

}  // namespace
}  // namespace Testing

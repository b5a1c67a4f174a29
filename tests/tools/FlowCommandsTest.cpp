/*
 * Runs short scripts of play commands against the whole game and checks the exit code, the report
 * and the wording of errors. Each call of Run makes a new Driver, but the game and both text
 * streams last for the whole test. A script therefore goes on from where the one before left the
 * game, and the streams are emptied wherever a test compares only the newest text. Some tests also
 * reach into the game's services, to bring about a state or to see what a command changed.
 */
#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "Driver.h"
#include "Options.h"
#include "character/Character.h"
#include "core/progress/RuntimeProgress.h"
#include "core/progress/ShopItemsData.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

namespace Play {
namespace {

class FlowCommands : public testing::Test {
protected:
    FlowCommands() {
        const std::string_view arguments[] = {"-"};
        PlayOptions options = ParseOptions(arguments);
        options.Game.AssetsFolder = Testing::GameAssets();
        // Each test starts with an empty data folder, so no saved progress reaches it from
        // another.
        options.Game.DataFolder = data.Path();
        options.Game.StartScene = "Game";  // Past the publisher's intro, which has tests of its own.
        // The game is held in an optional because its options have to be put together first.
        game.emplace(options.Game);
    }

    int Run(const std::string& script) {
        std::istringstream text(script);
        // Line numbers in error messages count from the start of this script, not from the start
        // of the test.
        return Driver(*game, output, errors).Run(ParseScript(text));
    }

    // The order of the members matters: they are destroyed from the last to the first, so the game
    // closes before its data folder is removed, and the log still catches errors from both.
    Testing::LogCapture log;
    Testing::TemporaryFolder data;
    std::optional<Engine::Application> game;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(FlowCommands, UntilWaitsForAStateAndFailsNamingWhatThereIs) {
    // The numbers are time limits in seconds. With a limit of 0 there is no time to wait for the
    // window, so it has to be open when the state is reached.
    EXPECT_EQ(Run("until state LoadLevelState 2\nuntil window LoadingMenu 0\nreport\n"), 0) << errors.str();
    EXPECT_THAT(output.str(),
                testing::StartsWith(R"({"state":"LoadLevelState","level":1,"windows":["LoadingMenu"],"gems":0,)"));

    // The first script goes on from the loading screen above, and by the end of its half second
    // the game is in its first level, as the windows in the message show. The last two fail on
    // their wording: an unknown kind gets the short usage, a missing name the full one.
    const std::pair<const char*, const char*> failures[] = {
        {"until window MainMenu 0.5\n", "line 1: no window MainMenu after 0.5 s (windows is HUD, Level1Tutorial)\n"},
        {"until state CompletedGameState 0.5\n",
         "line 1: no state CompletedGameState after 0.5 s (state is PlayingState)\n"},
        {"until level 3\n", "line 1: usage: until state|window NAME [S]\n"},
        {"until state\n", "line 1: usage: until state NAME [S] | until window NAME [S]\n"},
    };
    for (const auto& [script, failure] : failures) {
        // The whole text is compared below, so the message of the case before has to go.
        errors.str("");
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(errors.str(), failure);
    }
}

TEST_F(FlowCommands, ALevelCommandLoadsThatLevelAndWaitsUntilItCanBePlayed) {
    EXPECT_EQ(Run("until state PlayingState\nlevel 3\nreport\n"), 0) << errors.str();
    // The script has no wait between "level" and "report", so the command itself must have waited
    // until the level was ready.
    EXPECT_THAT(output.str(), testing::StartsWith(R"({"state":"WaitingToPlayState","level":3,)"));
}

TEST_F(FlowCommands, ALevelCommandPlaysACourseSceneAsTheLevelAndNamesOneThatIsMissing) {
    EXPECT_EQ(Run("until state PlayingState\nlevel scenes/LavaCourse\n"), 0) << errors.str();
    // An object tagged "Lava" shows that the course scene was really loaded.
    EXPECT_NE(game->GameWorld().AllScenes().FindWithTag("Lava"), nullptr);

    errors.str("");
    EXPECT_EQ(Run("level scenes/NoSuchCourse\n"), 1);
    EXPECT_THAT(errors.str(), testing::HasSubstr("scenes/NoSuchCourse"));
}

TEST_F(FlowCommands, AdvanceTakesWhatIsFreeAtALevelsEndUntilTheNextLevelCanBePlayed) {
    // The test enters the end states through the state machine instead of playing each level to
    // its end.
    auto& machine = game->GameWorld().AllScenes().ProjectServices().Resolve<CodeBase::IGameStateMachine>();
    // Failed on the first level, the claim is free; the level is played again.
    ASSERT_EQ(Run("until state PlayingState\n"), 0) << errors.str();
    machine.Enter<CodeBase::FailedGameState>();
    EXPECT_EQ(Run("until window Failed\nadvance\nreport\n"), 0) << errors.str();
    EXPECT_THAT(output.str(), testing::HasSubstr(R"("level":1,)"));

    // Won on the third, the claim costs a video: no thanks, then the free skin that the level unlocked.
    output.str("");
    ASSERT_EQ(Run("level 3\n"), 0) << errors.str();
    machine.Enter<CodeBase::CompletedGameState>();
    EXPECT_EQ(Run("until window Completed\nadvance\nreport\n"), 0) << errors.str();
    EXPECT_THAT(output.str(), testing::StartsWith(R"({"state":"WaitingToPlayState","level":4,)"));

    // This level is waiting to be played and has no end to move on from, so the command uses up
    // its whole time limit.
    EXPECT_EQ(Run("advance\n"), 1);
    EXPECT_EQ(errors.str(), "line 1: the level did not move on within 60 s (state is WaitingToPlayState)\n");
}

TEST_F(FlowCommands, AWalkNeedsALevelInPlayAndNamesWhereItStoppedWhenTimeRunsOut) {
    // The order counts: the first script needs a game that has not taken a step yet, and the
    // second then takes it into play. The others are refused for their numbers: 0 is accepted as
    // the first, but -1 and 2 are not, and the time may not be negative. The messages are
    // patterns, with their brackets escaped, because the position of the foot is not a fixed
    // number.
    const std::pair<const char*, const char*> failures[] = {
        {"walk\n", R"(line 1: no level is being played \(state is BootstrapGameState\))"},
        {"until state PlayingState\nwalk 0 0.5\n",
         R"(line 2: the run did not end within 0.5 s \(state is PlayingState, front foot at x -?[0-9]+\.[0-9][0-9]\))"},
        {"walk -1\n", R"(line 1: usage: walk \[E \[S\]\] .*)"},
        {"walk 2\n", R"(line 1: usage: walk \[E \[S\]\] .*)"},
        {"walk 0 -1\n", R"(line 1: usage: walk \[E \[S\]\] .*)"},
    };
    for (const auto& [script, failure] : failures) {
        errors.str("");
        EXPECT_EQ(Run(script), 1) << script;
        // The pattern has to match the whole text, so the closing line break belongs to it.
        EXPECT_THAT(errors.str(), testing::MatchesRegex(std::string(failure) + "\n"));
    }
}

TEST_F(FlowCommands, AWalkOnTheLevelThatGivesLongerStiltsTakesThemFromTheWindowThatOpensOverTheMenu) {
    // The fifth level is the first to offer them, free, in a window of their own.
    EXPECT_EQ(Run("until state PlayingState\nlevel 5\nuntil window RVPlusLength\nwalk 0 1\n"), 1);
    EXPECT_THAT(errors.str(), testing::HasSubstr("(state is PlayingState,"));
    // The game is still in the same run, so this report shows the stilts after the window was
    // dealt with: six parts on each side.
    EXPECT_EQ(Run("report\n"), 0) << errors.str();
    EXPECT_THAT(output.str(), testing::HasSubstr(R"("partsLeft":6,"partsRight":6,)"));
}

TEST_F(FlowCommands, WearChoosesAnItemAndInALevelStandsTheNewPlayerInIt) {
    Engine::Container& services = game->GameWorld().AllScenes().ProjectServices();
    ASSERT_EQ(Run("until state PlayingState\nwear Karen\n"), 0) << errors.str();
    // The player is looked up after the script, so the one checked is the one that stands there
    // once the command is done.
    const Engine::Ref<CodeBase::Character> player = services.Resolve<CodeBase::IGameRegistry>().MainCharacter();
    ASSERT_TRUE(player);
    EXPECT_NE(player->Self().FindObject("Pearls"), nullptr) << "the player stands in Karen's skin";
    CodeBase::ShopItemsData& items =
        services.Resolve<CodeBase::IPersistentProgressService>().PlayerProgress().ShopItemsData;
    // The choice is kept for each tab, so Karen has to be found under Characters.
    EXPECT_EQ(items.ChosenItems().Get(CodeBase::eShopTab::Characters), CodeBase::eShopItem::Karen);
    EXPECT_TRUE(items.GetOrCreateNew(CodeBase::eShopItem::Karen).IsUnlocked.Value());

    // LockedDummy is a known item, unlike Nobody, but there is no tab to choose it on, so it gets
    // a message of its own.
    const std::pair<const char*, const char*> failures[] = {
        {"wear Nobody\n", "line 1: there is no item \"Nobody\"\n"},
        {"wear LockedDummy\n", "line 1: LockedDummy is on no tab of the shop\n"},
        {"wear\n", "line 1: usage: wear ITEM (unlocks and chooses a shop item)\n"},
    };
    for (const auto& [script, failure] : failures) {
        errors.str("");
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(errors.str(), failure);
    }
}

}  // namespace
}  // namespace Play

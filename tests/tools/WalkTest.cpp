#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "Driver.h"
#include "Options.h"
#include "character/Character.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "core/UIWindows.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"

namespace Play {
namespace {

/// The game started on a fresh data folder with a seed, played by scripts.
class Game {
public:
    explicit Game(std::uint32_t seed) {
        const std::string_view arguments[] = {"-"};
        PlayOptions options = ParseOptions(arguments);
        options.Game.AssetsFolder = Testing::GameAssets();
        options.Game.DataFolder = _data.Path();
        options.Game.StartScene = "Game";  // Past the publisher's intro, which has tests of its own.
        options.Game.Seed = seed;
        _game.emplace(options.Game);
    }

    /// Empty when every line succeeded, else the failure.
    std::string Run(const std::string& script) {
        std::istringstream text(script);
        std::ostringstream output;
        std::ostringstream errors;
        Driver(*_game, output, errors).Run(ParseScript(text));
        return errors.str();
    }

    Engine::Container& Services() { return _game->GameWorld().AllScenes().ProjectServices(); }

    /// Seconds of unscaled game time at which the player's swings start from now on.
    const std::vector<float>& FollowSteps() {
        const Engine::Ref<CodeBase::Character> player = Services().Resolve<CodeBase::IGameRegistry>().MainCharacter();
        if (!player) throw Engine::Error("no player to follow");
        const Engine::Clock& clock = _game->GameWorld().FrameClock();
        player->TargetsMover().OnStarted.Add(
            &_owner, [this, &clock](CodeBase::eSide) { _steps.push_back(clock.UnscaledTime()); });
        return _steps;
    }

private:
    Testing::LogCapture _log;
    Testing::TemporaryFolder _data;
    std::optional<Engine::Application> _game;
    Engine::Tracked _owner;
    std::vector<float> _steps;
};

struct Walked {
    std::string Failure;
    std::vector<float> Steps;
    bool IsCompleted = false;
};

/// Walks the course of the big gap with the hand's error, to the run's end.
Walked WalkTheBigGap(std::uint32_t seed, const char* handError) {
    Game game(seed);
    if (std::string failure = game.Run("until state PlayingState\nlevel scenes/BigGapCourse\n"); !failure.empty()) {
        return {.Failure = failure};
    }
    Walked walked;
    const std::vector<float>& steps = game.FollowSteps();
    walked.Failure = game.Run(std::string("walk ") + handError + "\n");
    walked.Steps = steps;
    walked.IsCompleted = game.Run("until state CompletedGameState 0\n").empty();
    return walked;
}

TEST(Walk, AHandOffInTimeWalksTheSameWayForOneSeedAndAnotherForAnotherAndMayFail) {
    const Walked steady = WalkTheBigGap(1, "0");
    ASSERT_EQ(steady.Failure, "");
    EXPECT_TRUE(steady.IsCompleted);

    const Walked shaky = WalkTheBigGap(1, "0.5");
    const Walked again = WalkTheBigGap(1, "0.5");
    const Walked otherSeed = WalkTheBigGap(3, "0.5");
    ASSERT_EQ(shaky.Failure, "");
    ASSERT_GT(shaky.Steps.size(), 2u);
    EXPECT_EQ(shaky.Steps, again.Steps);
    EXPECT_FALSE(shaky.IsCompleted) << "a hand half a second off steps into the big gap";
    ASSERT_FALSE(otherSeed.Steps.empty());
    EXPECT_NE(shaky.Steps.front(), otherSeed.Steps.front()) << "another seed's hand presses at another time";
}

TEST(Walk, ClosesTheOfferOfLongerStiltsForAVideoThatStandsInItsWay) {
    // On a fresh data folder the offer opens a moment after the menu of level 6, for a video.
    Game game(1);
    ASSERT_EQ(game.Run("until state PlayingState\nlevel 6\nuntil window RVPlusLength\nwait 1\n"), "");
    EXPECT_THAT(game.Run("walk 0 1\n"), testing::HasSubstr("(state is PlayingState,"));
    EXPECT_FALSE(game.Services().Resolve<CodeBase::IUIMediator>().IsOpen(CodeBase::eUIWindows::RVPlusLength));
    EXPECT_FALSE(
        game.Services().Resolve<CodeBase::IRuntimeProgressService>().PlayerProgress().IsRVPlusLengthActive.Value())
        << "no video was watched";
}

}  // namespace
}  // namespace Play

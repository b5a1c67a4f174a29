#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/GameFixture.h"
#include "character/Character.h"
#include "character/ICharacterFactory.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsInfo.h"
#include "core/configs/CharacterConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/registry/IGameRegistry.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "core/states/IRunStarter.h"
#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "world/checkpoints/Checkpoint.h"
#include "world/checkpoints/CheckpointsRegistry.h"

namespace CodeBase {
namespace {

/// The fourth level of the real game, the first race, started from the main menu's play button. The stand-in ads
/// have no video, so the level-end windows pay through no thanks.
class RaceTest : public Testing::GameTest {
protected:
    static constexpr int RaceLevel = 4;
    static constexpr int Prize = 150;

    explicit RaceTest(std::function<void(Engine::World&)> setUp = &InstallGame, int framesPerSecond = 60)
        : GameTest(std::move(setUp), framesPerSecond), registry(services.Resolve<IGameRegistry>()) {
        EXPECT_TRUE(StepUntil([this] { return machine.IsActiveExactly<PlayingState>(); }));
        // A player who has rated the game is not asked again after a won level.
        progress.Analytics().RateUsSubmited = true;
        const Engine::Tracked switcher;
        machine.OnEnter.Add(&switcher, [this](IExitableGameState&) {
            progress.PlayerProgress().CurrentLevelNumber.SetValue(RaceLevel);
        });
        ui.CloseCurrentMenu(true);
        machine.Enter<LoadLevelState>();
        machine.OnEnter.RemoveAll(&switcher);
        machine.OnEnter.Add(&owner, [this](IExitableGameState&) {
            if (machine.IsActiveExactly<PlayingState>()) playingFrom = Now();
        });
        EXPECT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::MainMenu); }));
        Step(30);
    }

    /// Presses the play button and lets the competition window run until the race is on.
    void StartRace() {
        Tap(eUIWindows::MainMenu, "Play");
        ASSERT_TRUE(ui.IsOpen(eUIWindows::Competition));
        pressedAt = Now();
        ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<PlayingState>(); }));
        Step(30);
    }

    /// Stands the runner across the finish line, as if its last stride had come down there.
    void Finish(Character& runner) {
        const Checkpoint& finish = *registry.CheckpointsRegistry()->Get(2);
        const Vec3 lane{0, 0, runner.Self().Position().z};
        runner.Teleport(finish.StiltPositionL() + lane, finish.StiltPositionR() + lane);
    }

    /// Ends the level through the window's no thanks, and returns what it paid.
    int PayWithNoThanks(eUIWindows window) {
        const int before = Gems();
        EXPECT_TRUE(StepUntil([this, window] { return ui.GetWindow(window) && ui.GetWindow(window)->IsOpen(); }));
        Step(60);
        Tap(window, "NoThanks");
        // A won level shows how far the next skin given by a level has come, and goes on from its continue button.
        const auto goesOn = [this, window] {
            return machine.IsActiveExactly<ResetState>() ||
                   (window == eUIWindows::Completed && Find(window, "Continue").IsActive());
        };
        EXPECT_TRUE(StepUntil(goesOn));
        if (!machine.IsActiveExactly<ResetState>()) Tap(window, "Continue");
        EXPECT_TRUE(StepUntil([this] { return machine.IsActiveExactly<ResetState>(); }));
        return Gems() - before;
    }

    float Now() { return game.GameWorld().FrameClock().UnscaledTime(); }
    int Gems() { return progress.PlayerProgress().GetCurrencyData(eCurrency::Gems).Value(); }
    float Income() {
        const int income = progress.PlayerProgress().Upgrades.IncomeLevel.Value();
        return services.Resolve<IConfigsService>().GetConfig<UpgradeConfig>(eUpgrades::Income)->GetValue(income);
    }

    IGameRegistry& registry;
    const Engine::Tracked owner;
    float pressedAt = 0;
    float playingFrom = -1;
};

TEST_F(RaceTest, ThePlayButtonFindsTheOpponentFirstAndTheRaceStartsWithThePrizeAsTheRunsTakings) {
    EXPECT_EQ(run.GemsCollectedPerRun.Value(), Prize);
    EXPECT_FALSE(registry.Bot());
    StartRace();
    // The window's search takes 5.8 s.
    EXPECT_NEAR(playingFrom - pressedAt, 5.8f, 0.05f);
    ASSERT_TRUE(registry.Bot());
    EXPECT_TRUE(registry.Bot()->IsBot());
    EXPECT_EQ(registry.Bot()->TargetL().Position(), registry.CheckpointsRegistry()->Get(6)->StiltPositionL());
    EXPECT_EQ(run.GemsCollectedPerRun.Value(), Prize);

    // It walks its own lane at the length of the player's stilts.
    Step(300);
    EXPECT_GT(registry.Bot()->GetFurthestTarget().Position().x, registry.CheckpointsRegistry()->Get(6)->Position() + 5);
    EXPECT_FALSE(registry.Bot()->IsDead());

    // The race bar puts each runner by its front foot from the start line to the finish.
    const float start = registry.CheckpointsRegistry()->Get(1)->Position();
    const float finish = registry.CheckpointsRegistry()->Get(2)->Position();
    const auto marker = [this](std::string_view runner) -> Engine::Object& {
        return *Find(eUIWindows::HUD, "Track").FindObject(runner);
    };
    const float expected = (registry.Bot()->GetFurthestTarget().Position().x - start) / (finish - start);
    EXPECT_NEAR(marker("Opponent").Get<Engine::CanvasRect>().AnchorMin().x, expected, 0.02f);
    EXPECT_GT(expected, 0.05f);

    // A fall swaps the opponent's marker for its fallen icon, and leaves the player's alone.
    registry.Bot()->DropDead(true);
    Step(2);
    EXPECT_FALSE(marker("Opponent").FindObject("Normal")->IsActive());
    EXPECT_TRUE(marker("Opponent").FindObject("Dead")->IsActive());
    EXPECT_TRUE(marker("Player").FindObject("Normal")->IsActive());
    EXPECT_TRUE(machine.IsActiveExactly<PlayingState>()) << "the opponent's fall ends no run";
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
}

TEST_F(RaceTest, ASecondPressOfPlayDuringTheSearchStartsNothingMore) {
    Tap(eUIWindows::MainMenu, "Play");
    ASSERT_TRUE(ui.IsOpen(eUIWindows::Competition));
    const std::shared_ptr<BotRuntimeData> opponent = run.CurrentOpponentData.Value();
    StartRun(machine);
    Step(2);
    EXPECT_TRUE(machine.IsActiveExactly<WaitingToPlayState>());
    EXPECT_EQ(run.CurrentOpponentData.Value(), opponent);
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<PlayingState>(); }));
}

TEST_F(RaceTest, TheLevelsWindowsPlayButtonFindsTheOpponentToo) {
    Tap(eUIWindows::MainMenu, "Level");
    ASSERT_TRUE(StepUntil([this] {
        return ui.GetWindow(eUIWindows::LevelsProgression) && ui.GetWindow(eUIWindows::LevelsProgression)->IsOpen();
    }));
    Tap(eUIWindows::LevelsProgression, "Play");
    EXPECT_TRUE(ui.IsOpen(eUIWindows::Competition));
    EXPECT_TRUE(machine.IsActiveExactly<WaitingToPlayState>());
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<PlayingState>(); }));
    EXPECT_TRUE(registry.Bot());
}

TEST_F(RaceTest, AWonRacePaysThePrizeAndWhatWasPickedUpTimesTheIncome) {
    StartRace();
    Finish(*registry.MainCharacter());
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<CompletedGameState>(); }));
    const int takings = run.GemsCollectedPerRun.Value();
    EXPECT_GE(takings, Prize);
    // No staircase, so no stair's multiple.
    EXPECT_EQ(PayWithNoThanks(eUIWindows::Completed), static_cast<int>(std::lround(Income() * takings)));
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<WaitingToPlayState>(); }));
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), RaceLevel + 1);
}

TEST_F(RaceTest, ARaceTheOpponentWinsIsLostAndPaysATenthOfThePrize) {
    StartRace();
    Finish(*registry.Bot());
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<FailedGameState>(); }));
    // The player's later arrival changes nothing.
    Finish(*registry.MainCharacter());
    Step(10);
    EXPECT_TRUE(machine.IsActiveExactly<FailedGameState>());
    EXPECT_EQ(PayWithNoThanks(eUIWindows::Failed), static_cast<int>(std::lround(Prize * Income() * 0.1f)));
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<WaitingToPlayState>(); }));
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), RaceLevel) << "the race is run again";
    EXPECT_EQ(run.GemsCollectedPerRun.Value(), Prize);
}

TEST_F(RaceTest, EveryCharacterOfTheShopRacesAsAnOpponent) {
    auto& configs = services.Resolve<IConfigsService>();
    std::vector<eShopItem> characters;
    for (const auto& item : configs.GetConfig<ShopConfig>()->GetTabConfigByID(eShopTab::Characters)->Items) {
        characters.push_back(item->UID);
    }
    std::vector<eShopItem> opponents;
    for (const ShopIDAssetsRefPair& bot : configs.GetConfig<CharacterConfig>()->Bots) opponents.push_back(bot.ItemID);
    EXPECT_THAT(opponents, testing::UnorderedElementsAreArray(characters));

    auto& factory = services.Resolve<ICharacterFactory>();
    for (const eShopItem id : opponents) {
        SCOPED_TRACE(Engine::NameOf(id));
        const Engine::Task<Engine::Ref<Character>> made = factory.CreateBot(id, eShopItem::DefaultStilts, 6);
        ASSERT_TRUE(StepUntil([&made] { return !made.IsRunning(); }));
        const Engine::Ref<Character> opponent = made.Result();
        Step(2);
        ASSERT_TRUE(opponent);
        EXPECT_TRUE(opponent->IsBot());
        EXPECT_FALSE(opponent->IsDead());
    }
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
}

/// The race with the opponent on stilts whose parts are half a unit, which give it half the reach for its count.
class HalfLengthOpponentTest : public RaceTest, public testing::WithParamInterface<eShopItem> {};

TEST_P(HalfLengthOpponentTest, TheOpponentFinishesFirstWhileThePlayerStandsStill) {
    Tap(eUIWindows::MainMenu, "Play");
    run.CurrentOpponentData.Value()->StiltsSkinID = GetParam();
    ASSERT_TRUE(StepUntil([this] { return machine.IsActiveExactly<PlayingState>(); }));
    Character& opponent = *registry.Bot();
    ASSERT_TRUE(opponent.StiltsInfo().StiltL()->IsHalfLength());
    const auto over = [this, &opponent] { return machine.IsActiveExactly<FailedGameState>() || opponent.IsDead(); };
    EXPECT_TRUE(StepUntil(over, 60 * 60));
    EXPECT_TRUE(machine.IsActiveExactly<FailedGameState>())
        << "the opponent fell at x " << opponent.GetFurthestTarget().Position().x;
}

INSTANTIATE_TEST_SUITE_P(OnEachSkin, HalfLengthOpponentTest,
                         testing::Values(eShopItem::StiltsRope, eShopItem::StiltsBone, eShopItem::StiltsLolipop),
                         [](const testing::TestParamInfo<eShopItem>& info) { return Engine::NameOf(info.param); });

/// The game with its first race run over the climbing course: steps up of 0.4, 0.8 and 1.2 across gaps, one of 0.4
/// with no gap, and a drop to the finish.
void InstallClimbingRace(Engine::World& world) {
    InstallGame(world);
    std::ifstream file(Testing::GameAssets() / "configs/Levels.config.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string config = text.str();
    const std::string race = "levels/BeachRace1";
    const std::size_t at = config.find(race);
    ASSERT_NE(at, std::string::npos);
    config.replace(at, race.size(), "scenes/RaceClimbCourse");
    world.Services().Resolve<Engine::Assets>().AddFile("configs/Levels.config.json", config);
}

/// At a given number of frames a second.
class ClimbingRaceTest : public RaceTest, public testing::WithParamInterface<int> {
protected:
    ClimbingRaceTest() : RaceTest(&InstallClimbingRace, GetParam()) {}
};

TEST_P(ClimbingRaceTest, TheOpponentClimbsToTheFinishWhileThePlayerStandsStill) {
    StartRace();
    Character& opponent = *registry.Bot();
    const auto over = [this, &opponent] { return machine.IsActiveExactly<FailedGameState>() || opponent.IsDead(); };
    EXPECT_TRUE(StepUntil(over, 45 * GetParam()));
    EXPECT_TRUE(machine.IsActiveExactly<FailedGameState>())
        << "the opponent is at x " << opponent.GetFurthestTarget().Position().x
        << (opponent.IsDead() ? ", fallen" : "");
}

INSTANTIATE_TEST_SUITE_P(AtEachFrameRate, ClimbingRaceTest, testing::Values(30, 60, 120),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Fps"; });

}  // namespace
}  // namespace CodeBase

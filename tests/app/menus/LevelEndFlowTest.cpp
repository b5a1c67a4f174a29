/*
 * Plays the end of a level through the real state machine and windows and checks what is paid, how
 * often the level is reset and which level comes next. EndLevel writes the level number and the
 * takings, enters the failed or completed state and waits for its window; the tests then press
 * buttons and step until the game is playable again. The reset count, fed by the state machine's
 * enter event, shows whether two buttons pressed together led to one reset or two.
 */
#include <gmock/gmock.h>

#include <optional>

#include "app/AppComponents.h"
#include "app/GameFixture.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {
namespace {

/// The real game at a level's end, with the run's takings set by the test; ads are the stand-in, which has no
/// video, so claims from level 2 on can only be paid with no thanks.
class LevelEndFlowTest : public Testing::GameTest {
protected:
    LevelEndFlowTest() {
        EXPECT_TRUE(StepUntil([this] { return machine.IsActiveExactly<PlayingState>(); }));
        // Added only after play has begun, so resets during start-up are not counted.
        machine.OnEnter.Add(&owner,
                            [this](IExitableGameState&) { resets += machine.IsActiveExactly<ResetState>() ? 1 : 0; });
    }

    /// At `level`, with these takings, the level ends and its window finishes opening.
    template <class TState>
    void EndLevel(int level, int gems, int diamonds, eUIWindows window) {
        // The level and the takings have to be in place before the state is entered, because the
        // window that opens reports on them.
        progress.PlayerProgress().CurrentLevelNumber.SetValue(level);
        run.GemsCollectedPerRun.SetValue(gems);
        run.DiamondsCollectedPerRun.SetValue(diamonds);
        machine.Enter<TState>();
        // The window may not exist yet on the first steps, so the pointer is tested before IsOpen
        // is called on it.
        ASSERT_TRUE(StepUntil([this, window] { return ui.GetWindow(window) && ui.GetWindow(window)->IsOpen(); }));
        Step(60);
    }

    int Gems() { return progress.PlayerProgress().GetCurrencyData(eCurrency::Gems).Value(); }
    // The factor on a run's gems, read from the config at the current upgrade level. The tests
    // below expect about 1.2 at level 2 and 1.4 at level 3.
    float Income() {
        const int level = progress.PlayerProgress().Upgrades.IncomeLevel.Value();
        return services.Resolve<IConfigsService>().GetConfig<UpgradeConfig>(eUpgrades::Income)->GetValue(level);
    }

    const Engine::Tracked owner;
    int resets = 0;
};

TEST_F(LevelEndFlowTest, AtTheFirstLevelTheClaimIsFreeAndPaysTheSectionUnderTheArrow) {
    EndLevel<FailedGameState>(1, 10, 0, eUIWindows::Failed);
    EXPECT_FALSE(Find(eUIWindows::Failed, "NoThanks").IsActive());
    EXPECT_TRUE(Find(eUIWindows::Failed, "Claim").Get<AdvancedButtonRV>().IsRVMuted());
    Tap(eUIWindows::Failed, "Claim");
    // Read before the game goes on, since the level's reset lies between here and the comparison.
    const int paid = run.LastGemsFinalReward;
    ASSERT_TRUE(StepUntilPlayable());
    EXPECT_EQ(resets, 1);
    // A failed level is played again, so the number stays.
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), 1);
    EXPECT_EQ(Gems(), paid);
    EXPECT_THAT(Gems(), testing::AnyOf(20, 30, 50)) << "ten gems at x2, x3 or x5";
}

TEST_F(LevelEndFlowTest, NoThanksPaysTheRunTimesTheIncomeWhileAClaimWithoutAVideoCannotBePressed) {
    progress.PlayerProgress().Upgrades.IncomeLevel.SetValue(2);
    EndLevel<FailedGameState>(2, 10, 0, eUIWindows::Failed);
    EXPECT_FALSE(Find(eUIWindows::Failed, "Claim").Get<AdvancedButtonRV>().IsRVMuted());
    Tap(eUIWindows::Failed, "Claim");
    Step(30);
    EXPECT_EQ(Gems(), 0) << "no video, no claim";
    Tap(eUIWindows::Failed, "NoThanks");
    ASSERT_TRUE(StepUntilPlayable());
    // Checked twice: against the config's factor, and below against the plain result, 10 x 1.2 =
    // 12. Rounding keeps a product just under 12 from being cut to 11.
    EXPECT_EQ(Gems(), static_cast<int>(std::lround(10 * Income())));
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(resets, 1);
}

TEST_F(LevelEndFlowTest, ARestartDuringThePayoutDoesNothingSoTheLevelIsResetOnce) {
    EndLevel<FailedGameState>(2, 10, 0, eUIWindows::Failed);
    Tap(eUIWindows::Failed, "NoThanks");
    // Pressed while the payout is still under way. The first button wins, so the gems arrive and
    // the level is reset by the payout alone.
    Tap(eUIWindows::Failed, "Restart");
    ASSERT_TRUE(StepUntilPlayable());
    // Goes on well after the game is playable, so that a late second reset would still be counted.
    Step(300);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(machine.IsActiveExactly<WaitingToPlayState>() || machine.IsActiveExactly<PlayingState>());
}

TEST_F(LevelEndFlowTest, ARestartPaysNothingAndSwitchesThePayoutOff) {
    EndLevel<FailedGameState>(2, 10, 0, eUIWindows::Failed);
    Tap(eUIWindows::Failed, "Restart");
    // The same two buttons in the opposite order: now the restart wins and the ten gems are lost.
    Tap(eUIWindows::Failed, "NoThanks");
    ASSERT_TRUE(StepUntilPlayable());
    Step(300);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(LevelEndFlowTest, AFlightThatEndsAfterItsLevelWasLeftPaysButChangesNoState) {
    EndLevel<FailedGameState>(2, 10, 0, eUIWindows::Failed);
    Tap(eUIWindows::Failed, "NoThanks");
    ui.CloseCurrentMenu(true);
    // Loads the level directly, without passing through the reset state, so any reset counted
    // afterwards could come only from the payout that is still in flight.
    machine.Enter<LoadLevelState>();
    ASSERT_TRUE(StepUntilPlayable());
    Step(300);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Gems(), 10);
}

TEST_F(LevelEndFlowTest, AWonLevelPaysThenFillsTheNextSkinAndContinuesToTheNextLevel) {
    EndLevel<CompletedGameState>(1, 37, 0, eUIWindows::Completed);
    // Other objects may share the name, so the row counts as shown only when the active one found
    // sits under Earned.
    EXPECT_FALSE(Find(eUIWindows::Completed, "Diamonds").IsActive() &&
                 Find(eUIWindows::Completed, "Diamonds").Parent()->Name() == "Earned")
        << "a run without diamonds shows no diamonds row";
    EXPECT_FALSE(Find(eUIWindows::Completed, "Continue").IsActive());
    Tap(eUIWindows::Completed, "Claim");
    ASSERT_TRUE(StepUntil([this] { return Find(eUIWindows::Completed, "Continue").IsActive(); }));
    EXPECT_EQ(Find(eUIWindows::Completed, "Percent").Get<Engine::Label>().Text(), "33%") << "one of three levels";
    EXPECT_EQ(Find(eUIWindows::Completed, "Reward").Get<Engine::CanvasGroup>().Alpha, 0);
    // The claim pays 37 times 2, 3 or 5, so even the smallest section brings more than the run's
    // own gems.
    EXPECT_GT(Gems(), 37);
    Tap(eUIWindows::Completed, "Continue");
    ASSERT_TRUE(StepUntilPlayable());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), 2);
}

TEST_F(LevelEndFlowTest, TheLevelThatBringsAFeaturePaysItsGemsOnTheCompletedWindowAndTheOnesBeforeItDoNot) {
    // With no takings, whatever gems appear can come only from the feature itself.
    EndLevel<CompletedGameState>(2, 0, 0, eUIWindows::Completed);
    Step(120);
    EXPECT_EQ(Gems(), 0) << "the sprint comes at level 5";
    EXPECT_NEAR(Find(eUIWindows::Completed, "NewFeature").FindObject("Bar/Fill")->Get<Engine::Image>().FillAmount, 0.4f,
                1e-4f)
        << "two levels of five";
    EXPECT_FALSE(Find(eUIWindows::Completed, "Glow").IsActive());
    Tap(eUIWindows::Completed, "NoThanks");
    ASSERT_TRUE(StepUntil([this] { return Find(eUIWindows::Completed, "Continue").IsActive(); }));
    Tap(eUIWindows::Completed, "Continue");
    ASSERT_TRUE(StepUntilPlayable());

    // The level number is set straight to 5, so levels 3 and 4 need not be played. The balance is
    // still 0 here, as refusing the claim paid 0 gems.
    EndLevel<CompletedGameState>(5, 0, 0, eUIWindows::Completed);
    Step(120);
    EXPECT_EQ(Gems(), 200);
    EXPECT_TRUE(Find(eUIWindows::Completed, "Glow").IsActive()) << "the panel lights up";
}

TEST_F(LevelEndFlowTest, NoThanksOnAWonLevelPaysGemsTimesTheIncomeAndTheDiamondsAsCollected) {
    progress.PlayerProgress().Upgrades.IncomeLevel.SetValue(3);
    EndLevel<CompletedGameState>(2, 15, 3, eUIWindows::Completed);
    // Before a button is pressed the texts show what the arrow's section would pay.
    EXPECT_THAT(Find(eUIWindows::Completed, "Earned").FindObject("Diamonds/Amount")->Get<Engine::Label>().Text(),
                testing::AnyOf("+6", "+9", "+15"));
    Tap(eUIWindows::Completed, "NoThanks");
    ASSERT_TRUE(StepUntil([this] { return Find(eUIWindows::Completed, "Continue").IsActive(); }));
    // The income factor applies to gems only: with it the three diamonds checked next would have
    // become four.
    EXPECT_EQ(Gems(), 21) << "1.4 x 15";
    EXPECT_EQ(progress.PlayerProgress().GetCurrencyData(eCurrency::Diamonds).Value(), 3);
}

TEST_F(LevelEndFlowTest, TheFirstSkinTheLevelsUnlockIsFreeAndUnlockedButNotPutOn) {
    // The third level completes the skin, after the 33% that a single level fills.
    EndLevel<CompletedGameState>(3, 5, 0, eUIWindows::Completed);
    Tap(eUIWindows::Completed, "NoThanks");
    ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::SkinUnlocked); }));
    // Longer than the 210 steps after which a paid item shows its Skip button, so a Skip still
    // hidden here is not merely late.
    Step(300);
    EXPECT_EQ(Find(eUIWindows::SkinUnlocked, "Name").Get<Engine::Label>().Text(), "Karen");
    EXPECT_EQ(Find(eUIWindows::SkinUnlocked, "Header").Get<Engine::Label>().Text(), "NEW CHARACTER");
    EXPECT_EQ(Find(eUIWindows::SkinUnlocked, "Skip").Get<Engine::CanvasGroup>().Alpha, 0) << "a free item has none";
    EXPECT_TRUE(run.ShopButtonTutorialTrigger);
    Tap(eUIWindows::SkinUnlocked, "Get");
    ASSERT_TRUE(StepUntilPlayable());
    ShopItemsData& items = progress.PlayerProgress().ShopItemsData;
    ASSERT_NE(items.TryGetByID(eShopItem::Karen), nullptr);
    EXPECT_TRUE(items.TryGetByID(eShopItem::Karen)->IsUnlocked.Value());
    // Unlocking leaves the chosen character as it was.
    EXPECT_EQ(items.ChosenItems().Get(eShopTab::Characters), eShopItem::Bob);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), 4);
}

TEST_F(LevelEndFlowTest, ALaterSkinCostsAVideoAndCanBeSkippedOnceTheSkipHasFadedIn) {
    // A second item given by level, after the first.
    services.Resolve<IConfigsService>()
        .GetConfig<ShopConfig>()
        ->GetItemConfigByID(eShopItem::StiltsBlue)
        ->AvailableFromLevel = 5;
    // The item's level was changed above, before the level ends, so that it is this level that
    // offers it.
    EndLevel<CompletedGameState>(5, 5, 0, eUIWindows::Completed);
    Tap(eUIWindows::Completed, "NoThanks");
    ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::SkinUnlocked); }));
    EXPECT_EQ(Find(eUIWindows::SkinUnlocked, "Header").Get<Engine::Label>().Text(), "NEW STILTS");
    EXPECT_FALSE(Find(eUIWindows::SkinUnlocked, "Get").Get<AdvancedButtonRV>().IsRVMuted());
    Step(150);
    EXPECT_EQ(Find(eUIWindows::SkinUnlocked, "Skip").Get<Engine::CanvasGroup>().Alpha, 0) << "not before 3 s";
    // The fade is caught from both sides: hidden after 150 steps, fully shown after 210.
    Step(60);
    EXPECT_EQ(Find(eUIWindows::SkinUnlocked, "Skip").Get<Engine::CanvasGroup>().Alpha, 1);
    Tap(eUIWindows::SkinUnlocked, "Skip");
    ASSERT_TRUE(StepUntilPlayable());
    const ShopItemData* stilts = progress.PlayerProgress().ShopItemsData.TryGetByID(eShopItem::StiltsBlue);
    // An item that was never unlocked may have no record at all, so a missing one passes too.
    EXPECT_TRUE(!stilts || !stilts->IsUnlocked.Value());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(progress.PlayerProgress().CurrentLevelNumber.Value(), 6);
}

TEST_F(LevelEndFlowTest, TheSprintWindowPaysGoldForTheDistanceTimesTheArrowsSection) {
    // The three sections give 24.6, 36.9 and 61.5, which round to 25, 37 and 62.
    run.CurrentSprintDistance.SetValue(12.3f);
    // The window is opened directly, without entering a sprint's state, so claiming must pay and
    // leave the state machine alone.
    ui.OpenWindow(eUIWindows::SprintModeCompletedMenu, true, true);
    Step(30);
    Tap(eUIWindows::SprintModeCompletedMenu, "Claim");
    Step(180);
    EXPECT_THAT(progress.PlayerProgress().GetCurrencyData(eCurrency::Gold).Value(), testing::AnyOf(25, 37, 62))
        << "12.3 m at x2, x3 or x5, halves to even";
    EXPECT_EQ(resets, 0) << "outside a sprint the window starts no sprint";
}

}  // namespace
}  // namespace CodeBase

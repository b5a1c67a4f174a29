/*
 * Claims daily rewards in the running game and checks what is paid and when the next claim opens.
 * The fixture opens the window once the game is playable; the tests then claim through the button
 * or straight through the collector, and move the last claim's date back instead of waiting for
 * hours to pass.
 */
#include <gmock/gmock.h>

#include "app/GameFixture.h"
#include "common/time/DateTimeExtensions.h"
#include "menus/dailyrewards/DailyRewardCollector.h"
#include "menus/dailyrewards/DailyRewardItem.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {
namespace {

/// The daily-rewards window over the real game; the stand-in ads have no video, so the double claim is reached
/// through the collector, as the video button would once its video paid.
class DailyRewardsTest : public Testing::GameTest {
protected:
    DailyRewardsTest() {
        // Assertions that return cannot be used in a constructor, so a failed wait is only
        // recorded.
        EXPECT_TRUE(StepUntilPlayable());
        ui.OpenWindow(eUIWindows::DailyRewards, false, true);
        EXPECT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::DailyRewards); }));
        Step(60);
    }

    DailyRewardsData& Data() { return progress.PlayerProgress().DailyRewardsData; }
    int Gems() { return progress.PlayerProgress().GetCurrencyData(eCurrency::Gems).Value(); }
    DailyRewardCollector& Collector() { return ui.GetWindow(eUIWindows::DailyRewards)->Get<DailyRewardCollector>(); }
    bool CanClaim() { return Find(eUIWindows::DailyRewards, "Claim").Get<AdvancedButton>().interactable(); }
    // The date is changed first, so that whatever reacts to the number being set again, to the
    // value it already has, reads the new date.
    void ClaimedHoursAgo(double hours) {
        Data().LastClaimedDate = DateTimeExtensions::ToInvariantString(run.GetCurrentDateTime().AddHours(-hours));
        Data().LastClaimedNumber.SetValue(Data().LastClaimedNumber.Value());
    }
};

TEST_F(DailyRewardsTest, AClaimPaysTheDayOnceAndTheNextDayWaitsTwentyFourHours) {
    ASSERT_TRUE(CanClaim());
    Tap(eUIWindows::DailyRewards, "Claim");
    Step(150);
    EXPECT_EQ(Gems(), 100) << "day 1";
    EXPECT_EQ(Data().LastClaimedNumber.Value(), 1);
    EXPECT_FALSE(CanClaim());
    EXPECT_TRUE(Find(eUIWindows::DailyRewards, "Claimed").IsActive()) << "the first cell is ticked";

    ClaimedHoursAgo(23);
    EXPECT_FALSE(CanClaim());
    // Goes past the disabled button to show that the collector itself refuses an early claim.
    Collector().Claim(1);
    Step(150);
    EXPECT_EQ(Gems(), 100) << "23 hours on, nothing more";

    ClaimedHoursAgo(24);
    EXPECT_TRUE(CanClaim());
    Collector().Claim(2);
    Step(150);
    EXPECT_EQ(Gems(), 100 + 2 * 150) << "day 2, doubled";
    EXPECT_EQ(Data().LastClaimedNumber.Value(), 2);
}

TEST_F(DailyRewardsTest, APlainClaimDuringTheDoubleClaimsVideoLeavesTheVideoNothingToPay) {
    Collector().Claim(1);
    // No step runs between the two claims; if both paid, the gems would be 300.
    Collector().Claim(2);
    Step(150);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Data().LastClaimedNumber.Value(), 1);
}

}  // namespace
}  // namespace CodeBase

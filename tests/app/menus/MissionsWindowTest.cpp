/*
 * Drives the missions window through frames of the running game and checks what a claim does to
 * the player's progress and to the cards on screen. The fixture reads both sides: the ids offered
 * in the progress, and the live view that carries a given id in the window's object tree. A test
 * changes the progress directly, steps frames to let the window react, then compares the two.
 * Views can be looked up only once Open() has brought the window up.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/GameFixture.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MissionsConfig.h"
#include "core/missions/IMissionsService.h"
#include "menus/missions/MissionView.h"
#include "menus/missions/RuntimeMission.h"

namespace CodeBase {
namespace {

/// The missions window over the real game, opened by its button on the main menu.
class MissionsWindowTest : public Testing::GameTest {
protected:
    MissionsWindowTest() { EXPECT_TRUE(StepUntilPlayable()); }

    void Open() {
        ui.OpenWindow(eUIWindows::Missions, false, true);
        ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::Missions); }));
        Step(60);
    }
    // Hands out the live list, so a test that compares before and after has to take a copy first.
    std::vector<eMissions>& Offered() { return progress.PlayerProgress().MissionsProgress.CurrentMissionsIDs; }
    std::vector<MissionViewFacade*> Views() {
        return ui.GetWindow(eUIWindows::Missions)->Self().FindAllInChildren<MissionViewFacade>();
    }
    MissionViewFacade* ViewOf(eMissions id) {
        for (MissionViewFacade* view : Views()) {
            // A replaced card may still hang in the tree while it waits to be destroyed, so such
            // views are passed over.
            if (view->ID() == id && !view->Self().IsPendingDestruction()) return view;
        }
        return nullptr;
    }
    void PressView(MissionViewFacade& view) {
        Engine::Object& object = view.Self();
        object.SetName("Pressed");
        Tap(eUIWindows::Missions, "Pressed");
    }
    int Balance(eCurrency currency) { return progress.PlayerProgress().GetCurrencyData(currency).Value(); }
    const MissionsConfig& Config() { return *services.Resolve<IConfigsService>().GetConfig<MissionsConfig>(); }
};

TEST_F(MissionsWindowTest, AMissionPlayedToItsGoalIsClaimedOncePaidAndReplacedWhereItStood) {
    const eMissions first = Offered().front();
    const auto mission = services.Resolve<IMissionsService>().GetMission(first);
    const MissionLevelConfig level = mission->GetCurrentLevelConfig();
    Open();
    ASSERT_EQ(Views().size(), Offered().size());
    PressView(*ViewOf(first));
    Step(30);
    EXPECT_EQ(mission->PersistentData().CurrentLevel.Value(), 1) << "not claimable yet";

    mission->PersistentData().OverallProgress.SetValue(static_cast<int>(level.Goal));
    // Read before the press, since the claim takes this view away.
    const Engine::Vec3 where = ViewOf(first)->Self().Position();
    PressView(*ViewOf(first));
    Step(150);
    EXPECT_EQ(mission->PersistentData().CurrentLevel.Value(), 2) << "claimed once";
    // Equality with the bare reward means a balance that began at zero and a single payment;
    // paying twice would show double.
    for (const CurrencyRewardPair& reward : level.Reward) EXPECT_EQ(Balance(reward.Currency), reward.Reward);
    EXPECT_EQ(std::ranges::count(Offered(), first), 0) << "replaced";
    ASSERT_EQ(Views().size(), Offered().size());
    const eMissions successor = Offered().front();
    ASSERT_NE(ViewOf(successor), nullptr);
    EXPECT_NEAR(ViewOf(successor)->Self().Position().y, where.y, 0.5f) << "in the claimed card's place";
}

TEST_F(MissionsWindowTest, ClosingTheWindowReplacesNothingAndTheStarsPrizeUnlocksAtOrAboveItsGoal) {
    const std::vector<eMissions> before = Offered();
    Open();
    ui.CloseAll(eUIWindows::Missions, true);
    Step(90);
    EXPECT_EQ(Offered(), before);

    // Two stars past the goal, so that a prize given only on an exact match would fail.
    progress.PlayerProgress().Stars.SetValue(Config().StarsUntilReward + 2);
    Open();
    EXPECT_TRUE(progress.PlayerProgress().ShopItemsData.GetOrCreateNew(Config().StarsReward).IsUnlocked.Value());
}

}  // namespace
}  // namespace CodeBase

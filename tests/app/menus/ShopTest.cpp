/*
 * Plays through the shop's rules by tapping its buttons: selecting and wearing, tabs, level locks,
 * the random draw, video unlocks and the dot on the menu's shop button. Two values are kept apart
 * throughout: the run's CurrentSelectedShopItemID is the item being looked at, while ChosenItems
 * in the progress holds what is worn for each tab. The constructor sets level 3 and 100 diamonds
 * before it opens the shop, and the price and lock checks rest on both. Tests then change the
 * progress or tap, step some frames, and read the records or the objects on screen.
 */
#include <gmock/gmock.h>

#include "app/GameFixture.h"
#include "core/ads/IAdsService.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "engine/canvas/Label.h"
#include "menus/shop/ShopItem.h"
#include "menus/shop/ShopWindow.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/widgets/UIShowHide.h"

namespace CodeBase {
namespace {

/// A video that is always there and always pays.
class PayingAds final : public IAdsService {
public:
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(Callback, Callback, Callback) override {}
    Engine::Task<bool> ShowInterstitialAsync(Callback, Callback, Callback) override {
        Engine::Completion<bool> done;
        // The task is already complete, with false, when it is handed out, so a caller has nothing
        // to wait for.
        done.Complete(false);
        return done.AsTask();
    }
    bool IsRVAvailable() override { return true; }
    // Success comes before finish and both within this call, so one tap pays and ends the video
    // with no frame between. Empty callbacks are skipped, and the two unnamed ones are never
    // called.
    void ShowRewardVideo(eRV, Callback onSuccess, Callback, Callback onFinished, Callback) override {
        ++Shown;
        if (onSuccess) onSuccess();
        if (onFinished) onFinished();
    }
    bool IsBannerShown() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}

    int Shown = 0;
};

/// The shop over the real game, opened from the main menu's button at the third level.
class ShopTest : public Testing::GameTest {
protected:
    ShopTest() {
        EXPECT_TRUE(StepUntilPlayable());
        Player().CurrentLevelNumber.SetValue(3);
        Player().Diamonds.SetValue(100);
        Open();
    }

    PlayerProgress& Player() { return progress.PlayerProgress(); }
    ChosenItemsData& Chosen() { return Player().ShopItemsData.ChosenItems(); }
    ShopItemData& Record(eShopItem item) { return Player().ShopItemsData.GetOrCreateNew(item); }
    // Looked up afresh on each call, since a test may destroy the window and open another; a
    // reference kept from before would be stale.
    Engine::Object& Shop() { return ui.GetWindow(eUIWindows::ShopSkins)->Self(); }
    const TabContentFacade& Tab() { return *Shop().Get<ShopSkins::Registry>().CurrentTab(); }
    std::size_t TabItems(eShopTab tab) {
        // The expected count comes from the config, so adding an item to a tab does not break the
        // tests.
        const auto config = services.Resolve<IConfigsService>().GetConfig<ShopConfig>();
        return config->GetTabConfigByID(tab)->Items.size();
    }
    bool IsInteractive(std::string_view name) {
        return Find(eUIWindows::ShopSkins, name).Get<AdvancedButton>().interactable();
    }
    // The path starts below the shop's window, with a slash between levels.
    std::string Text(std::string_view path) { return Shop().FindObject(path)->Get<Engine::Label>().Text(); }
    // Serves for a second visit too, as it starts by bringing up the main menu whatever state the
    // shop was left in.
    void Open() {
        ui.OpenWindow(eUIWindows::MainMenu, true, true);
        Step(30);
        Tap(eUIWindows::MainMenu, "ShopButton");
        ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::ShopSkins); }));
        Step(60);
    }
};

TEST_F(ShopTest, OpensOnTheCharactersWithTheWornOneSelectedAndSwitchesTabs) {
    ASSERT_EQ(Tab().ID(), eShopTab::Characters);
    EXPECT_EQ(Tab().ItemsCache().size(), TabItems(eShopTab::Characters));
    EXPECT_EQ(run.CurrentSelectedShopItemID.Value(), eShopItem::Bob);
    EXPECT_TRUE(Find(eUIWindows::ShopSkins, "UnlockRandom").IsActive()) << "an owned item shows the random set";

    Tap(eUIWindows::ShopSkins, "Stilts");
    Step(30);
    EXPECT_EQ(Tab().ID(), eShopTab::Stilts);
    EXPECT_EQ(Tab().ItemsCache().size(), TabItems(eShopTab::Stilts));
    EXPECT_EQ(run.CurrentSelectedShopItemID.Value(), eShopItem::DefaultStilts);
    EXPECT_EQ(Shop().FindObject("Items")->FindObject("Bob"), nullptr) << "the characters' cells are gone";
}

TEST_F(ShopTest, ALockedItemIsSelectedButNotWornAndAnOwnedOneIsWornAtOnce) {
    Tap(eUIWindows::ShopSkins, "Boxer");
    Step(10);
    EXPECT_EQ(run.CurrentSelectedShopItemID.Value(), eShopItem::Boxer);
    EXPECT_EQ(Chosen().Get(eShopTab::Characters), eShopItem::Bob);
    EXPECT_TRUE(Shop().FindObject("Boxer")->FindObject("Missions")->IsActive())
        << "a missions item shows its star lock";

    // The record is written without a tap, and the cell must follow within two frames. Unlocking
    // does not put the item on; the tap after it does.
    Record(eShopItem::Boxer).IsUnlocked.SetValue(true);
    Step(2);
    EXPECT_FALSE(Shop().FindObject("Boxer")->FindObject("Missions")->IsActive()) << "the lock goes with the unlock";
    Tap(eUIWindows::ShopSkins, "Boxer");
    Step(10);
    EXPECT_EQ(Chosen().Get(eShopTab::Characters), eShopItem::Boxer);
    EXPECT_TRUE(Shop().FindObject("Boxer")->FindObject("Chosen")->IsActive());
    EXPECT_FALSE(Shop().FindObject("Bob")->FindObject("Chosen")->IsActive());
}

TEST_F(ShopTest, TheLevelLabelShowsUntilTheLevelIsReached) {
    // This reference is kept across the change of level, so the same label has to switch off in
    // place.
    Engine::Object& label = *Shop().FindObject("Demoness")->FindObject("Level");
    EXPECT_TRUE(label.IsActiveSelf()) << "drawn only from level 10";
    EXPECT_EQ(label.FindObject("Text")->Get<Engine::Label>().Text(), "LEVEL 10");
    EXPECT_FALSE(Shop().FindObject("Demoness")->Get<ShopItemFacade>().IsCanBeRandomlyUnlocked());
    // Exactly the level on the label: reaching it is enough both to hide the label and to bring
    // the item into the draw.
    Player().CurrentLevelNumber.SetValue(10);
    Step(2);
    EXPECT_FALSE(label.IsActiveSelf());
    EXPECT_TRUE(Shop().FindObject("Demoness")->Get<ShopItemFacade>().IsCanBeRandomlyUnlocked());
}

TEST_F(ShopTest, TheRandomUnlockTakesThePriceShownOnlyAtTheEndAndWearsTheWinner) {
    // The numbers below hang together: the 10 shown here is taken from 100 to leave 90, and after
    // that one draw the caption asks for 30.
    EXPECT_EQ(Text("UnlockRandom/Face/Caption"), "RANDOM 10");
    ASSERT_TRUE(IsInteractive("UnlockRandom"));
    Tap(eUIWindows::ShopSkins, "UnlockRandom");
    EXPECT_TRUE(run.IsShopRandomUnlockInProgress.Value());
    // During the show neither the way out nor the other tab can be pressed, so the items being
    // drawn from stay on screen.
    EXPECT_FALSE(IsInteractive("Close"));
    EXPECT_FALSE(IsInteractive("Stilts"));
    Step(5);
    EXPECT_EQ(Player().Diamonds.Value(), 100) << "not before the show ends";

    // The 600 caps the wait and is not the expected length; stepping stops once the flag falls.
    ASSERT_TRUE(StepUntil([this] { return !run.IsShopRandomUnlockInProgress.Value(); }, 600));
    EXPECT_EQ(Player().Diamonds.Value(), 90);
    // The winner is not known beforehand, so it is read back from what is worn, and the record and
    // the selection are checked against it.
    const eShopItem winner = Chosen().Get(eShopTab::Characters);
    EXPECT_NE(winner, eShopItem::Bob) << "the winner is worn";
    EXPECT_TRUE(Record(winner).IsUnlocked.Value());
    EXPECT_EQ(run.CurrentSelectedShopItemID.Value(), winner);
    EXPECT_EQ(Text("UnlockRandom/Face/Caption"), "RANDOM 30") << "the next draw costs a step more";
    EXPECT_TRUE(IsInteractive("Close"));
    // The player made anew in the new skin is let finish, as a game quit in the middle of it is not yet safe.
    Step(30);
}

TEST_F(ShopTest, ClosingInTheMiddleOfAShowLeavesNothingRunning) {
    Tap(eUIWindows::ShopSkins, "UnlockRandom");
    ASSERT_TRUE(run.IsShopRandomUnlockInProgress.Value());
    // The window is destroyed outright because its close button cannot be pressed during a show.
    Shop().Destroy();
    Step(5);
    EXPECT_FALSE(run.IsShopRandomUnlockInProgress.Value());
    EXPECT_EQ(Player().Diamonds.Value(), 100) << "an unfinished show takes nothing";

    // A visit after the broken-off show must find its buttons free again, which a leftover
    // in-progress state would prevent.
    Open();
    EXPECT_TRUE(IsInteractive("Close"));
    Tap(eUIWindows::ShopSkins, "Close");
    EXPECT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::MainMenu) && !ui.IsOpen(eUIWindows::ShopSkins); }));
}

TEST_F(ShopTest, EachPaidVideoCountsAndTheLastUnlocksAndWearsTheStilts) {
    PayingAds ads;
    Tap(eUIWindows::ShopSkins, "Stilts");
    Step(30);
    Tap(eUIWindows::ShopSkins, "StiltsBlue");
    Step(30);
    Engine::Object& button = Find(eUIWindows::ShopSkins, "UnlockByVideo");
    ASSERT_TRUE(button.IsActive()) << "a locked video item shows its video button";
    // The button is off while its ads service is swapped, so that it comes on again with the new
    // one in place.
    button.SetActive(false);
    button.Get<AdvancedButtonRV>().Construct(ads);
    button.SetActive(true);
    Step(2);

    // Videos 1 and 2 raise the count and show 1/3 and 2/3 with the item still locked; the third
    // unlocks it. The text is read only before the unlock.
    for (int video = 1; video <= 3; ++video) {
        Tap(eUIWindows::ShopSkins, "UnlockByVideo");
        Step(30);
        EXPECT_EQ(Record(eShopItem::StiltsBlue).WatchedRVsCount.Value(), video);
        EXPECT_EQ(Record(eShopItem::StiltsBlue).IsUnlocked.Value(), video == 3) << video;
        if (video < 3) EXPECT_EQ(Text("StiltsBlue/Videos/Text"), fmt::format("{}/3", video));
    }
    // Counted on the ads side as well, so a single video credited several times would not pass.
    EXPECT_EQ(ads.Shown, 3);
    EXPECT_EQ(Chosen().Get(eShopTab::Stilts), eShopItem::StiltsBlue);
    Step(30);
    EXPECT_FALSE(button.IsActive()) << "the random set is back";
    EXPECT_TRUE(Find(eUIWindows::ShopSkins, "UnlockRandom").IsActive());
}

TEST_F(ShopTest, TheShopButtonsDotShowsWhileTheDiamondsPayForSomethingLeftToDraw) {
    ui.OpenWindow(eUIWindows::MainMenu, true, true);
    Step(30);
    const auto isShown = [this] {
        Engine::Object& button = Find(eUIWindows::MainMenu, "ShopButton");
        return button.FindObject("Indicator")->Get<UIShowHide>().IsShown();
    };
    EXPECT_TRUE(isShown()) << "100 diamonds pay for a draw of 10";
    // One short of the price of 10, the nearest balance that cannot pay.
    Player().Diamonds.SetValue(9);
    Step(2);
    EXPECT_FALSE(isShown());
    // The diamonds go back up so that lack of money cannot be the reason for the dot staying off
    // at the end.
    Player().Diamonds.SetValue(100);
    const auto config = services.Resolve<IConfigsService>().GetConfig<ShopConfig>();
    for (const ShopTabConfig& tab : config->TabsConfigs) {
        for (const auto& item : tab.Items) {
            // Only items of the Random type are unlocked, on every tab. Those got in other ways
            // may stay locked without keeping the dot lit.
            if (item->UnlockType == eShopUnlockType::Random) Record(item->UID).IsUnlocked.SetValue(true);
        }
    }
    Step(2);
    EXPECT_FALSE(isShown()) << "nothing left to draw at this level";
}

}  // namespace
}  // namespace CodeBase

/*
 * Checks the lesson that leads a player from the main menu's shop button to wearing a newly won
 * item and back out of the shop. The run's ShopButtonTutorialTrigger arms it: the menu shows its
 * part while the flag is set, and the flag is clear once the shop has opened, so the lesson is
 * given once. In the shop a hole is placed over the item's cell and then over the close button,
 * and the tests measure its distance from each on screen. The parameterised cases open the shop
 * with nothing to teach, where the lesson must stay out of the way.
 */
#include <gmock/gmock.h>

#include "app/GameFixture.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Pointer.h"
#include "menus/shop/ShopWindow.h"

namespace CodeBase {
namespace {

/// The main menu at level 4, just after Karen, the first item given by level (at 3), was won and the lesson armed.
class ShopTutorialTest : public Testing::GameTest {
protected:
    ShopTutorialTest() {
        EXPECT_TRUE(StepUntilPlayable());
        Player().CurrentLevelNumber.SetValue(4);
        Player().ShopItemsData.GetOrCreateNew(eShopItem::Karen).IsUnlocked.SetValue(true);
        // The main menu is left for each test to open, so that it can first change the trigger,
        // the records or the config.
        run.ShopButtonTutorialTrigger = true;
    }

    PlayerProgress& Player() { return progress.PlayerProgress(); }
    ChosenItemsData& Chosen() { return Player().ShopItemsData.ChosenItems(); }
    ShopConfig& Shop() { return *services.Resolve<IConfigsService>().GetConfig<ShopConfig>(); }

    void OpenMainMenu() {
        ui.OpenWindow(eUIWindows::MainMenu, true, true);
        Step(30);
    }
    void OpenShop() {
        ASSERT_TRUE(ui.IsOpen(eUIWindows::MainMenu));
        Tap(eUIWindows::MainMenu, "ShopButton");
        ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::ShopSkins); }));
        Step(60);
    }
    void CloseShop() {
        Tap(eUIWindows::ShopSkins, "Close");
        ASSERT_TRUE(StepUntil([this] { return ui.IsOpen(eUIWindows::MainMenu) && !ui.IsOpen(eUIWindows::ShopSkins); }))
            << "the close button is reachable";
        Step(30);
    }
    bool IsShown(eUIWindows window, std::string_view lesson) {
        Engine::Object& object = Find(window, lesson);
        // Shown means active, fully opaque and catching presses. A lesson still fading in does not
        // count, so the helpers that open a window step frames before this is asked.
        return object.IsActive() && object.Get<Engine::CanvasGroup>().Alpha == 1 &&
               object.Get<Engine::CanvasGroup>().BlocksPointers;
    }
    /// How far the hole's middle lies from the middle of the object so named, in pixels.
    float HoleFrom(std::string_view name) {
        const Engine::Vec2 hole = Find(eUIWindows::ShopSkins, "Hole").Get<Engine::CanvasRect>().ScreenRect().Center();
        return glm::distance(hole, Find(eUIWindows::ShopSkins, name).Get<Engine::CanvasRect>().ScreenRect().Center());
    }
    Engine::ScrollView& Grid() {
        return ui.GetWindow(eUIWindows::ShopSkins)->Self().Get<ShopSkins::Registry>().CurrentTab()->ScrollRect1();
    }
    /// A press on the object so named, dragged up by `pixels` over a few frames, then let go.
    void Drag(std::string_view name, float pixels) {
        // Measured once, before the press, so the path stays the same even when the object scrolls
        // along with the pointer.
        const Engine::Vec2 from = Find(eUIWindows::ShopSkins, name).Get<Engine::CanvasRect>().ScreenRect().Center();
        auto& pointers = game.GameWorld().Services().Resolve<Engine::Pointers>();
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Down, .Position = from});
        Step(1);
        // Five even moves, a frame each: for 150 pixels the pointer stands at 30, 60, 90, 120 and
        // 150 from the start, and is let go at the last of these.
        for (int i = 1; i <= 5; ++i) {
            pointers.Feed(
                {.Id = 0, .Phase = Engine::PointerPhase::Move, .Position = from + Engine::Vec2(0, pixels * i / 5)});
            Step(1);
        }
        pointers.Feed({.Id = 0, .Phase = Engine::PointerPhase::Up, .Position = from + Engine::Vec2(0, pixels)});
        Step(30);
    }
};

TEST_F(ShopTutorialTest, WithTheTriggerClearNeitherLessonShowsAndTheGridScrolls) {
    run.ShopButtonTutorialTrigger = false;
    OpenMainMenu();
    EXPECT_FALSE(IsShown(eUIWindows::MainMenu, "ShopLesson"));
    OpenShop();
    EXPECT_FALSE(IsShown(eUIWindows::ShopSkins, "Lesson"));
    const float top = Grid().Content->AnchoredPosition().y;
    Drag("Karen", 150);
    // A third of the drag is enough, as the question is whether the grid moves and not how closely
    // it follows.
    EXPECT_GT(Grid().Content->AnchoredPosition().y, top + 50);
    // Karen is unlocked and the drag began on her cell, so a drag taken for a tap would have put
    // her on.
    EXPECT_EQ(Chosen().Get(eShopTab::Characters), eShopItem::Bob);
    CloseShop();
}

TEST_F(ShopTutorialTest, TheLessonsLeadThroughTheShopButtonToWearingTheItemAndOutAgainOnce) {
    OpenMainMenu();
    ASSERT_TRUE(IsShown(eUIWindows::MainMenu, "ShopLesson"));
    OpenShop();
    EXPECT_FALSE(run.ShopButtonTutorialTrigger) << "the shop takes the lesson on";
    ASSERT_TRUE(IsShown(eUIWindows::ShopSkins, "Lesson"));
    EXPECT_LT(HoleFrom("Karen"), 1);
    const Engine::Rect cell = Find(eUIWindows::ShopSkins, "Karen").Get<Engine::CanvasRect>().ScreenRect();
    const Engine::Rect grid = Grid().TheViewport().ScreenRect();
    // The hole is compared with the cell's middle, which would not reveal a cell cut off at the
    // grid's edge; hence the check of both edges.
    EXPECT_TRUE(grid.Min.y <= cell.Min.y && cell.Max.y <= grid.Max.y) << "the cell is scrolled whole into view";

    const float top = Grid().Content->AnchoredPosition().y;
    // The same drag that scrolls the grid when no lesson is shown.
    Drag("Karen", 150);
    EXPECT_FLOAT_EQ(Grid().Content->AnchoredPosition().y, top) << "the grid holds still under the hole";
    EXPECT_LT(HoleFrom("Karen"), 1);
    EXPECT_EQ(Chosen().Get(eShopTab::Characters), eShopItem::Bob) << "a drag wears nothing";

    Tap(eUIWindows::ShopSkins, "Karen");
    EXPECT_EQ(Chosen().Get(eShopTab::Characters), eShopItem::Karen);
    Step(1);
    EXPECT_LT(HoleFrom("Close"), 1) << "the next frame points at the way out";
    Step(30);
    // Asked again after 30 frames, so a hole that reaches the button and then drifts away would
    // fail.
    EXPECT_LT(HoleFrom("Close"), 1);
    CloseShop();

    // The second round uses the same calls as the first; with the trigger cleared, neither the
    // menu nor the shop may start the lesson again.
    EXPECT_FALSE(IsShown(eUIWindows::MainMenu, "ShopLesson"));
    OpenShop();
    EXPECT_FALSE(IsShown(eUIWindows::ShopSkins, "Lesson"));
    CloseShop();
    // The player made anew in Karen's skin is let finish before the game ends.
    Step(30);
}

// One state that leaves the lesson without an item to point at, laid over the fixture's setup by
// the test body.
struct NothingToTeach {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Case;
    bool IsWorn;
    bool IsUnlocked;
    bool IsOnStiltsTab;
};

class ShopTutorialClosesTest : public ShopTutorialTest, public testing::WithParamInterface<NothingToTeach> {};

TEST_P(ShopTutorialClosesTest, AtOnceLeavingTheCloseButtonFree) {
    const NothingToTeach& given = GetParam();
    if (given.IsOnStiltsTab) {
        // The first item given by level is a stilts skin, not on the tab that the shop opens on.
        Shop().GetItemConfigByID(eShopItem::Karen)->AvailableFromLevel = 0;
        Shop().GetItemConfigByID(eShopItem::StiltsBlue)->AvailableFromLevel = 3;
        Player().ShopItemsData.GetOrCreateNew(eShopItem::StiltsBlue).IsUnlocked.SetValue(true);
    }
    // Overrides the unlock made in the constructor; only the "Locked" case takes it back.
    Player().ShopItemsData.GetOrCreateNew(eShopItem::Karen).IsUnlocked.SetValue(given.IsUnlocked);
    if (given.IsWorn) Chosen().Set(eShopTab::Characters, eShopItem::Karen);
    Step(30);
    OpenMainMenu();
    OpenShop();
    EXPECT_FALSE(run.ShopButtonTutorialTrigger);
    EXPECT_FALSE(IsShown(eUIWindows::ShopSkins, "Lesson"));
    const float top = Grid().Content->AnchoredPosition().y;
    // Karen's cell is just the handle for the drag here, also in the case where the lesson's item
    // is on the other tab.
    Drag("Karen", 150);
    EXPECT_GT(Grid().Content->AnchoredPosition().y, top + 50) << "the grid scrolls as ever";
    CloseShop();
}

// After the name the flags read worn, unlocked, on the stilts tab. Each row breaks one of the
// lesson's conditions: the item is not yet worn, is owned, and is on the tab the shop opens on.
INSTANTIATE_TEST_SUITE_P(ShopTutorialTest, ShopTutorialClosesTest,
                         testing::Values(NothingToTeach{"AlreadyWorn", true, true, false},
                                         NothingToTeach{"Locked", false, false, false},
                                         NothingToTeach{"OnAnotherTab", false, true, true}),
                         [](const testing::TestParamInfo<NothingToTeach>& info) { return info.param.Case; });

}  // namespace
}  // namespace CodeBase

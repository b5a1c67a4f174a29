/*
 * Drives the window that offers a locked shop item at the end of a level, through taps on its Get
 * and Skip buttons and a test ad service. The fixture puts the player at the level from which the
 * blue stilts become available. Both tests open the window and ask for the video, then differ in
 * whether it pays out before or after the tap on Skip. The outcome is read from the player's shop
 * data and from how often the reset state was entered.
 */
#include "LevelEndFixture.h"
#include "core/states/GameStates.h"
#include "engine/canvas/Groups.h"
#include "menus/nextskin/SkinUnlockedMenu.h"

namespace CodeBase {
namespace {

using Engine::TypeKey;

/// The window for a second item given by level, which costs a video: the blue stilts at level 5, after Karen at 3.
class SkinUnlockedTest : public Testing::LevelEndTest {
protected:
    SkinUnlockedTest() {
        ShopConfig& shop = configs.Add<ShopConfig>(R"({"TabsConfigs": [
            {"UID": "Characters", "Items": ["shop/Bob", "shop/Karen"]},
            {"UID": "Stilts", "Items": ["shop/DefaultStilts", "shop/StiltsBlue"]}]})");
        shop.GetItemConfigByID(eShopItem::StiltsBlue)->AvailableFromLevel = 5;
        configs.Add<NextSkinProgressUpdaterConfig>();
        progress.PlayerProgress().CurrentLevelNumber.SetValue(5);
        states.SetActive<CompletedGameState>();
    }

    /// Open, with the skip faded in.
    Engine::Object& Open() {
        Engine::Object& window = SpawnWindow("SkinUnlocked");
        window.GetInChildren<SkinUnlockedMenuUpdater>().UpdateAllNow(
            *configs.GetConfig<ShopConfig>()->GetItemConfigByID(eShopItem::StiltsBlue));
        Step(240);
        EXPECT_EQ(window.FindObject("Content/Skip")->Get<Engine::CanvasGroup>().Alpha, 1);
        return window;
    }
    int Resets() const { return static_cast<int>(std::ranges::count(states.Entered, TypeKey::Of<ResetState>())); }
    // An item without a saved record counts as locked, so the pointer is checked before the flag
    // is read.
    bool IsUnlocked() {
        const ShopItemData* item = progress.PlayerProgress().ShopItemsData.TryGetByID(eShopItem::StiltsBlue);
        return item && item->IsUnlocked.Value();
    }
};

TEST_F(SkinUnlockedTest, AVideoUnlocksAndPutsOnTheItemAndSwitchesTheSkipOff) {
    Engine::Object& window = Open();
    Tap(Middle(*window.FindObject("Content/Get")));
    Step();
    ASSERT_EQ(ads.Shown.size(), 1u);
    EXPECT_EQ(ads.Shown[0].Id, eRV::UnlockSkinNowButton);
    ads.Succeed();
    ads.Finish();
    // The video has already paid when this tap arrives. The single reset expected below shows that
    // the tap does not add a second one.
    Tap(Middle(*window.FindObject("Content/Skip")));
    Step(3);
    EXPECT_EQ(Resets(), 1);
    EXPECT_TRUE(IsUnlocked());
    EXPECT_EQ(progress.PlayerProgress().ShopItemsData.ChosenItems().Get(eShopTab::Stilts), eShopItem::StiltsBlue);
}

TEST_F(SkinUnlockedTest, ASkipLeavesTheItemLockedAndAVideoEndingAfterItPaysNothing) {
    Engine::Object& window = Open();
    Tap(Middle(*window.FindObject("Content/Get")));
    Step();
    Tap(Middle(*window.FindObject("Content/Skip")));
    // The success comes only after the skip, so the late reward must neither unlock the stilts nor
    // enter the reset state again.
    ads.Succeed();
    ads.Finish();
    Step(3);
    EXPECT_EQ(Resets(), 1);
    EXPECT_FALSE(IsUnlocked());
}

}  // namespace
}  // namespace CodeBase

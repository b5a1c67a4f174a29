/*
 * Runs the boot state against fakes and checks the order of its steps, the records it makes or
 * mends, and where it stops on a failure. The fakes write to a shared journal, and the slow ones
 * finish only when a test says so, which lets a test look at the boot between steps. Enter()
 * returns with the boot still waiting for the UI; finishing the UI, the opening of the loading
 * menu, the sounds and the effects, in that order, carries it to LoadLevelState. The player's
 * progress can already be checked after Boot() alone.
 */
#include "app/states/BootstrapGameState.h"

#include "FlowFixture.h"
#include "core/configs/ShopConfig.h"

namespace CodeBase::Flow {
namespace {

using testing::ElementsAre;

class BootstrapGameStateTest : public FlowTest {
protected:
    BootstrapGameStateTest() {
        // Three different amounts, so that a mix-up shows: GoldNew starts from InitialCurrencyGold
        // with 5, Gold from InitialCurrencyGems with 7, and Diamonds with 9.
        Configure("General.config.json",
                  R"({"type": "GeneralConfig", "InitialCurrencyGold": 5, "InitialCurrencyGems": 7,
                      "InitialCurrencyDiamonds": 9, "GroundLayer": ["Ground"], "GroundMovingLayer": ["GroundMoving"],
                      "GroundFailLayer": ["GroundFail"]})");
    }

    BootstrapGameState& Boot() {
        // Held by the fixture because the boot goes on after Enter() returns, each time a test
        // finishes a fake, and the state must still exist then.
        boot = std::make_unique<BootstrapGameState>(machine, Configs(), sceneLoads, saves, persistent, runtime, ui,
                                                    effects, sounds, assets, characters, missions);
        boot->Enter();
        return *boot;
    }
    float Loaded() { return Run().GameLoadingProgress->Progress01; }

    std::unique_ptr<BootstrapGameState> boot;
};

TEST_F(BootstrapGameStateTest, EachStepWaitsForTheOneBeforeAndTheTwoStagesCountOneEighthEach) {
    Boot();
    EXPECT_THAT(journal, ElementsAre("missions", "skin changes", "ui"));
    EXPECT_EQ(Loaded(), 0);
    EXPECT_EQ(Run().GameLoadingProgress->CurrentMessage, "Loading core");

    ui.Constructed.Finish();
    EXPECT_EQ(journal.back(), "open LoadingMenu");
    ui.Opened.Complete();
    EXPECT_EQ(journal.back(), "sounds");
    EXPECT_EQ(Run().GameLoadingProgress->CurrentMessage, "Loading sounds");
    // The bar moves when a stage is over: 1/8 once the core is loaded and the sounds begin, 2/8
    // once the sounds are done and the effects begin.
    EXPECT_FLOAT_EQ(Loaded(), 1.0f / 8);

    sounds.Constructed.Finish();
    EXPECT_EQ(journal.back(), "effects");
    EXPECT_FLOAT_EQ(Loaded(), 2.0f / 8);
    // The bar already stands at 2/8, yet the next state must wait for the effects.
    EXPECT_TRUE(machine.Entered.empty());

    effects.Constructed.Finish();
    EXPECT_EQ(journal.back(), "load Initial");
    EXPECT_THAT(machine.Entered, ElementsAre("LoadLevelState"));
}

TEST_F(BootstrapGameStateTest, AFirstLaunchMakesBothRecordsWithTheStartingBalancesAndTheDefaultSkins) {
    Boot();
    PlayerProgress& progress = Progress();
    EXPECT_EQ(progress.CurrentLevelNumber.Value(), 1);
    EXPECT_EQ(progress.GoldNew.Value(), 5);
    EXPECT_EQ(progress.Gold.Value(), 7);
    EXPECT_EQ(progress.Diamonds.Value(), 9);
    EXPECT_EQ(progress.ShopItemsData.ChosenItems().Get(eShopTab::Characters), eShopItem::Bob);
    EXPECT_EQ(progress.ShopItemsData.ChosenItems().Get(eShopTab::Stilts), eShopItem::DefaultStilts);
    EXPECT_TRUE(persistent.Analytics().IsFirstLaunch);

    // The first item of each tab is owned, and that much is saved; the other records are not saved yet.
    const auto saved = ISaveLoadService::ReadRecord<PlayerProgress>(saves.Texts.at("PlayerProgress"), "saved");
    for (const ShopTabConfig& tab : Configs().GetConfig<ShopConfig>()->TabsConfigs) {
        // The loop reads the second item as the one that must stay locked, so a shorter tab ends
        // the test here.
        ASSERT_GE(tab.Items.size(), 2u);
        EXPECT_TRUE(saved->ShopItemsData.TryGetByID(tab.Items[0]->UID)->IsUnlocked.Value());
        EXPECT_FALSE(saved->ShopItemsData.TryGetByID(tab.Items[1]->UID)->IsUnlocked.Value());
    }
    EXPECT_FALSE(saves.Texts.contains("AnalyticsData"));
}

TEST_F(BootstrapGameStateTest, AStoredRecordKeepsItsChoiceWhileAMissingTabAndALockedFirstItemAreMended) {
    const ShopConfig& shop = *Configs().GetConfig<ShopConfig>();
    const eShopItem firstStilts = shop.GetTabConfigByID(eShopTab::Stilts)->Items[0]->UID;
    {
        // Only the characters tab gets a choice, which makes stilts the missing one. The block
        // ends this object before the boot, so its values can reach the progress only through the
        // save.
        PlayerProgress stored(4, 0, 120, 0);
        stored.ShopItemsData.ChosenItems().Set(eShopTab::Characters, eShopItem::Karen);
        stored.ShopItemsData.GetOrCreateNew(firstStilts).IsUnlocked.SetValue(false);
        saves.Save("PlayerProgress", stored);
    }
    Boot();
    EXPECT_EQ(Progress().CurrentLevelNumber.Value(), 4);
    EXPECT_EQ(Progress().Gold.Value(), 120);
    EXPECT_EQ(Progress().ShopItemsData.ChosenItems().Get(eShopTab::Characters), eShopItem::Karen);
    EXPECT_EQ(Progress().ShopItemsData.ChosenItems().Get(eShopTab::Stilts), eShopItem::DefaultStilts);
    EXPECT_TRUE(Progress().ShopItemsData.TryGetByID(firstStilts)->IsUnlocked.Value());
}

TEST_F(BootstrapGameStateTest, AFailingStepEndsTheBootThereWithTheErrorLogged) {
    sounds.Fails = true;
    Boot();
    ui.Constructed.Finish();
    ui.Opened.Complete();
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("No sound device")));
    EXPECT_THAT(journal, testing::Not(testing::Contains("effects")));
    EXPECT_TRUE(machine.Entered.empty());
    // The message stays at the step that failed, as no later step replaces it.
    EXPECT_EQ(Run().GameLoadingProgress->CurrentMessage, "Loading sounds");
}

}  // namespace
}  // namespace CodeBase::Flow

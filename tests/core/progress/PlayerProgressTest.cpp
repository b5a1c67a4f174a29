/*
 * Checks the saved player record and its parts: the exact text it is written as, what that text
 * reads back to, how unusable values are mended, and how levels, shop items, rewards and missions
 * change in memory. Text goes out through ToJson and comes back through ReadRecord. Most values
 * sit in holders that notify subscribers on assignment, and several tests count those calls.
 * Records are built directly, with no world or store behind them.
 */
#include <gmock/gmock.h>

#include "common/serialization/SerializationExtensions.h"
#include "common/time/DateTimeExtensions.h"
#include "core/progress/PlayerProgress.h"
#include "core/save/ISaveLoadService.h"

namespace {

using namespace CodeBase;
using SerializationExtensions::ToJson;

// Reads through ISaveLoadService::ReadRecord instead of a bare JSON parse, so the tests see the
// record as that entry point returns it, mended numbers included.
std::unique_ptr<PlayerProgress> Read(std::string_view text) {
    return ISaveLoadService::ReadRecord<PlayerProgress>(text, "PlayerProgress");
}

// Compared character by character, so the order of the members and forms such as 0.0 for a float
// count as part of the saved format.
constexpr std::string_view NewRecordText =
    R"({"CurrentLevelNumber":{"_value":1},"CurrentCheckpointNumber":{"_value":1},"Gold":{"_value":20},)"
    R"("GoldNew":{"_value":10},"Diamonds":{"_value":30},"Stars":{"_value":0},"SoundToggle":{"_value":true},)"
    R"("VibroToggle":{"_value":true},"Upgrades":{"LengthLevel":{"_value":1},"SpeedLevel":{"_value":1},)"
    R"("IncomeLevel":{"_value":1},"SprintModeLengthLevel":{"_value":1},"SprintModeSpeedLevel":{"_value":1}},)"
    R"("ShopItemsData":{"_items":[],"_chosenItems":{"_perTabChosenItems":[]}},"BestSprintDistance":{"_value":0.0},)"
    R"("DailyRewardsData":{"LastClaimedNumber":{"_value":0},"LastClaimedDate":""},)"
    R"("MissionsProgress":{"_missionsData":[],"CurrentMissionsIDs":[]}})";

TEST(PlayerProgressTest, ANewRecordIsWrittenExactlySoWithGemsInGold) {
    // The arguments land as level 1, GoldNew 10, Gold 20 and Diamonds 30.
    PlayerProgress progress(1, 10, 20, 30);
    EXPECT_EQ(ToJson(progress), NewRecordText);
    // The names cross over: the currency Gems lives in the member Gold, while the currency Gold
    // gives 10, the number saved as GoldNew. Picking a member by the currency's name would mix up
    // two balances.
    EXPECT_EQ(&progress.GetCurrencyData(eCurrency::Gems), &progress.Gold);
    EXPECT_EQ(progress.GetCurrencyData(eCurrency::Gems).Value(), 20);
    EXPECT_EQ(progress.GetCurrencyData(eCurrency::Gold).Value(), 10);
    EXPECT_EQ(ToJson(AnalyticsData()),
              R"({"IsFirstLaunch":true,"AttemptsCount":{"_value":0},"IsTutorialCompleted":{"_value":false},)"
              R"("RateUsShowCount":{"_value":0},"RateUsSubmited":false})");
}

TEST(PlayerProgressTest, AnUnknownCurrencyIsRefusedByName) {
    PlayerProgress progress;
    // None has a name to show, whereas 7 matches no enumerator and appears in the message as its
    // number.
    for (const auto& [currency, message] :
         {std::pair(eCurrency::None, "There is no None is PersistentProgressService.PlayerProgress"),
          std::pair(static_cast<eCurrency>(7), "There is no 7 is PersistentProgressService.PlayerProgress")}) {
        // Caught by hand because the exact message is compared, not just the type of the error.
        // The failure line is reached only if nothing was thrown.
        try {
            progress.GetCurrencyData(currency);
            ADD_FAILURE() << message;
        } catch (const Engine::Error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(PlayerProgressTest, APlayedInRecordReadsBackToTheSameText) {
    PlayerProgress progress(4, 1, 2, 3);
    progress.Stars.SetValue(9);
    progress.SoundToggle.SetValue(false);
    progress.Upgrades.AddLevel(eUpgrades::Income, 2);
    progress.ShopItemsData.GetOrCreateNew(eShopItem::Karen).IsUnlocked.SetValue(true);
    progress.ShopItemsData.GetOrCreateNew(eShopItem::StiltsFairy).WatchedRVsCount.SetValue(2);
    progress.ShopItemsData.ChosenItems().Set(eShopTab::Stilts, eShopItem::StiltsFairy);
    // 12.5 has an exact binary form, so rounding cannot disturb the comparison of the texts.
    progress.BestSprintDistance.SetValue(12.5f);
    progress.DailyRewardsData.LastClaimedNumber.SetValue(3);
    progress.DailyRewardsData.LastClaimedDate =
        DateTimeExtensions::ToInvariantString(DateTime::FromCalendar(2025, 4, 16, 12, 0, 0, eDateTimeKind::Utc));
    progress.MissionsProgress.AccessMissionProgress(eMissions::MakeSteps).SetValue(40);
    progress.MissionsProgress.CurrentMissionsIDs = {eMissions::MakeSteps, eMissions::CollectGems};

    const std::string text = ToJson(progress);
    // Comparing whole texts covers all the saved members at once: one that is written but lost in
    // reading shows up as a difference.
    EXPECT_EQ(ToJson(*Read(text)), text);
}

TEST(PlayerProgressTest, ReadingMatchesByNameSkipsStrangersAndMendsNumbersTheGameCannotUse) {
    // Extra belongs to no member and is skipped. Level -3, checkpoint 0, speed level -5 and
    // mission level 0 all rise to 1, the claimed number -2 rises to 0, and a date that cannot be
    // parsed becomes empty. Members left out, such as LengthLevel and SoundToggle, keep their
    // defaults of 1 and true.
    const auto progress = Read(
        R"({"Stars":{"_value":4},"Extra":[1,2],"CurrentLevelNumber":{"_value":-3},"CurrentCheckpointNumber":{"_value":0},)"
        R"("Upgrades":{"SpeedLevel":{"_value":-5},"IncomeLevel":{"_value":99999999999}},)"
        R"("DailyRewardsData":{"LastClaimedNumber":{"_value":-2},"LastClaimedDate":"yesterday"},)"
        R"("MissionsProgress":{"_missionsData":[{"ID":3,"CurrentLevel":{"_value":0}}]}})");
    EXPECT_EQ(progress->Stars.Value(), 4);
    EXPECT_EQ(progress->CurrentLevelNumber.Value(), 1);
    EXPECT_EQ(progress->CurrentCheckpointNumber.Value(), 1);
    EXPECT_EQ(progress->Upgrades.SpeedLevel.Value(), 1);
    // 99999999999 does not fit an int and is held at the largest one instead of wrapping round to
    // some other level.
    EXPECT_EQ(progress->Upgrades.IncomeLevel.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(progress->Upgrades.LengthLevel.Value(), 1);
    EXPECT_EQ(progress->DailyRewardsData.LastClaimedNumber.Value(), 0);
    EXPECT_EQ(progress->DailyRewardsData.LastClaimedDate, "");
    // The ID 3 in the text comes back as MakeSteps. Missions are saved by number, so renumbering
    // the enum would hand old progress to a different mission.
    EXPECT_EQ(progress->MissionsProgress.TryGetByID(eMissions::MakeSteps)->CurrentLevel.Value(), 1);
    EXPECT_TRUE(progress->SoundToggle.Value());
}

TEST(PlayerProgressTest, NotANumberIsNeverWritten) {
    PlayerProgress progress;
    // JSON has no number for NaN or infinity. NaN is written as 0.0, and infinity comes back as 0
    // after the round trip, so the record stays readable.
    progress.BestSprintDistance.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_THAT(ToJson(progress), testing::HasSubstr(R"("BestSprintDistance":{"_value":0.0})"));
    progress.BestSprintDistance.SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Read(ToJson(progress))->BestSprintDistance.Value(), 0.0f);
}

TEST(PlayerProgressTest, TheLevelStepsByOneAndNeverFallsBelowOne) {
    PlayerProgress progress;
    Engine::Tracked owner;
    int heard = 0;
    progress.CurrentLevelNumber.OnChanged.Add(&owner, [&heard] { ++heard; });
    // The level is already 1 and stays there, yet the holder is still assigned and notifies.
    // Together with the increment that makes two calls.
    progress.DecrementLevelNumber();
    EXPECT_EQ(progress.CurrentLevelNumber.Value(), 1);
    progress.IncrementLevelNumber();
    EXPECT_EQ(progress.CurrentLevelNumber.Value(), 2);
    EXPECT_EQ(heard, 2);
}

TEST(UpgradesDataTest, OnlyMembersHaveLevels) {
    UpgradesData upgrades;
    // Upgrade levels start at 1, so adding 1 gives 2.
    upgrades.AddLevel(eUpgrades::SprintModeSpeed, 1);
    EXPECT_EQ(upgrades.GetLevel(eUpgrades::SprintModeSpeed)->Value(), 2);
    upgrades.SetLevel(eUpgrades::Length, 5);
    EXPECT_EQ(upgrades.LengthLevel.Value(), 5);
    // 9 is not a member of the enum: GetLevel answers null, and AddLevel must return without using
    // that null.
    EXPECT_EQ(upgrades.GetLevel(static_cast<eUpgrades>(9)), nullptr);
    upgrades.AddLevel(static_cast<eUpgrades>(9), 1);
}

TEST(ShopItemsDataTest, ChoicesKeepOnePairATab) {
    ChosenItemsData chosen;
    Engine::Tracked owner;
    std::vector<eShopItem> heard;
    chosen.OnChanged.Add(&owner, [&heard](eShopTab, eShopItem item) { heard.push_back(item); });
    EXPECT_EQ(chosen.Get(eShopTab::Characters), eShopItem::None);
    chosen.Set(eShopTab::Characters, eShopItem::Bob);
    chosen.Set(eShopTab::Characters, eShopItem::Karen);
    // The last argument makes the choice silent: it is stored, but the subscriber hears only Bob
    // and Karen.
    chosen.Set(eShopTab::Stilts, eShopItem::DefaultStilts, true);
    // Three choices leave two pairs, because Karen took Bob's place under the Characters tab.
    EXPECT_EQ(chosen._perTabChosenItems.size(), 2u);
    EXPECT_EQ(chosen.Get(eShopTab::Characters), eShopItem::Karen);
    EXPECT_TRUE(chosen.Contains(eShopTab::Stilts, eShopItem::DefaultStilts));
    EXPECT_FALSE(chosen.Contains(eShopTab::Stilts, eShopItem::Karen));
    EXPECT_THAT(heard, testing::ElementsAre(eShopItem::Bob, eShopItem::Karen));
    chosen.DebugInvokeOnChanged(5);
}

TEST(ShopItemsDataTest, AnItemReadFromTextRaisesItsUnlockOnceAndOnEveryTrue) {
    PlayerProgress saved;
    saved.ShopItemsData.GetOrCreateNew(eShopItem::Wizard);
    // The second call for the same ID must return the item already in the list and not add
    // another.
    EXPECT_EQ(&saved.ShopItemsData.GetOrCreateNew(eShopItem::Wizard), saved.ShopItemsData.Items()[0].get());
    // Subscriptions are not part of the text, so the list that was read has to listen to its
    // items' flags anew before OnItemUnlocked can be raised.
    const auto progress = Read(ToJson(saved));
    ASSERT_EQ(progress->ShopItemsData.Items().size(), 1u);

    Engine::Tracked owner;
    int heard = 0;
    progress->ShopItemsData.OnItemUnlocked.Add(&owner, [&heard] { ++heard; });
    ShopItemData& item = *progress->ShopItemsData.TryGetByID(eShopItem::Wizard);
    // Setting false raises nothing; only the true that follows counts.
    item.IsUnlocked.SetValue(false);
    item.IsUnlocked.SetValue(true);
    EXPECT_EQ(heard, 1);
    // Running this again must not subscribe to the flag a second time: the next true takes the
    // count from 1 to 2, not to 3. The flag was already true, so it is the assignment that counts
    // and not a change of value.
    progress->ShopItemsData.OnAfterDeserialize();
    item.IsUnlocked.SetValue(true);
    EXPECT_EQ(heard, 2);
    // The only item is already unlocked, so nothing is raised for it.
    progress->ShopItemsData.UnlockAll();
    EXPECT_EQ(heard, 2);

    // A flag replaced by a new holder, as the first item of a tab gets at start, raises nothing.
    item.IsUnlocked = ReactiveBool(true);
    // Subscribers belong to the holder, and the new one has none, so even an assignment of true
    // goes unheard.
    item.IsUnlocked.SetValue(true);
    EXPECT_EQ(heard, 2);
}

TEST(DailyRewardsDataTest, TheNextRewardIsDueADayAfterTheLastClaim) {
    const DateTime now = DateTime::FromCalendar(2025, 4, 16, 12, 0, 0, eDateTimeKind::Utc);
    DailyRewardsData rewards;
    // Without a claim on record the reward is due at once.
    EXPECT_EQ(rewards.GetTimeUntilNewReward(now), 0);
    rewards.LastClaimedDate = DateTimeExtensions::ToInvariantString(now.AddHours(-23));
    // 23 hours after the claim, 24 - 23 = 1 hour is left, given in ticks.
    EXPECT_EQ(rewards.GetTimeUntilNewReward(now), DateTime::TicksPerHour);
    rewards.LastClaimedDate = DateTimeExtensions::ToInvariantString(now.AddHours(-25));
    // After 25 hours the result is 24 - 25 = -1 hour. Overdue time is not cut off at zero, so
    // callers must take zero or less as due.
    EXPECT_EQ(rewards.GetTimeUntilNewReward(now), -DateTime::TicksPerHour);
}

TEST(MissionsProgressTest, AccessingAMissionMakesItsRecordOnce) {
    MissionsProgress missions;
    // The reference is kept while a second record is added, so a record must not move when the
    // list grows.
    ReactiveInt& steps = missions.AccessMissionProgress(eMissions::MakeSteps);
    missions.AccessMissionProgress(eMissions::CollectGems);
    EXPECT_EQ(&missions.AccessMissionProgress(eMissions::MakeSteps), &steps);
    EXPECT_EQ(missions._missionsData.size(), 2u);
    EXPECT_EQ(missions.TryGetByID(eMissions::MakeSteps)->CurrentLevel.Value(), 1);
    // TryGetByID only looks and never creates, unlike AccessMissionProgress.
    EXPECT_EQ(missions.TryGetByID(eMissions::CompleteLevels), nullptr);
}

}  // namespace

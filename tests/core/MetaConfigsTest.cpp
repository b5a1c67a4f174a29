/*
 * Checks the rules behind daily rewards, mission goals, the plus-length offer, ad placements and
 * the notification delay. Most records come straight from JSON through ReadRecord. The plus-length
 * offer instead points at a remote record by address, so AddRemote has to put that asset into the
 * world before the offer is read. Much of the checking is about what happens past the end of a
 * table: start over, stay put or go on by a fixed step.
 */
#include "core/configs/MetaConfigs.h"

#include <fmt/format.h>

#include "ReadRecord.h"
#include "core/configs/MissionsConfig.h"
#include "support/WorldTest.h"

namespace CodeBase {
namespace {

using Testing::ReadRecord;

class MetaConfigsTest : public Testing::WorldTest {
protected:
    /// A remote record, configs/test/NAME, whose plus-length values are those given.
    void AddRemote(const std::string& name, int first, int step, bool enabled) {
        // Keys and values are two parallel lists, so the n-th value belongs to the n-th key and
        // both must keep the same order and length. fmt writes a bool as true or false, which is
        // valid JSON as it stands.
        AddAsset("configs/test/" + name + ".config.json",
                 fmt::format(R"({{"type": "RemoteConfig", "_remoteValuesConfigs": {{
            "_keys": ["PlusLengthFirstLevel", "PlusLengthShowEveryXLevels", "IntGraceLevel", "ShowIntIfFail",
                      "PlusLengthPopupEnabled", "RateUsScreenPopFirstAfterLevelX", "RateUsScreenPopEveryYLevels"],
            "_values": [{{"_remoteUID": "first", "DefaultLongValue": {}}}, {{"_remoteUID": "step", "DefaultLongValue": {}}},
                        {{"_remoteUID": "grace"}}, {{"_remoteUID": "fail", "_valueType": "Bool"}},
                        {{"_remoteUID": "on", "_valueType": "Bool", "DefaultBoolValue": {}}},
                        {{"_remoteUID": "rate"}}, {{"_remoteUID": "rateStep"}}]}}}})",
                             first, step, enabled));
    }
};

TEST_F(MetaConfigsTest, DailyRewardsStartOverAfterTheLastDayOnlyWhenTheyRepeat) {
    const std::string normal = R"({"RewardType": "Currency", "CurrencyReward": "Gems", "CurrencyRewardAmount": 10})";
    const std::string big = R"({"RewardType": "Currency", "CurrencyReward": "Diamonds", "CurrencyRewardAmount": 2})";
    const auto rewards = [&](bool repeat) {
        // Numbered placeholders let one reward text be used several times: five normal days and
        // then two big ones make a week of seven.
        return ReadRecord<DailyRewardsConfig>(fmt::format(
            R"({{"_baseDayDailyRewards": [{0}, {0}, {0}, {0}, {0}], "_bigDailyRewards": [{1}, {1}], "Reapeat": {2}}})",
            normal, big, repeat));
    };
    const auto repeating = rewards(true);
    EXPECT_EQ(repeating->DaysCount(), 7);
    // The argument counts from 0 and the day number from 1, so 7 gives 7 % 7 + 1 = 1 and 8 gives
    // 2.
    EXPECT_EQ(repeating->GetCurrentDayNumber(7), 1);
    EXPECT_EQ(repeating->GetCurrentDayNumber(8), 2);
    // GetConfig takes a day number from 1: day 13 is (13 - 1) % 7 = 5, the sixth entry and the
    // first big one.
    EXPECT_EQ(repeating->GetConfig(13).CurrencyReward, eCurrency::Diamonds);

    const auto once = rewards(false);
    // Without repeating, the number rests at 8, one past the last day, however large the count.
    // GetConfig has no reward for that day, while GetConfigCyclic wraps it to day 1.
    EXPECT_EQ(once->GetCurrentDayNumber(7), 8);
    EXPECT_EQ(once->GetCurrentDayNumber(70), 8);
    EXPECT_EQ(once->GetConfig(8).RewardType, eDailyRewardType::None);
    EXPECT_EQ(once->GetConfigCyclic(8).CurrencyRewardAmount, 10);
    EXPECT_EQ(once->GetConfig(6).CurrencyReward, eCurrency::Diamonds);

    const auto none = ReadRecord<DailyRewardsConfig>(R"({"Reapeat": true})");
    // An empty calendar has a length of zero to wrap by, so the day is held at 1 and its reward is
    // None.
    EXPECT_EQ(none->GetCurrentDayNumber(3), 1);
    EXPECT_EQ(none->GetConfig(2).RewardType, eDailyRewardType::None);
}

TEST_F(MetaConfigsTest, TheEditingAidsShowASkinOnlyForSkinDaysAndTheDelayAsAClock) {
    for (const auto [type, shows] : {std::pair{eDailyRewardType::None, false},
                                     {eDailyRewardType::Currency, false},
                                     {eDailyRewardType::Skin, true},
                                     {eDailyRewardType::SecondarySkin, true}}) {
        EXPECT_EQ(RewardConfig{.RewardType = type}.EditorSkinShowCondition(), shows) << Engine::NameOf(type);
    }
    NotificationsConfig notifications;
    // 90061 seconds are 25 * 3600 + 60 + 1. Hours run on past 24 and do not turn into days.
    notifications.SecondsDelay = 90061;
    EXPECT_EQ(notifications.EditorSecondToHoursDelay(), "25:01:01");
}

TEST_F(MetaConfigsTest, AMissionsShownGoalAndItsAccumulatedGoalDifferBeyondTheTable) {
    const auto mission = ReadRecord<MissionConfig>(R"({"_levels": [
        {"Goal": 10, "Reward": [{"Currency": "Gems", "Reward": 5}]}, {"Goal": 20}], "_afterGoalAddValue": 5})");
    // The accumulated goal sums the table, 10 + 20 = 30, and then adds a flat 5 per level. The
    // shown goal is the level's own, and from 20 it grows by 5 per level.
    const float accumulated[] = {10, 30, 35, 40};
    const float shown[] = {10, 20, 25, 30};
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(mission->GetAccumulatedGoal(level), accumulated[level - 1]) << level;
        EXPECT_EQ(mission->GetPerLevelConfig(level).Goal, shown[level - 1]) << level;
    }
    // The second argument is an output: it receives the accumulated goal of the level before, here
    // 30 for level 2.
    float previous = -1;
    EXPECT_EQ(mission->GetAccumulatedGoal(3, previous), 35);
    EXPECT_EQ(previous, 30);
    EXPECT_EQ(mission->GetAccumulatedGoal(0), 0);
    // Two levels come from the table and the other 1,999,999,998 add 5 each. The result has to
    // come from a multiplication, as a loop over the levels would take far too long.
    EXPECT_EQ(mission->GetAccumulatedGoal(2'000'000'000), 30 + 5 * 1'999'999'998.0f) << "a saved stage is not counted";
}

TEST_F(MetaConfigsTest, ThePlusLengthOfferShowsAtItsFirstTwoLevelsThenEveryStep) {
    AddRemote("Remote", 5, 3, true);
    const auto offer = ReadRecord<RVPlusLengthConfig>(R"({"RemoteConfig": "test/Remote"})");
    // The first level is 5 and the one after it always shows too. From 6 on, every third level
    // follows: 9, 12 and so on.
    for (const int level : {5, 6, 9, 12}) EXPECT_TRUE(offer->IsPopupWindowNeedToBeShown(level)) << level;
    for (const int level : {4, 7, 8, 10}) EXPECT_FALSE(offer->IsPopupWindowNeedToBeShown(level)) << level;
}

TEST_F(MetaConfigsTest, ThePlusLengthOfferStaysHiddenWhenSwitchedOffAndAStepOfZeroNeverRepeats) {
    AddRemote("Remote", 5, 0, true);
    const auto noStep = ReadRecord<RVPlusLengthConfig>(R"({"RemoteConfig": "test/Remote"})");
    // Level 6 shows as the second level, not through the step. A step of 0 must not be used as a
    // divisor, so nothing shows after it.
    EXPECT_TRUE(noStep->IsPopupWindowNeedToBeShown(6));
    EXPECT_FALSE(noStep->IsPopupWindowNeedToBeShown(7));

    AddRemote("Off", 5, 3, false);
    const auto off = ReadRecord<RVPlusLengthConfig>(R"({"RemoteConfig": "test/Off"})");
    EXPECT_FALSE(off->IsPopupWindowNeedToBeShown(5));
}

TEST_F(MetaConfigsTest, AdsNameTheirPlacementsAndAnnounceTheBannerSwitch) {
    const auto ads = ReadRecord<AdsConfig>(
        R"({"_rvIdsDictionary": {"_keys": ["PlusLengthButton"], "_values": ["plus"]}, "ShowBanner": {"_value": false}})");
    std::string id;
    EXPECT_TRUE(ads->TryGetRVId(eRV::PlusLengthButton, id));
    EXPECT_EQ(id, "plus");
    EXPECT_FALSE(ads->TryGetRVId(eRV::ShopRVSkinButton, id));

    std::vector<bool> seen;
    Engine::Tracked owner;
    ads->ShowBanner.OnChanged.Add(&owner, [&seen](bool shown) { seen.push_back(shown); });
    // The banner is already off in the record, yet setting it to false again is announced:
    // listeners hear each SetValue and not just changes.
    ads->ShowBanner.SetValue(false);
    ads->ShowBanner.SetValue(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace CodeBase

/*
 * Holds the rules behind daily rewards, the offer of extra stilt parts, notifications, the rating
 * prompt and ads. The `Describe` functions pair field names with members, and the `Validate`
 * functions state what the loaded values must satisfy. The daily rewards treat two lists as one
 * row of days, so their lookups meet in `Lookup` after an optional wrap. The offer reads its
 * levels from the remote values at each call, so a changed remote value counts from the next
 * question on.
 */
#include "core/configs/MetaConfigs.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/time/DateTimeExtensions.h"

namespace CodeBase {
namespace {

int Modulo(int value, int count) {
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

/// A remote value as an int, held inside the range of int.
int AsInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

void RewardConfig::Describe(Engine::Fields<RewardConfig>& fields) {
    using Self = RewardConfig;
    fields("Icon", &Self::Icon)("RewardType", &Self::RewardType)("Text", &Self::Text)(
        "CurrencyReward", &Self::CurrencyReward)("CurrencyRewardAmount", &Self::CurrencyRewardAmount)(
        "SkinReward", &Self::SkinReward);
}

int DailyRewardsConfig::GetCurrentDayNumber(int persistentLastClaimedDayNumber) const {
    const int count = DaysCount();
    // With 7 repeating days, 6 claims give day 7, and 7 claims give 0 + 1, day 1 again. The check
    // on `count` keeps the division away from zero.
    if (Reapeat && count > 0) return Modulo(persistentLastClaimedDayNumber, count) + 1;
    // Without repeating, 7 or more claims of 7 days give day 8, one past the last, for which
    // `GetConfig` returns an empty reward.
    return std::clamp(persistentLastClaimedDayNumber, 0, count) + 1;
}

void DailyRewardsConfig::Validate(const Engine::JsonReader& source) const {
    const auto check = [&source](const std::vector<RewardConfig>& days, const char* field) {
        for (std::size_t i = 0; i < days.size(); ++i) {
            const RewardConfig& day = days[i];
            const bool pays = day.RewardType == eDailyRewardType::Currency &&
                              (day.CurrencyReward == eCurrency::Gold || day.CurrencyReward == eCurrency::Gems ||
                               day.CurrencyReward == eCurrency::Diamonds);
            // The day in the message counts within its own list, so the first big day is reported
            // as day 1 and the field name tells the two lists apart.
            source.Require(pays, field, fmt::format("day {} must pay gold, gems or diamonds", i + 1));
            source.Require(day.CurrencyRewardAmount > 0, field, fmt::format("day {} must pay more than 0", i + 1));
        }
    };
    check(_baseDayDailyRewards, "_baseDayDailyRewards");
    check(_bigDailyRewards, "_bigDailyRewards");
}

int DailyRewardsConfig::Wrapped(int dayNumber) const {
    const int count = DaysCount();
    // Shifts to a count from 0 for the division and back: of 7 days, day 8 becomes day 1 and day 0
    // becomes day 7. With no days the number passes through, and `Lookup` finds nothing for it.
    return count == 0 ? dayNumber : Modulo(dayNumber - 1, count) + 1;
}

RewardConfig DailyRewardsConfig::GetConfig(int dayNumber) const {
    // Wraps only when the calendar repeats; `GetConfigCyclic` wraps whatever `Reapeat` says.
    return Lookup(Reapeat ? Wrapped(dayNumber) : dayNumber);
}

RewardConfig DailyRewardsConfig::GetConfigCyclic(int dayNumber) const { return Lookup(Wrapped(dayNumber)); }

RewardConfig DailyRewardsConfig::Lookup(int dayNumber) const {
    const int normal = NormalRewardsCount();
    if (dayNumber < 1) return {};
    if (dayNumber <= normal) return _baseDayDailyRewards[static_cast<std::size_t>(dayNumber - 1)];
    // The big days go on counting after the normal ones. With 6 normal days and 1 big one, day 7
    // gives index 0 of the big list, and day 8 gives index 1, which is past its end and yields an
    // empty reward.
    const int big = dayNumber - normal - 1;
    return big < BigRewardsCount() ? _bigDailyRewards[static_cast<std::size_t>(big)] : RewardConfig{};
}

void UIDailyRewardsConfig::Describe(Engine::Fields<UIDailyRewardsConfig>& fields) {
    using Self = UIDailyRewardsConfig;
    fields("RewardItemNormalTemplate", &Self::RewardItemNormalTemplate)("RewardItemBigTemplate",
                                                                        &Self::RewardItemBigTemplate)(
        "AppearAnimationInterval", &Self::AppearAnimationInterval)("AppearAnimationTime", &Self::AppearAnimationTime);
}

void RVPlusLengthConfig::Describe(Engine::Fields<RVPlusLengthConfig>& fields) {
    using Self = RVPlusLengthConfig;
    fields("PlusLength", &Self::PlusLength)("OpenPopupWindowDelay", &Self::OpenPopupWindowDelay)(
        "RemoteConfig", &Self::RemoteConfig)("StiltPartHighlightColor", &Self::StiltPartHighlightColor);
}

void RVPlusLengthConfig::Validate(const Engine::JsonReader& source) const {
    // The level getters and the popup check use the pointer without testing it, so they depend on
    // this rule.
    source.Require(RemoteConfig != nullptr, "RemoteConfig", "must name the remote values");
    source.Require(PlusLength >= 0, "PlusLength", "must not be negative");
}

int RVPlusLengthConfig::FirstTimeLevel() const {
    return AsInt(RemoteConfig->GetRemoteValue(eRemoteValueID::PlusLengthFirstLevel).LongValue());
}

int RVPlusLengthConfig::RepeatStep() const {
    return AsInt(RemoteConfig->GetRemoteValue(eRemoteValueID::PlusLengthShowEveryXLevels).LongValue());
}

bool RVPlusLengthConfig::IsPopupWindowNeedToBeShown(int currentLevel) const {
    if (!RemoteConfig->GetRemoteValue(eRemoteValueID::PlusLengthPopupEnabled).BoolValue()) return false;
    // Held in 64 bits so that `first + 1` cannot overflow when the remote value was clamped to the
    // largest int.
    const std::int64_t first = FirstTimeLevel();
    const std::int64_t step = RepeatStep();
    // The offer shows on two levels in a row, and the repeats count from the second. With a first
    // level of 5 and a step of 3 it shows at 5, 6, 9, 12 and so on.
    if (currentLevel == first || currentLevel == first + 1) return true;
    // Earlier levels must leave here, as the rest of a negative distance can be zero too: level 3
    // would give -3 % 3 and pass.
    if (currentLevel < first + 1) return false;
    // A step of 0 means no repeats and must be tested before the division.
    return step != 0 && (currentLevel - (first + 1)) % step == 0;
}

std::string NotificationsConfig::EditorSecondToHoursDelay() const {
    return DateTimeExtensions::SecondsIntToTimeString(SecondsDelay);
}

std::string NotificationConfig::ToString() const {
    return fmt::format("Notification(ID:{}, Title:{}, Body:{})", Engine::NameOf(ID), Title, Body);
}

void RateUsConfig::Describe(Engine::Fields<RateUsConfig>& fields) {
    using Self = RateUsConfig;
    fields("Use", &Self::Use)("ShowAtLevel", &Self::ShowAtLevel)("ShowEveryLevel", &Self::ShowEveryLevel)(
        "MaxPopupShows", &Self::MaxPopupShows)("LevelState", &Self::LevelState)("Delay", &Self::Delay)(
        "AppStoreLink", &Self::AppStoreLink)("GooglePlayLink", &Self::GooglePlayLink);
}

void AdsConfig::Describe(Engine::Fields<AdsConfig>& fields) {
    using Self = AdsConfig;
    fields("ShowGDPROptionInSettings", &Self::ShowGDPROptionInSettings)("_rvIdsDictionary", &Self::_rvIdsDictionary)(
        "UpgradeButtonRVsLimit", &Self::UpgradeButtonRVsLimit)(
        "RVAvailabilityCheckInterval", &Self::RVAvailabilityCheckInterval)("ShowBanner", &Self::ShowBanner)(
        "MultipliersButtonRVFromLevel", &Self::MultipliersButtonRVFromLevel);
}

void AdsConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(RVAvailabilityCheckInterval > 0, "RVAvailabilityCheckInterval", "must be above 0");
    source.Require(UpgradeButtonRVsLimit >= 0, "UpgradeButtonRVsLimit", "must not be negative");
}

bool AdsConfig::TryGetRVId(eRV rv, std::string& id) const {
    const std::string* found = _rvIdsDictionary.TryGetValue(rv);
    // `id` keeps its old value when the button has no entry, so the result decides whether it may
    // be used.
    if (found) id = *found;
    return found != nullptr;
}

}  // namespace CodeBase

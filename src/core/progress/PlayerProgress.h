#pragma once

#include <optional>

#include "common/Currency.h"
#include "core/progress/DailyRewardsData.h"
#include "core/progress/MissionsProgress.h"
#include "core/progress/ReactiveProperty.h"
#include "core/progress/ShopItemsData.h"
#include "core/progress/UpgradesData.h"

namespace CodeBase {

/// Everything of the player's that outlives a run. In the saved text `Gold` holds the gems balance and `GoldNew`
/// the gold balance. Subscribers hold its holders, so it stays where it was made.
class PlayerProgress {
public:
    static void Describe(Engine::Fields<PlayerProgress>& fields);

    /// Note the crossing: `Gold` gets the gems and `GoldNew` the gold.
    PlayerProgress(int currentLevelNumber, int initialGoldAmount, int initialGemsAmount, int initialDiamondsAmount);
    /// What missing members of a save keep.
    PlayerProgress() : PlayerProgress(1, 0, 0, 0) {}
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    /// The balance of a currency; throws an `Engine::Error` for `None` and numbers that are no member.
    ReactiveInt& GetCurrencyData(eCurrency currency);
    void IncrementLevelNumber();
    /// Never below 1.
    void DecrementLevelNumber();

    /// Mends what saved text may hold that the game cannot use: numbers counted from 1 below 1, a negative
    /// count of claims, a date that does not read. Hooks the shop items again.
    void OnAfterDeserialize();

    ReactiveInt CurrentLevelNumber;
    ReactiveInt CurrentCheckpointNumber{1};
    ReactiveInt Gold;     ///< Gems.
    ReactiveInt GoldNew;  ///< Gold.
    ReactiveInt Diamonds;
    ReactiveInt Stars{0};
    ReactiveBool SoundToggle{true};
    /// While a screen mutes the game for a moment, the player's own switch, which saves write in place of
    /// `SoundToggle`; not stored itself.
    std::optional<bool> SoundToggleWhileMuted;
    ReactiveBool VibroToggle{true};
    UpgradesData Upgrades;
    CodeBase::ShopItemsData ShopItemsData;
    ReactiveFloat BestSprintDistance;
    CodeBase::DailyRewardsData DailyRewardsData;
    CodeBase::MissionsProgress MissionsProgress;
};

/// What the game keeps for its own statistics and prompts.
struct AnalyticsData {
    static void Describe(Engine::Fields<AnalyticsData>& fields) {
        fields("IsFirstLaunch", &AnalyticsData::IsFirstLaunch)("AttemptsCount", &AnalyticsData::AttemptsCount)(
            "IsTutorialCompleted", &AnalyticsData::IsTutorialCompleted)(
            "RateUsShowCount", &AnalyticsData::RateUsShowCount)("RateUsSubmited", &AnalyticsData::RateUsSubmited);
    }

    bool IsFirstLaunch = true;  ///< Cleared when the application first quits.
    ReactiveInt AttemptsCount{0};
    ReactiveBool IsTutorialCompleted{false};
    ReactiveInt RateUsShowCount{0};
    bool RateUsSubmited = false;
};

}  // namespace CodeBase

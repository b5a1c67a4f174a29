/*
 * Maps the player's state to the names used in saved text, picks the balance that belongs to a
 * currency and moves the level number within its limits. Reading a save fills the members first;
 * `OnAfterDeserialize` must follow, and it passes the call on to the nested records.
 */
#include "core/progress/PlayerProgress.h"

#include "core/progress/Sanitize.h"
#include "engine/base/Error.h"

namespace CodeBase {

void PlayerProgress::Describe(Engine::Fields<PlayerProgress>& fields) {
    fields("CurrentLevelNumber", &PlayerProgress::CurrentLevelNumber)(
        "CurrentCheckpointNumber", &PlayerProgress::CurrentCheckpointNumber)("Gold", &PlayerProgress::Gold)(
        "GoldNew", &PlayerProgress::GoldNew)("Diamonds", &PlayerProgress::Diamonds)("Stars", &PlayerProgress::Stars)(
        "SoundToggle", &PlayerProgress::SoundToggle)("VibroToggle", &PlayerProgress::VibroToggle)(
        "Upgrades", &PlayerProgress::Upgrades)("ShopItemsData", &PlayerProgress::ShopItemsData)(
        "BestSprintDistance", &PlayerProgress::BestSprintDistance)(
        "DailyRewardsData", &PlayerProgress::DailyRewardsData)("MissionsProgress", &PlayerProgress::MissionsProgress);
}

// Called with (3, 100, 20, 5), this gives level 3, `GoldNew` 100, `Gold` 20 and `Diamonds` 5.
PlayerProgress::PlayerProgress(int currentLevelNumber, int initialGoldAmount, int initialGemsAmount,
                               int initialDiamondsAmount)
    : CurrentLevelNumber(currentLevelNumber),
      Gold(initialGemsAmount),
      GoldNew(initialGoldAmount),
      Diamonds(initialDiamondsAmount) {}

ReactiveInt& PlayerProgress::GetCurrencyData(eCurrency currency) {
    switch (currency) {
        case eCurrency::Gold: return GoldNew;
        case eCurrency::Gems: return Gold;
        case eCurrency::Diamonds: return Diamonds;
        case eCurrency::Stars: return Stars;
        // With no default label, a compiler can warn when a currency is added without a case here.
        case eCurrency::None: break;
    }
    throw Engine::Error("There is no {} is PersistentProgressService.PlayerProgress", Engine::NameOf(currency));
}

void PlayerProgress::IncrementLevelNumber() {
    // At the largest int the number stays put, yet subscribers are still notified.
    CurrentLevelNumber.SetValue(SaturatingAdd(CurrentLevelNumber.Value(), 1));
}

void PlayerProgress::DecrementLevelNumber() {
    // Level 1 drops to 0 and is raised back to 1, which also notifies.
    CurrentLevelNumber.SetValue(std::max(1, SaturatingAdd(CurrentLevelNumber.Value(), -1)));
}

void PlayerProgress::OnAfterDeserialize() {
    // Only numbers counted from 1 are raised here; the balances stay as read.
    AtLeast(CurrentLevelNumber, 1);
    AtLeast(CurrentCheckpointNumber, 1);
    Upgrades.OnAfterDeserialize();
    ShopItemsData.OnAfterDeserialize();
    DailyRewardsData.OnAfterDeserialize();
    MissionsProgress.OnAfterDeserialize();
}

}  // namespace CodeBase

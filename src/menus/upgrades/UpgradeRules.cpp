/*
 * Works out an upgrade's level, price and payment from the progress and config handed in, keeping
 * no state of its own; IsAffordable() and TryPay() both go through CurrentPrice().
 */
#include "menus/upgrades/UpgradeRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/configs/UpgradeConfig.h"
#include "core/progress/PlayerProgress.h"

namespace CodeBase::UpgradeRules {

int CurrentLevel(PlayerProgress& progress, eUpgrades kind) {
    const ReactiveInt* level = progress.Upgrades.GetLevel(kind);
    return level ? level->Value() : 0;
}

int CurrentPrice(PlayerProgress& progress, const UpgradeConfig& config) {
    const float price = config.GetPrice(CurrentLevel(progress, config.ID()));
    // Converting NaN, an infinity or a float beyond the int range to int is undefined, so such
    // prices are caught here or clamped below: 99.9 becomes 99 and -5 becomes 0.
    if (!std::isfinite(price)) return std::numeric_limits<int>::max();
    constexpr float High = 2147483520.0f;  // The largest float below the int limit.
    return static_cast<int>(std::clamp(std::trunc(price), 0.0f, High));
}

bool IsAffordable(PlayerProgress& progress, const UpgradeConfig& config) {
    return progress.GetCurrencyData(config.Currency()).Value() >= CurrentPrice(progress, config);
}

bool TryPay(PlayerProgress& progress, const UpgradeConfig& config) {
    if (!IsAffordable(progress, config)) return false;
    ReactiveInt& balance = progress.GetCurrencyData(config.Currency());
    balance.SetValue(balance.Value() - CurrentPrice(progress, config));
    return true;
}

}  // namespace CodeBase::UpgradeRules

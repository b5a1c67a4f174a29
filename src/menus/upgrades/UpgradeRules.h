#pragma once

#include "core/Upgrades.h"

namespace CodeBase {

class PlayerProgress;
class UpgradeConfig;

/// What an upgrade costs and whether it can be paid; the buttons, the look and the purchase ask the same.
namespace UpgradeRules {

int CurrentLevel(PlayerProgress& progress, eUpgrades kind);
/// To go from the current level to the next, truncated to whole units of the kind's currency.
int CurrentPrice(PlayerProgress& progress, const UpgradeConfig& config);
bool IsAffordable(PlayerProgress& progress, const UpgradeConfig& config);
/// Takes the price from the balance when it covers it; false, and nothing taken, otherwise.
bool TryPay(PlayerProgress& progress, const UpgradeConfig& config);

}  // namespace UpgradeRules
}  // namespace CodeBase

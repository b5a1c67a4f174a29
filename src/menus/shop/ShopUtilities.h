#pragma once

#include <vector>

#include "core/configs/ShopConfig.h"

namespace CodeBase {

class PlayerProgress;
class ShopItemsData;

/// The rules of the random unlock that the window, its buttons and the main menu's red dot share.
namespace ShopUtilities {

/// The tab's `Random` items that have a saved record and are unlocked.
int GetAlreadyUnlockedItemsCountForTab(const ShopTabConfig& tab, const ShopItemsData& items);
/// What the next random unlock of the tab costs; never below 0.
int GetCurrentUnlockRandomPriceForTab(const ShopTabConfig& tab, const ShopItemsData& items);
/// False as soon as one `Random` item of the tab is reached by level, has a saved record and is locked.
bool CheckIfAllAvailableRandomUnlocked(const ShopTabConfig& tab, const PlayerProgress& progress);

/// The cells that the random unlock's highlight visits, given as indices into `weights`; the last is the winner.
/// The winner is drawn by weight over every candidate (uniform when all weigh 0); the rest are decoys, drawn by
/// weight among the candidates not yet visited, and no index follows itself. One candidate gives one step.
std::vector<int> BuildUnlockSequence(const std::vector<float>& weights, int steps);

}  // namespace ShopUtilities
}  // namespace CodeBase

/*
 * Counts and prices a tab's random unlocks, tells whether any is left, and builds the path of the
 * highlight. The first three work on the configured items joined by ID to their saved records; the
 * path builder sees only weights and returns indices into them.
 */
#include "menus/shop/ShopUtilities.h"

#include <algorithm>

#include "common/random/RandomExtensions.h"
#include "core/progress/PlayerProgress.h"

namespace CodeBase::ShopUtilities {

int GetAlreadyUnlockedItemsCountForTab(const ShopTabConfig& tab, const ShopItemsData& items) {
    return static_cast<int>(std::ranges::count_if(tab.Items, [&items](const auto& item) {
        const ShopItemData* data = items.TryGetByID(item->UID);
        return item->UnlockType == eShopUnlockType::Random && data && data->IsUnlocked.Value();
    }));
}

int GetCurrentUnlockRandomPriceForTab(const ShopTabConfig& tab, const ShopItemsData& items) {
    // The price depends on how many random items are already unlocked; items of other unlock types
    // do not move it.
    return tab.GetPrice(GetAlreadyUnlockedItemsCountForTab(tab, items));
}

bool CheckIfAllAvailableRandomUnlocked(const ShopTabConfig& tab, const PlayerProgress& progress) {
    const int level = progress.CurrentLevelNumber.Value();
    // An item available from level 5 counts at level 5 but not at 4. A tab without a matching
    // item, even an empty one, gives true.
    return std::ranges::none_of(tab.Items, [&](const auto& item) {
        const ShopItemData* data = progress.ShopItemsData.TryGetByID(item->UID);
        return item->UnlockType == eShopUnlockType::Random && item->AvailableFromLevel <= level && data &&
               !data->IsUnlocked.Value();
    });
}

std::vector<int> BuildUnlockSequence(const std::vector<float>& weights, int steps) {
    if (weights.empty()) return {};
    if (weights.size() == 1) return {0};
    std::vector<float> left = weights;
    std::vector<int> picks;
    // A step count below 1 still yields the winner. With weights 1 and 3 and three steps, picking
    // index 1 first forces 0 and then 1 again, so the path is 1, 0, 1.
    for (int step = 0; step < std::max(steps, 1); ++step) {
        // Every candidate but the one just shown, so that the highlight always moves.
        std::vector<int> pool;
        std::vector<float> poolWeights;
        for (int i = 0; i < static_cast<int>(left.size()); ++i) {
            if (!picks.empty() && picks.back() == i) continue;
            pool.push_back(i);
            poolWeights.push_back(left[static_cast<std::size_t>(i)]);
        }
        const int picked = pool[static_cast<std::size_t>(RandomExtensions::Detail::WeightedIndex(poolWeights))];
        // A visited candidate keeps its place at weight 0, so it can come up again once no
        // unvisited one with weight remains.
        left[static_cast<std::size_t>(picked)] = 0;
        picks.push_back(picked);
    }
    // The first pick, drawn over all the weights, is shown last.
    std::ranges::reverse(picks);
    return picks;
}

}  // namespace CodeBase::ShopUtilities

/*
 * Decides, without any state of its own, what the preview may reveal of an item and which
 * configured look or stilts can serve it.
 */
#include "menus/shop/preview/ShopPreviewRules.h"

#include <algorithm>

#include "core/configs/CharacterConfigs.h"

namespace CodeBase::ShopPreviewRules {

bool IsLookShown(const ItemConfig& item, bool isUnlocked, int currentLevel) {
    // Ownership is tested before the unlock type, so an owned item passes whatever its type.
    if (isUnlocked) return true;
    if (item.UnlockType == eShopUnlockType::Random && currentLevel < item.AvailableFromLevel) return false;
    return item.UnlockType == eShopUnlockType::Ads || item.UnlockType == eShopUnlockType::Missions;
}

// Stricter than IsLookShown: a locked Missions item gets its look but not its model.
bool IsModelShown(const ItemConfig& item, bool isUnlocked) {
    return isUnlocked || item.UnlockType == eShopUnlockType::Ads;
}

const PreviewSceneVisualsConfig* VisualsFor(const ShopConfig& config, eShopUnlockType type) {
    const auto find = [&config](eShopUnlockType wanted) -> const PreviewSceneVisualsConfig* {
        const auto found =
            std::ranges::find(config.PreviewSceneVisualsConfigs, wanted, &PreviewSceneVisualsConfig::UnlockType);
        return found == config.PreviewSceneVisualsConfigs.end() ? nullptr : &*found;
    };
    // A type without an entry falls back to Random: if None is asked for and not configured, the
    // Random entry is returned. The pointer leads into the configuration's own list, so it must
    // not outlive that.
    const PreviewSceneVisualsConfig* visuals = find(type);
    return visuals ? visuals : find(eShopUnlockType::Random);
}

int PartsToShow(bool isHalfLength) { return isHalfLength ? 3 : 1; }

bool CanMakeStilts(const StiltsConfig& config, eShopItem stilts) {
    if (stilts == config.LockedBlackStilts.ItemID) return static_cast<bool>(config.LockedBlackStilts.Asset);
    // An entry with the right ID but no asset does not count.
    return std::ranges::any_of(config.Stilts, [stilts](const ShopIDAssetsRefPair& entry) {
        return entry.ItemID == stilts && static_cast<bool>(entry.Asset);
    });
}

}  // namespace CodeBase::ShopPreviewRules

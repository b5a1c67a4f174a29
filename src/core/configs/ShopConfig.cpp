/*
 * Ties the shop's settings to their field names, checks them and answers lookups over them. A
 * `ShopConfig` holds tabs by value and each tab holds shared pointers to its items, so an item
 * lookup walks the tabs in order and asks each in turn. Tabs are handed out as raw pointers into
 * the config, items as shared pointers to the same objects the tabs hold. The lookups dereference
 * items without a check and rely on the rule, kept by the tab's validation, that no entry is null.
 */
#include "core/configs/ShopConfig.h"

#include <algorithm>
#include <climits>

namespace CodeBase {

void ItemConfig::Describe(Engine::Fields<ItemConfig>& fields) {
    using Self = ItemConfig;
    fields("IconFull", &Self::IconFull)("IconSquare", &Self::IconSquare)("UID", &Self::UID)("Name", &Self::Name)(
        "AvailableFromLevel", &Self::AvailableFromLevel)("UnlockType", &Self::UnlockType)(
        "Probability", &Self::Probability)("AdsToUnlock", &Self::AdsToUnlock)("PreviewObject", &Self::PreviewObject);
}

// Zero passes each check; for `AvailableFromLevel` it means that the item is not given by level,
// so only negative numbers are refused.
void ItemConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(AvailableFromLevel >= 0, "AvailableFromLevel", "must not be negative");
    source.Require(Probability >= 0, "Probability", "must not be negative");
    source.Require(AdsToUnlock >= 0, "AdsToUnlock", "must not be negative");
}

void ShopTabConfig::Describe(Engine::Fields<ShopTabConfig>& fields) {
    using Self = ShopTabConfig;
    fields("UID", &Self::UID)("TabHeaderTemplate", &Self::TabHeaderTemplate)("ContentTemplate", &Self::ContentTemplate)(
        "ItemTemplate", &Self::ItemTemplate)("UnlockRandomPriceCurrency", &Self::UnlockRandomPriceCurrency)(
        "UnlockRandomPriceInitialValue", &Self::UnlockRandomPriceInitialValue)(
        "UnlockRandomPriceAddValue", &Self::UnlockRandomPriceAddValue)("AddGoldByRVReward", &Self::AddGoldByRVReward)(
        "Items", &Self::Items);
}

void ShopTabConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(!Items.empty(), "Items", "must hold the tab's default item first");
    // `TryGetItemConfig` and `GetAllAvailableFromLevelItems` read through every pointer they
    // visit, so a null entry would crash them.
    source.Require(std::ranges::none_of(Items, [](const auto& item) { return !item; }), "Items", "must not hold null");
}

std::shared_ptr<ItemConfig> ShopTabConfig::TryGetItemConfig(eShopItem id) const {
    const auto found = std::ranges::find_if(Items, [id](const auto& item) { return item->UID == id; });
    return found == Items.end() ? nullptr : *found;
}

// The price is a straight line that reaches the initial value at level 1. With an initial value of
// 100 and a step of 50, level 1 costs 100, level 3 costs 200 and level 0 costs 50.
int ShopTabConfig::GetPrice(int level) const {
    // The sum is done in double because the int product could overflow for a large step or level;
    // `INT_MAX` is exact in double, so the clamped result always fits the cast.
    const double price = static_cast<double>(UnlockRandomPriceInitialValue) +
                         static_cast<double>(UnlockRandomPriceAddValue) * (static_cast<double>(level) - 1);
    // A price below nothing would pay the player for a draw.
    return static_cast<int>(std::clamp<double>(price, 0, INT_MAX));
}

// Keeps the tab's own order and leaves out items at level 0. The list shares the items with the
// tab, so a change made through it shows in the config.
std::vector<std::shared_ptr<ItemConfig>> ShopTabConfig::GetAllAvailableFromLevelItems() const {
    std::vector<std::shared_ptr<ItemConfig>> items;
    std::ranges::copy_if(Items, std::back_inserter(items),
                         [](const auto& item) { return item->AvailableFromLevel > 0; });
    return items;
}

void ShopConfig::Describe(Engine::Fields<ShopConfig>& fields) {
    using Self = ShopConfig;
    fields("AppearAnimationInterval", &Self::AppearAnimationInterval)(
        "AppearAnimationTime", &Self::AppearAnimationTime)("ShopPreviewScene", &Self::ShopPreviewScene)(
        "UnlockRandomAnimItemsCount", &Self::UnlockRandomAnimItemsCount)(
        "ItemsPopupDuration", &Self::ItemsPopupDuration)("UnlockRandomAnimDelay", &Self::UnlockRandomAnimDelay)(
        "DefaultTabID", &Self::DefaultTabID)("TabsConfigs", &Self::TabsConfigs)(
        "PreviewSceneVisualsConfigs", &Self::PreviewSceneVisualsConfigs)("BackgroundSwitchDuration",
                                                                         &Self::BackgroundSwitchDuration)(
        "BackgroundSwitchEasing", &Self::BackgroundSwitchEasing)("PreviewObjectRotationDeltaMultiplier",
                                                                 &Self::PreviewObjectRotationDeltaMultiplier)(
        "PreviewObjectRotationDeltaDamping", &Self::PreviewObjectRotationDeltaDamping)(
        "PreviewObjectRotationMaxDelta", &Self::PreviewObjectRotationMaxDelta);
}

void ShopConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(UnlockRandomAnimItemsCount >= 0, "UnlockRandomAnimItemsCount", "must not be negative");
    // A config without tabs passes whatever its default is; once there is one tab, the default
    // must match a tab's `UID`.
    source.Require(GetTabConfigByID(DefaultTabID) != nullptr || TabsConfigs.empty(), "DefaultTabID",
                   "must name one of the tabs");
}

// The first tab with the id, or null. The pointer aims into `TabsConfigs`, so it is good only
// while the config lives and that vector is not changed.
const ShopTabConfig* ShopConfig::GetTabConfigByID(eShopTab id) const {
    const auto found = std::ranges::find(TabsConfigs, id, &ShopTabConfig::UID);
    return found == TabsConfigs.end() ? nullptr : &*found;
}

bool ShopConfig::GetItemConfigByID(eShopItem id, std::shared_ptr<ItemConfig>& itemConfig) const {
    // The output is overwritten on a miss too: the caller's earlier pointer becomes null when
    // false is returned.
    itemConfig = GetItemConfigByID(id);
    return itemConfig != nullptr;
}

std::shared_ptr<ItemConfig> ShopConfig::GetItemConfigByID(eShopItem id) const {
    for (const ShopTabConfig& tab : TabsConfigs) {
        if (auto item = tab.TryGetItemConfig(id)) return item;
    }
    return nullptr;
}

// Searches in the same order as `GetItemConfigByID`, so for an id held by several tabs both settle
// on the same first tab. The result has the same lifetime as that of `GetTabConfigByID`.
const ShopTabConfig* ShopConfig::GetTabConfigByItemID(eShopItem id) const {
    const auto found =
        std::ranges::find_if(TabsConfigs, [id](const auto& tab) { return tab.TryGetItemConfig(id) != nullptr; });
    return found == TabsConfigs.end() ? nullptr : &*found;
}

std::vector<std::shared_ptr<ItemConfig>> ShopConfig::GetAllAvailableFromLevelItems() const {
    std::vector<std::shared_ptr<ItemConfig>> items;
    for (const ShopTabConfig& tab : TabsConfigs)
        std::ranges::copy(tab.GetAllAvailableFromLevelItems(), std::back_inserter(items));
    // Each tab's list arrives in display order, so the joined list needs this sort to run by level
    // across tabs. The comparison reads the level through each shared pointer.
    std::ranges::sort(items, {}, &ItemConfig::AvailableFromLevel);
    return items;
}

}  // namespace CodeBase

/*
 * Carries an unlock from an item's flag up to the shop: assigning true to `IsUnlocked` runs
 * `WatchUnlock`, which raises the item's `OnUnlocked`, which `Relay` passes on as
 * `OnItemUnlocked`. Items read from a save have no relay until `OnAfterDeserialize` has run.
 * Choosing an item is separate from owning it: `Set` checks neither that the item is listed nor
 * that it is unlocked.
 */
#include "core/progress/ShopItemsData.h"

#include <algorithm>

namespace CodeBase {

void ShopItemData::Describe(Engine::Fields<ShopItemData>& fields) {
    fields("ID", &ShopItemData::ID)("WatchedRVsCount", &ShopItemData::WatchedRVsCount)("IsUnlocked",
                                                                                       &ShopItemData::IsUnlocked);
}

ShopItemData::ShopItemData(eShopItem id) : ID(id) { IsUnlocked.OnChanged.Add(this, &ShopItemData::WatchUnlock); }

void ShopItemData::OnAfterDeserialize() {
    // Removing first leaves one subscription whether or not the constructor's is still there; two
    // would announce each unlock twice.
    IsUnlocked.OnChanged.Remove(this, &ShopItemData::WatchUnlock);
    IsUnlocked.OnChanged.Add(this, &ShopItemData::WatchUnlock);
}

void ShopItemData::WatchUnlock(bool isUnlocked) {
    if (isUnlocked) OnUnlocked(*this);
}

bool ChosenItemsData::Contains(eShopTab tabID, eShopItem itemID) const {
    return std::ranges::any_of(_perTabChosenItems,
                               [&](const TabItemPair& pair) { return pair.TabID == tabID && pair.ItemID == itemID; });
}

bool ChosenItemsData::ContainsTab(eShopTab tabID) const {
    return std::ranges::any_of(_perTabChosenItems, [&](const TabItemPair& pair) { return pair.TabID == tabID; });
}

void ChosenItemsData::Set(eShopTab tabID, eShopItem itemID, bool silent) {
    auto pair = std::ranges::find(_perTabChosenItems, tabID, &TabItemPair::TabID);
    // `insert` may move the vector's storage, so the iterator it returns must replace the old one.
    if (pair == _perTabChosenItems.end()) pair = _perTabChosenItems.insert(pair, {tabID, itemID});
    pair->ItemID = itemID;
    if (!silent) OnChanged(tabID, itemID);
}

eShopItem ChosenItemsData::Get(eShopTab tabID) const {
    const auto pair = std::ranges::find(_perTabChosenItems, tabID, &TabItemPair::TabID);
    return pair == _perTabChosenItems.end() ? eShopItem::None : pair->ItemID;
}

void ChosenItemsData::DebugInvokeOnChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_perTabChosenItems.size())) return;
    // Copied, because a subscriber may call `Set` and grow the list during the event.
    const TabItemPair pair = _perTabChosenItems[static_cast<std::size_t>(index)];
    OnChanged(pair.TabID, pair.ItemID);
}

void ShopItemsData::Describe(Engine::Fields<ShopItemsData>& fields) {
    fields("_items", &ShopItemsData::_items)("_chosenItems", &ShopItemsData::_chosenItems);
}

ShopItemData* ShopItemsData::TryGetByID(eShopItem id) const {
    const auto found = std::ranges::find(_items, id, &ShopItemData::ID);
    return found == _items.end() ? nullptr : found->get();
}

ShopItemData& ShopItemsData::GetOrCreateNew(eShopItem id) {
    ShopItemData* found = TryGetByID(id);
    return found ? *found : CreateAndRegisterNewItem(id);
}

ShopItemData& ShopItemsData::CreateAndRegisterNewItem(eShopItem id) {
    ShopItemData& item = *_items.emplace_back(std::make_unique<ShopItemData>(id));
    // The constructor hooks only the item's own watcher; without this line the shop would not hear
    // of the unlock.
    item.OnUnlocked.Add(this, &ShopItemsData::Relay);
    return item;
}

void ShopItemsData::UnlockAll() {
    for (const auto& item : _items) {
        // Owned items are skipped, since assigning true again would announce them a second time.
        // Items without a record are not reached.
        if (!item->IsUnlocked.Value()) item->IsUnlocked.SetValue(true);
    }
}

void ShopItemsData::OnAfterDeserialize() {
    for (const auto& item : _items) {
        item->OnAfterDeserialize();
        item->OnUnlocked.Remove(this, &ShopItemsData::Relay);
        item->OnUnlocked.Add(this, &ShopItemsData::Relay);
    }
}

}  // namespace CodeBase

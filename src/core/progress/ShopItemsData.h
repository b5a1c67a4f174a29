#pragma once

#include <memory>
#include <vector>

#include "common/ShopTab.h"
#include "core/ShopItem.h"
#include "core/progress/OwnedRecord.h"
#include "core/progress/ReactiveProperty.h"

namespace CodeBase {

/// One shop item that has been touched: rewarded videos watched towards it, and whether it is owned.
class ShopItemData final : public Engine::Tracked {
public:
    static void Describe(Engine::Fields<ShopItemData>& fields);
    static std::unique_ptr<ShopItemData> Make() { return std::make_unique<ShopItemData>(eShopItem::None); }

    explicit ShopItemData(eShopItem id);

    /// Subscribes the unlock watcher exactly once again, as after reading.
    void OnAfterDeserialize();

    eShopItem ID;
    ReactiveInt WatchedRVsCount{0};
    /// Replacing the holder drops the unlock watcher with its subscribers, so a flag set that way raises nothing.
    ReactiveBool IsUnlocked{false};
    /// Raised on every assignment of true, also to an item that is already unlocked.
    Engine::Event<ShopItemData&> OnUnlocked;

private:
    void WatchUnlock(bool isUnlocked);
};

/// The chosen item of each shop tab.
struct ChosenItemsData {
    struct TabItemPair {
        static void Describe(Engine::Fields<TabItemPair>& fields) {
            fields("TabID", &TabItemPair::TabID)("ItemID", &TabItemPair::ItemID);
        }

        eShopTab TabID = eShopTab::Characters;
        eShopItem ItemID = eShopItem::None;
    };

    static void Describe(Engine::Fields<ChosenItemsData>& fields) {
        fields("_perTabChosenItems", &ChosenItemsData::_perTabChosenItems);
    }

    bool Contains(eShopTab tabID, eShopItem itemID) const;
    bool ContainsTab(eShopTab tabID) const;
    /// The first pair of a tab counts; one is added when the tab has none.
    void Set(eShopTab tabID, eShopItem itemID, bool silent = false);
    /// `None` for a tab without a pair.
    eShopItem Get(eShopTab tabID) const;
    /// Does nothing for a position that has no pair.
    void DebugInvokeOnChanged(int index);

    Engine::Event<eShopTab, eShopItem> OnChanged;
    std::vector<TabItemPair> _perTabChosenItems;
};

/// Every shop item that has been touched, in the order of creation, and the chosen items.
class ShopItemsData final : public Engine::Tracked {
public:
    static void Describe(Engine::Fields<ShopItemsData>& fields);

    ChosenItemsData& ChosenItems() { return _chosenItems; }
    const std::vector<std::unique_ptr<ShopItemData>>& Items() const { return _items; }

    /// The first record with that id, or null.
    ShopItemData* TryGetByID(eShopItem id) const;
    ShopItemData& GetOrCreateNew(eShopItem id);
    /// Does not look for a record of the same id.
    ShopItemData& CreateAndRegisterNewItem(eShopItem id);
    void UnlockAll();

    /// Hooks every item again, exactly once, as after reading.
    void OnAfterDeserialize();

    /// Raised when any listed item's `IsUnlocked` is assigned true.
    Engine::Event<ShopItemData&> OnItemUnlocked;

private:
    void Relay(ShopItemData& item) { OnItemUnlocked(item); }

    std::vector<std::unique_ptr<ShopItemData>> _items;
    ChosenItemsData _chosenItems;
};

}  // namespace CodeBase

template <>
struct Engine::Codec<std::unique_ptr<CodeBase::ShopItemData>> : CodeBase::OwnedRecordCodec<CodeBase::ShopItemData> {};

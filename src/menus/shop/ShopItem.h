#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "core/configs/ShopConfig.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

class IPersistentProgressService;
class IRuntimeProgressService;
class IConfigsService;
class ShopItemAvailableFromLevelUpdater;
class ShopItemData;
class ShopItemLocker;
class ShopItemMissionLocker;
class ShopItemRVUnlockUpdater;
class ShopItemSelector;

/// One cell of the shop's grid: holds its item's configuration and saved record, and answers what may be done
/// with the item now.
class ShopItemFacade final : public Component {
public:
    static void Describe(Fields<ShopItemFacade>& fields) { fields("_icon", &ShopItemFacade::_icon); }

    /// Called by the generator as the cell is made, before its hooks; creates the item's record when it has none.
    /// The services come from the generator, as a cell is never injected with them.
    void Construct(std::shared_ptr<ItemConfig> config, const ShopTabConfig& tabConfig,
                   IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress);

    const ItemConfig& Config() const { return *_config; }
    const ShopTabConfig& TabConfig() const { return *_tabConfig; }
    ShopItemData& ItemPersistentData() const { return *_itemDataCached; }
    bool IsConstructed() const { return _config != nullptr; }

    bool IsCanBeSelected() const;
    bool IsCanBeChosen() const;
    bool IsCanBeRandomlyUnlocked() const;

    /// Seconds.
    void PlayAppearAnimation(float delay, float duration);
    void PlayPopupAnimation(float delay, float duration);
    void ForceSelect();
    void SetIcon(std::shared_ptr<const Engine::Texture> sprite);

private:
    void WhenDestroyed() override { Tweens().Kill(); }
    bool IsUnlocked() const;

    Ref<Engine::Image> _icon;
    std::shared_ptr<ItemConfig> _config;
    const ShopTabConfig* _tabConfig = nullptr;
    ShopItemData* _itemDataCached = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

/// The level label of a `Random` item that cannot be drawn yet.
class ShopItemAvailableFromLevelUpdater final : public Component {
public:
    static void Describe(Fields<ShopItemAvailableFromLevelUpdater>& fields) {
        fields("_unlockLevelText", &ShopItemAvailableFromLevelUpdater::_unlockLevelText);
    }

    void Construct(IPersistentProgressService& persistentProgress) { _persistentProgress = &persistentProgress; }

    bool IsAvailable() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void Refresh(int = 0);
    void Unlocked(bool) { Refresh(); }

    Ref<Engine::Label> _unlockLevelText;
    std::string _initialText;
    ShopItemFacade* _facade = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    bool _isListening = false;
};

/// The videos counter of an `Ads` item, which unlocks and equips the item once enough videos are watched.
class ShopItemRVUnlockUpdater final : public Component {
public:
    static void Describe(Fields<ShopItemRVUnlockUpdater>& fields) {
        fields("_rvGroup", &ShopItemRVUnlockUpdater::_rvGroup)("_unlockRVText",
                                                               &ShopItemRVUnlockUpdater::_unlockRVText);
    }

    void Construct(IPersistentProgressService& persistentProgress) { _persistentProgress = &persistentProgress; }

    bool IsAvailable() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void WatchedChanged(int watched);
    void Refresh();

    Ref<Object> _rvGroup;
    Ref<Engine::Label> _unlockRVText;
    std::string _initialText;
    ShopItemFacade* _facade = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    bool _isListening = false;
};

/// The lock of an item that the missions' stars bring.
class ShopItemMissionLocker final : public Component {
public:
    static void Describe(Fields<ShopItemMissionLocker>& fields) {
        fields("_missionsLockGroup", &ShopItemMissionLocker::_missionsLockGroup);
    }

    void Construct(IPersistentProgressService& persistentProgress) { _persistentProgress = &persistentProgress; }

    bool IsAvailable() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void Refresh();
    void Changed(bool) { Refresh(); }
    void StarsChanged(int) { Refresh(); }

    Ref<Object> _missionsLockGroup;
    ShopItemFacade* _facade = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    bool _isListening = false;
};

/// Darkens the icon of a locked item into a silhouette.
class ShopItemLocker final : public Component {
public:
    static void Describe(Fields<ShopItemLocker>& fields) {
        fields("_icon", &ShopItemLocker::_icon)("_lockedColor", &ShopItemLocker::_lockedColor);
    }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void Show(bool isUnlocked);

    Ref<Engine::Image> _icon;
    Color _lockedColor{0.16f, 0.11f, 0.24f, 0.85f};
    ShopItemFacade* _facade = nullptr;
    bool _isListening = false;
};

/// A press on the cell equips its item when it may be, and selects it to look at in any case.
class ShopItemSelector final : public Component {
public:
    static void Describe(Fields<ShopItemSelector>& fields) { fields("_chosenMark", &ShopItemSelector::_chosenMark); }

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress);

    /// Turns the cell's toggle on, leaving the run-time selection alone.
    void ForceSelect();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Tweens().Kill(); }
    void Click();
    void ChosenChanged(eShopTab tab, eShopItem item);
    void ShowMark(bool isShown, bool animated);

    Ref<Object> _chosenMark;
    AdvancedToggle* _toggle = nullptr;
    ShopItemFacade* _facade = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

}  // namespace CodeBase

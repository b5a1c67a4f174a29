#pragma once

#include <memory>
#include <string>

#include "common/Basics.h"
#include "core/ShopItem.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class AdvancedButton;
class IAdsService;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class ShopConfig;
class ShopItemData;

namespace ShopSkins {
class Registry;
}

/// One set of the shop's bottom buttons, brought in and sent out as the selection changes.
class IShopButtonSwitcher {
public:
    virtual ~IShopButtonSwitcher() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};

/// The video button that pays towards a locked `Ads` item.
class ShopRVButtonSwitcher final : public Component, public IShopButtonSwitcher {
public:
    static void Describe(Fields<ShopRVButtonSwitcher>& fields) {
        fields("_duration", &ShopRVButtonSwitcher::_duration)("_rvUnlockButton",
                                                              &ShopRVButtonSwitcher::_rvUnlockButton);
    }

    void On() override;
    void Off() override;

private:
    void WhenDestroyed() override { Tweens().Kill(); }

    float _duration = 0.2f;  ///< Seconds.
    Ref<Object> _rvUnlockButton;
};

/// The random unlock and the video that adds to the balance; they slide out to opposite sides.
class UnlockRandomButtonSwitcher final : public Component, public IShopButtonSwitcher {
public:
    static void Describe(Fields<UnlockRandomButtonSwitcher>& fields) {
        fields("_unlockRandomButton", &UnlockRandomButtonSwitcher::_unlockRandomButton)(
            "_addGoldButton", &UnlockRandomButtonSwitcher::_addGoldButton)("_duration",
                                                                           &UnlockRandomButtonSwitcher::_duration);
    }

    void On() override;
    void Off() override;

private:
    void WhenDestroyed() override { Tweens().Kill(); }

    Ref<Object> _unlockRandomButton;
    Ref<Object> _addGoldButton;  ///< May be absent.
    float _duration = 0.2f;      ///< Seconds.
};

/// Shows the video button for a locked `Ads` item and the random set for everything else. Both sets start hidden
/// on the window, and the first selection brings one in.
class ShopButtonsSwitcher final : public Component {
public:
    static void Describe(Fields<ShopButtonsSwitcher>& fields) {
        fields("_randomButtonsSwitcher", &ShopButtonsSwitcher::_randomButtonsSwitcher)(
            "_rvButtonSwitcher", &ShopButtonsSwitcher::_rvButtonSwitcher);
    }

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress,
                   IConfigsService& configsService);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void SelectionChanged(eShopItem item);
    void Unlocked(ShopItemData&);

    Ref<UnlockRandomButtonSwitcher> _randomButtonsSwitcher;
    Ref<ShopRVButtonSwitcher> _rvButtonSwitcher;
    IShopButtonSwitcher* _currentSwitcher = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<ShopConfig> _config;
};

/// The random unlock's price, and whether it can be bought now.
class UnlockRandomButtonUpdater final : public Component {
public:
    static void Describe(Fields<UnlockRandomButtonUpdater>& fields) {
        fields("_text", &UnlockRandomButtonUpdater::_text);
    }

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress);

    int Price() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { Refresh(); }
    void Refresh();
    void RefreshInteractivity();
    void SelectionChanged(eShopItem) { Refresh(); }
    void BalanceChanged(int) { RefreshInteractivity(); }
    void FlagChanged(bool) { RefreshInteractivity(); }
    void Unlocked(ShopItemData&) { Refresh(); }

    Ref<Engine::Label> _text;
    std::string _initialText;
    AdvancedButton* _button = nullptr;
    ShopSkins::Registry* _registry = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

/// The amount that a video adds to the shown tab's balance.
class AddRVGoldButtonUpdater final : public Component {
public:
    static void Describe(Fields<AddRVGoldButtonUpdater>& fields) { fields("_text", &AddRVGoldButtonUpdater::_text); }

    void Construct(IRuntimeProgressService& runtimeProgress, IConfigsService& configsService, IAdsService& ads);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;
    void RefreshText(eShopItem selected);
    void RefreshInteractivity(bool = false);

    Ref<Engine::Label> _text;
    std::string _initialText;
    AdvancedButton* _button = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<ShopConfig> _config;
    IAdsService* _ads = nullptr;
};

/// After a paid video, counts it towards the selected locked `Ads` item.
class AdsUnlockButtonClickResponse final : public Component {
public:
    static void Describe(Fields<AdsUnlockButtonClickResponse>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress,
                   IConfigsService& configsService);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Paid();

    AdvancedButton* _button = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<ShopConfig> _config;
};

/// After a paid video, adds the shown tab's amount to its balance.
class AddRVGoldButtonClickResponse final : public Component {
public:
    static void Describe(Fields<AddRVGoldButtonClickResponse>&) {}

    void Construct(IPersistentProgressService& persistentProgress, IRuntimeProgressService& runtimeProgress,
                   IConfigsService& configsService);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Paid();

    AdvancedButton* _button = nullptr;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    std::shared_ptr<ShopConfig> _config;
};

}  // namespace CodeBase

#pragma once

#include <memory>
#include <vector>

#include "common/Basics.h"
#include "core/configs/ShopConfig.h"
#include "engine/canvas/ScrollView.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

class IAnalyticsService;
class IConfigsService;
class IPersistentProgressService;
class IRuntimeProgressService;
class IUIMediator;
class ShopItemFacade;

/// A tab's header: the toggle that switches the shop to it.
class ShopTabHeaderFacade final : public Component {
public:
    static void Describe(Fields<ShopTabHeaderFacade>& fields) {
        fields("_id", &ShopTabHeaderFacade::_id)("_toggle", &ShopTabHeaderFacade::_toggle);
    }

    eShopTab ID() const { return _id; }
    AdvancedToggle& Toggle() const { return *_toggle; }

private:
    eShopTab _id = eShopTab::Characters;
    Ref<AdvancedToggle> _toggle;
};

/// A tab's content: the scrolling grid of its cells.
class TabContentFacade final : public Component {
public:
    static void Describe(Fields<TabContentFacade>& fields) {
        fields("_itemsParent", &TabContentFacade::_itemsParent)("_scrollRect", &TabContentFacade::_scrollRect);
    }

    Object& ItemsParent() const { return *_itemsParent; }
    Engine::ScrollView& ScrollRect1() const { return *_scrollRect; }
    const std::vector<Ref<ShopItemFacade>>& ItemsCache() const { return _itemsCache; }
    eShopTab ID() const { return _id; }
    void Fill(std::vector<Ref<ShopItemFacade>> cells, eShopTab id);

private:
    Ref<Object> _itemsParent;
    Ref<Engine::ScrollView> _scrollRect;
    std::vector<Ref<ShopItemFacade>> _itemsCache;
    eShopTab _id = eShopTab::Characters;
};

namespace ShopSkins {

/// Where the shop's components find the tab shown now and the headers.
class Registry final : public Component {
public:
    static void Describe(Fields<Registry>&) {}

    /// Null before the first build and once the tab shown has gone.
    TabContentFacade* CurrentTab() const { return _currentTab ? &*_currentTab : nullptr; }
    const std::vector<Ref<ShopTabHeaderFacade>>& Headers() const { return _headers; }
    void RegisterHeader(ShopTabHeaderFacade& header);
    void RegisterCurrentTab(TabContentFacade& tab) { _currentTab = tab; }

private:
    Ref<TabContentFacade> _currentTab;
    std::vector<Ref<ShopTabHeaderFacade>> _headers;
};

/// Builds the headers and the default tab as the window is made, before any other of its components starts, and
/// rebuilds the content for a tab switch.
class Generator final : public Component {
public:
    static void Describe(Fields<Generator>& fields) {
        fields("_tabsParent", &Generator::_tabsParent)("_tabsContentParent", &Generator::_tabsContentParent);
    }

    void Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                   IRuntimeProgressService& runtimeProgress);

    void Generate();
    void GenerateTabContent(eShopTab tabID);

private:
    void WhenCreated() override { Generate(); }

    Ref<Object> _tabsParent;
    Ref<Object> _tabsContentParent;
    std::shared_ptr<ShopConfig> _config;
    IPersistentProgressService* _persistentProgress = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    Registry* _registry = nullptr;
};

}  // namespace ShopSkins

/// A press on a header shows its tab; it cannot be pressed while a random unlock runs.
class TabHeaderClickResponse final : public Component {
public:
    static void Describe(Fields<TabHeaderClickResponse>&) {}

    void Construct(IRuntimeProgressService& runtimeProgress) { _runtimeProgress = &runtimeProgress; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Click();
    void UnlockInProgressChanged(bool isInProgress);

    AdvancedToggle* _toggle = nullptr;
    ShopTabHeaderFacade* _header = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
};

/// Goes back to the main menu, never in the middle of a random unlock.
class CloseShopButtonClickResponse final : public Component {
public:
    static void Describe(Fields<CloseShopButtonClickResponse>&) {}

    void Construct(IUIMediator& uiMediator, IRuntimeProgressService& runtimeProgress);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Click();
    /// Opens the main menu once the preview scene is gone.
    Task<> Close();
    void UnlockInProgressChanged(bool isInProgress);

    AdvancedButton* _button = nullptr;
    IUIMediator* _uiMediator = nullptr;
    IRuntimeProgressService* _runtimeProgress = nullptr;
    bool _isClosing = false;
};

/// Tells the analytics when the shop opens and when it closes.
class ShopEventsSender final : public Component {
public:
    static void Describe(Fields<ShopEventsSender>&) {}

    void Construct(IAnalyticsService& analytics) { _analytics = &analytics; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    IAnalyticsService* _analytics = nullptr;
    bool _isOpenSent = false;
};

/// The main menu's shop button: opens the shop in place of the menu.
class OpenShopButtonClickResponse final : public Component {
public:
    static void Describe(Fields<OpenShopButtonClickResponse>&) {}

    void Construct(IUIMediator& uiMediator) { _uiMediator = &uiMediator; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Open();

    AdvancedButton* _button = nullptr;
    IUIMediator* _uiMediator = nullptr;
};

/// Shows the shop button from a level on; once hidden it is looked at again only in the next main menu.
class OpenShopButtonActivator final : public Component {
public:
    static void Describe(Fields<OpenShopButtonActivator>& fields) {
        fields("_atLevel", &OpenShopButtonActivator::_atLevel);
    }

    void Construct(IPersistentProgressService& persistentProgress) { _persistentProgress = &persistentProgress; }

private:
    void WhenStarted() override { Refresh(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Refresh(int = 0);

    int _atLevel = 1;
    IPersistentProgressService* _persistentProgress = nullptr;
};

}  // namespace CodeBase

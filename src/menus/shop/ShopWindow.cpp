/*
 * Builds the shop's tabs and cells and handles the buttons that open, switch and close it.
 * Generating makes one header per configured tab and then the default tab's content; a click on a
 * header replaces that content. The registry holds the headers and the current tab for the other
 * shop components. Headers and the close button share the runtime flag of the random unlock and
 * lock while it is set.
 */
#include "menus/shop/ShopWindow.h"

#include <algorithm>

#include "common/transform/TransformExtensions.h"
#include "core/UIWindows.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/configs/GameConfigs.h"
#include "core/configs/IConfigsService.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Template.h"
#include "menus/shop/ShopItem.h"
#include "menus/shop/preview/ShopPreviewAreaLoader.h"
#include "ui/IUIMediator.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {

void TabContentFacade::Fill(std::vector<Ref<ShopItemFacade>> cells, eShopTab id) {
    // The cells arrive by value and are moved in, replacing the whole previous list.
    _itemsCache = std::move(cells);
    _id = id;
}

namespace ShopSkins {

void Registry::RegisterHeader(ShopTabHeaderFacade& header) {
    const Ref<ShopTabHeaderFacade> ref(header);
    // Registering the same header twice leaves one entry, and the order of first registration is
    // kept.
    if (std::ranges::find(_headers, ref) == _headers.end()) _headers.push_back(ref);
}

void Generator::Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress,
                          IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<ShopConfig>();
    // Fails here, at setup, because the generating methods use the configuration without checking
    // it.
    if (!_config) throw Engine::Error("the shop has no configuration");
}

void Generator::Generate() {
    // Content generation relies on this pointer, so this method has to run before any tab is built
    // on its own.
    _registry = &Get<Registry>();
    TransformExtensions::ClearChildren(*_tabsParent);
    const int layer = _tabsParent->Layer();
    for (const ShopTabConfig& tab : _config->TabsConfigs) {
        // Named after its tab, as a cell after its item, so that scripts and tests can find it.
        Object& made =
            Engine::Instantiate(tab.TabHeaderTemplate, {.Parent = &*_tabsParent, .SetUp = [layer, &tab](Object& o) {
                                                            o.SetName(std::string(Engine::NameOf(tab.UID)));
                                                            TransformExtensions::SetLayerRecursively(o, layer);
                                                        }});
        auto* header = made.Find<ShopTabHeaderFacade>();
        if (!header)
            throw Engine::Error("the header of the tab {} has no ShopTabHeaderFacade", Engine::NameOf(tab.UID));
        _registry->RegisterHeader(*header);
        // Marks the default header as chosen without going through a click; the content that
        // belongs to it is built once, after the loop.
        if (tab.UID == _config->DefaultTabID) header->Toggle().Set(true);
    }
    GenerateTabContent(_config->DefaultTabID);
}

void Generator::GenerateTabContent(eShopTab tabID) {
    const ShopTabConfig* tab = _config->GetTabConfigByID(tabID);
    if (!tab) throw Engine::Error("the shop has no tab {}", Engine::NameOf(tabID));
    // The old content goes first, so one tab's content at a time hangs under this parent.
    TransformExtensions::ClearChildren(*_tabsContentParent);
    const int layer = _tabsContentParent->Layer();
    const auto onLayer = [layer](Object& o) { TransformExtensions::SetLayerRecursively(o, layer); };
    Object& made = Engine::Instantiate(tab->ContentTemplate, {.Parent = &*_tabsContentParent, .SetUp = onLayer});
    auto* content = made.Find<TabContentFacade>();
    if (!content) throw Engine::Error("the content of the tab {} has no TabContentFacade", Engine::NameOf(tabID));

    std::vector<Ref<ShopItemFacade>> cells;
    for (std::size_t i = 0; i < tab->Items.size(); ++i) {
        const std::shared_ptr<ItemConfig>& item = tab->Items[i];
        Object& cell =
            Engine::Instantiate(tab->ItemTemplate, {.Parent = &content->ItemsParent(), .SetUp = [&](Object& o) {
                                                        o.SetName(std::string(Engine::NameOf(item->UID)));
                                                        onLayer(o);
                                                        // Done inside the set-up callback, so the cell has
                                                        // its item, tab and progress before its appear
                                                        // animation is started below.
                                                        o.Get<ShopItemFacade>().Construct(
                                                            item, *tab, *_persistentProgress, *_runtimeProgress);
                                                    }});
        auto& facade = cell.Get<ShopItemFacade>();
        // Staggers the cells by their index: with an interval of 0.05 the first starts at once and
        // the fourth after 0.15 seconds.
        facade.PlayAppearAnimation(_config->AppearAnimationInterval * static_cast<float>(i),
                                   _config->AppearAnimationTime);
        cells.emplace_back(facade);
    }
    content->Fill(std::move(cells), tabID);
    // Sets just the vertical position, to 1, and keeps the horizontal one as it is.
    content->ScrollRect1().SetNormalizedPosition({content->ScrollRect1().NormalizedPosition().x, 1});
    // Comes last, so that whoever asks the registry for the current tab gets one whose cells and
    // ID are already filled in.
    _registry->RegisterCurrentTab(*content);
}

}  // namespace ShopSkins

void TabHeaderClickResponse::WhenCreated() {
    _toggle = &Get<AdvancedToggle>();
    _header = &Get<ShopTabHeaderFacade>();
}

void TabHeaderClickResponse::WhenEnabled() {
    _toggle->OnUp.Add(this, &TabHeaderClickResponse::Click);
    ReactiveBool& inProgress = _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress;
    inProgress.OnChanged.Add(this, &TabHeaderClickResponse::UnlockInProgressChanged);
    // The event reports later changes, so the present value is applied by hand. A header enabled
    // in the middle of a random unlock thus starts locked.
    UnlockInProgressChanged(inProgress.Value());
}

void TabHeaderClickResponse::WhenDisabled() {
    _toggle->OnUp.Remove(this, &TabHeaderClickResponse::Click);
    _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.OnChanged.Remove(
        this, &TabHeaderClickResponse::UnlockInProgressChanged);
}

void TabHeaderClickResponse::UnlockInProgressChanged(bool isInProgress) { _toggle->SetInteractivity(!isInProgress); }

void TabHeaderClickResponse::Click() {
    // Checks the flag itself and does not rely on the toggle's interactivity alone: new content
    // now would replace the cells that the highlight is still walking over.
    if (_runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.Value()) return;
    // Set explicitly, so that the toggle ends up on even when the header of the shown tab is
    // pressed again. The content is rebuilt in that case too.
    _toggle->Set(true);
    Self().GetInParent<ShopSkins::Generator>().GenerateTabContent(_header->ID());
}

void CloseShopButtonClickResponse::Construct(IUIMediator& uiMediator, IRuntimeProgressService& runtimeProgress) {
    _uiMediator = &uiMediator;
    _runtimeProgress = &runtimeProgress;
}

void CloseShopButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }

void CloseShopButtonClickResponse::WhenEnabled() {
    _button->OnUp.Add(this, &CloseShopButtonClickResponse::Click);
    ReactiveBool& inProgress = _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress;
    inProgress.OnChanged.Add(this, &CloseShopButtonClickResponse::UnlockInProgressChanged);
    // Applies the present state at once, as with the tab headers.
    UnlockInProgressChanged(inProgress.Value());
}

void CloseShopButtonClickResponse::WhenDisabled() {
    _button->OnUp.Remove(this, &CloseShopButtonClickResponse::Click);
    _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.OnChanged.Remove(
        this, &CloseShopButtonClickResponse::UnlockInProgressChanged);
}

void CloseShopButtonClickResponse::UnlockInProgressChanged(bool isInProgress) {
    _button->SetInteractivity(!isInProgress);
}

void CloseShopButtonClickResponse::Click() {
    // The second condition covers the time in which the preview scene is still unloading, when
    // another press would start a second closing.
    if (_runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.Value() || _isClosing) return;
    Close();
}

Task<> CloseShopButtonClickResponse::Close() {
    // Set before the first suspension and not reset here, so this component closes the shop at
    // most once.
    _isClosing = true;
    // The main menu is opened after the preview scene has finished unloading. Without a loader
    // among the parents there is nothing to wait for, and it opens right away.
    if (auto* loader = Self().FindInParent<ShopPreviewAreaLoader>()) co_await loader->UnloadPreviewScene();
    _uiMediator->OpenWindow(eUIWindows::MainMenu, true, false);
}

void ShopEventsSender::WhenStarted() {
    _analytics->SendCustomEvent(eAnalyticsCustomEvent::StoreOpen);
    // Remembered so that a closing event is sent only after a matching opening one.
    _isOpenSent = true;
}

void ShopEventsSender::WhenDestroyed() {
    // A window destroyed before its first frame was never seen open.
    if (_isOpenSent) _analytics->SendCustomEvent(eAnalyticsCustomEvent::StoreClosed);
}

void OpenShopButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }
// The press handler is attached on enabling and removed on disabling, so repeated cycles do not
// leave several handlers on the button.
void OpenShopButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &OpenShopButtonClickResponse::Open); }
void OpenShopButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &OpenShopButtonClickResponse::Open); }
void OpenShopButtonClickResponse::Open() { _uiMediator->OpenWindow(eUIWindows::ShopSkins, true, false); }

void OpenShopButtonActivator::WhenEnabled() {
    _persistentProgress->PlayerProgress().CurrentLevelNumber.OnChanged.Add(this, &OpenShopButtonActivator::Refresh);
}

void OpenShopButtonActivator::WhenDisabled() {
    _persistentProgress->PlayerProgress().CurrentLevelNumber.OnChanged.Remove(this, &OpenShopButtonActivator::Refresh);
}

void OpenShopButtonActivator::Refresh(int) {
    Self().SetActive(_persistentProgress->PlayerProgress().CurrentLevelNumber.Value() >= _atLevel);
}

}  // namespace CodeBase

/*
 * Gives the two shop lessons, one over the main menu and one inside the shop, which are linked by
 * a trigger in the runtime progress. The first is shown while the trigger is set, and the second
 * clears it on start, then looks for the cell to teach. If there is one, a coroutine holds a
 * cutout over that cell until its item is chosen, and over the close button from then on.
 * Otherwise the overlay is switched off at once.
 */
#include "menus/shop/ShopTutorials.h"

#include <vector>

#include "common/collections/LevelsItemsExtensions.h"
#include "common/scene/UIExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Groups.h"
#include "engine/canvas/ScrollView.h"
#include "menus/shop/ShopItem.h"
#include "menus/shop/ShopWindow.h"

namespace CodeBase {

namespace {

// Sets alpha, pointer blocking and the active state together, so a hidden overlay neither shows
// nor swallows presses meant for what lies under it.
void Show(Engine::CanvasGroup& group, bool isShown) {
    group.Alpha = isShown ? 1.0f : 0.0f;
    group.BlocksPointers = isShown;
    group.Self().SetActive(isShown);
}

}  // namespace

void ShopButtonTutorialWindowActivator::WhenCreated() { _canvasGroup = &Get<Engine::CanvasGroup>(); }

void ShopButtonTutorialWindowActivator::WhenEnabled() {
    Show(*_canvasGroup, _runtimeProgress->PlayerProgress().ShopButtonTutorialTrigger);
}

void ShopTutorialWindowActivator::Construct(IConfigsService& configsService,
                                            IPersistentProgressService& persistentProgress,
                                            IRuntimeProgressService& runtimeProgress) {
    _shop = configsService.GetConfig<ShopConfig>();
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
}

void ShopTutorialWindowActivator::WhenCreated() { _canvasGroup = &Get<Engine::CanvasGroup>(); }

void ShopTutorialWindowActivator::WhenStarted() {
    // Taken by reference, so that clearing it below changes the shared progress and not a local
    // copy.
    bool& trigger = _runtimeProgress->PlayerProgress().ShopButtonTutorialTrigger;
    if (!trigger) {
        CloseNow();
        return;
    }
    // Cleared before the cell is looked for, so the trigger is used up even when there turns out
    // to be nothing to teach.
    trigger = false;
    ShopItemFacade* cell = LessonCell();
    if (!cell) {
        CloseNow();
        return;
    }
    static_cast<void>(Run(Ref<ShopItemFacade>(*cell)));
}

ShopItemFacade* ShopTutorialWindowActivator::LessonCell() const {
    // The coroutine uses both rectangles without checking them, so a missing one ends the lesson
    // here.
    if (!_shop || !_cutout || !_closeButton) return nullptr;
    // Holds the shared pointers for the rest of the method, which keeps the raw pointers gathered
    // below valid.
    const std::vector<std::shared_ptr<ItemConfig>> owned = _shop->GetAllAvailableFromLevelItems();
    std::vector<const ItemConfig*> items;
    for (const std::shared_ptr<ItemConfig>& item : owned) items.push_back(item.get());
    if (items.empty()) return nullptr;
    const int level = _persistentProgress->PlayerProgress().CurrentLevelNumber.Value();
    const ItemConfig& item = **LevelsItemsExtensions::TryGetPreviousItem(items, level).second;

    const TabContentFacade* tab = Self().GetInParent<ShopSkins::Registry>().CurrentTab();
    if (!tab) return nullptr;
    if (_persistentProgress->PlayerProgress().ShopItemsData.ChosenItems().Get(tab->ID()) == item.UID) return nullptr;
    // A lesson that waited for an item that cannot be worn, or whose cell is not shown, would hold the player in the
    // shop with the close button dimmed.
    for (const Ref<ShopItemFacade>& cell : tab->ItemsCache()) {
        if (cell && cell->Config().UID == item.UID) return cell->IsCanBeChosen() ? &*cell : nullptr;
    }
    return nullptr;
}

Task<> ShopTutorialWindowActivator::Run(Ref<ShopItemFacade> cell) {
    auto& registry = Self().GetInParent<ShopSkins::Registry>();
    // Both IDs are copied while the cell is sure to exist, because the wait below can outlast it.
    const eShopTab tabID = registry.CurrentTab()->ID();
    const eShopItem item = cell->Config().UID;
    Open();
    Engine::ScrollView& scroll = registry.CurrentTab()->ScrollRect1();
    // Scrolling is locked and any leftover movement stopped, so that the player cannot drag the
    // cell away from the cutout.
    scroll.Horizontal = false;
    scroll.Vertical = false;
    scroll.StopMovement();
    for (const Ref<ShopTabHeaderFacade>& header : registry.Headers()) {
        if (!header || header->ID() != tabID) continue;
        if (auto* canvas = header->Self().Find<Engine::Canvas>()) canvas->SortOrder = -1;
    }
    PlaceCutout(cell->Get<Engine::CanvasRect>());
    // The grid places its cells once a frame, so the cell's place is known from the next one.
    co_await Engine::NextFrame();
    UIExtensions::SnapVerticallyNow(scroll, cell->Self());

    const ChosenItemsData& chosen = _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems();
    // Ends when the item is chosen for this tab or when the cell is gone. The cutout is placed
    // anew each frame, so it follows a cell that moves or changes size.
    while (cell && !chosen.Contains(tabID, item)) {
        PlaceCutout(cell->Get<Engine::CanvasRect>());
        co_await Engine::NextFrame();
    }
    // This loop has no exit of its own: the cutout stays on the close button from here on.
    while (true) {
        PlaceCutout(*_closeButton);
        co_await Engine::NextFrame();
    }
}

void ShopTutorialWindowActivator::Open() { Show(*_canvasGroup, true); }

void ShopTutorialWindowActivator::CloseNow() { Show(*_canvasGroup, false); }

void ShopTutorialWindowActivator::PlaceCutout(const Engine::CanvasRect& target) {
    const Vec3 targetScale = target.Self().LossyScale();
    const Vec3 ownScale = _cutout->Self().LossyScale();
    // Converts the target's size into the cutout's own scale. A target 200 wide at scale 1.5
    // covers 300 units; a cutout at scale 0.75 therefore gets a width of 400, as 400 times 0.75 is
    // 300 again.
    _cutout->SetSize(target.Size() * Vec2(targetScale.x / ownScale.x, targetScale.y / ownScale.y));
    _cutout->Self().SetPosition(target.WorldPointAt({0.5f, 0.5f}));
}

}  // namespace CodeBase

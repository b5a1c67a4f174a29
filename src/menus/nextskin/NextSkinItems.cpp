/*
 * Finds the two level-given shop items that a level lies between, and decides from that whether
 * the level leads to the skin-unlocked window or to the reset state. Nothing is stored: each call
 * of NextSkinProgress::Of works the answer out again from the shop and the level number.
 */
#include "menus/nextskin/NextSkinItems.h"

#include <cmath>
#include <vector>

#include "common/collections/LevelsItemsExtensions.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "menus/nextskin/SkinUnlockedMenu.h"
#include "ui/IUIMediator.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

NextSkinProgress NextSkinProgress::Of(const ShopConfig& shop, int level) {
    // The pointers in the result do not keep the items alive. This list is gone on return, so the
    // items must have another owner for as long as the result is used.
    const std::vector<std::shared_ptr<ItemConfig>> owned = shop.GetAllAvailableFromLevelItems();
    std::vector<const ItemConfig*> items;
    for (const std::shared_ptr<ItemConfig>& item : owned) items.push_back(item.get());
    if (items.empty()) return {};
    const auto progress = LevelsItemsExtensions::CalculatePercentFromTo(items, level);
    if (!progress.IsFound) return {};
    const auto [hasPrevious, previous] = LevelsItemsExtensions::TryGetPreviousItem(items, level);
    return {*progress.NextItem, hasPrevious ? *previous : nullptr, progress.From01, progress.To01};
}

// Allows for rounding: 0.9995 counts as reached, 0.99 does not. True also guarantees that Next is
// set.
bool NextSkinProgress::IsReached() const { return Next && std::abs(To01 - 1) <= 0.001f; }

// With no item ahead Previous is null as well, so the config's flag alone decides then.
bool NextSkinProgress::IsFree(const NextSkinProgressUpdaterConfig& config) const {
    return config.FirstItemFree && !Previous;
}

void TryOpenSkinUnlocked(const ShopConfig& shop, IPersistentProgressService& progress, IRuntimeProgressService& runtime,
                         IUIMediator& ui, IGameStateMachine& states) {
    const NextSkinProgress next = NextSkinProgress::Of(shop, progress.PlayerProgress().CurrentLevelNumber.Value());
    // A level with no item ahead leaves here too, which is why Next is used unchecked below.
    if (!next.IsReached()) {
        states.Enter<ResetState>();
        return;
    }
    if (!next.Previous) runtime.PlayerProgress().ShopButtonTutorialTrigger = true;
    // The callback captures the item's pointer and not the local `next`, so it does not depend on
    // this call still running.
    const ItemConfig* item = next.Next;
    ui.OpenWindow(eUIWindows::SkinUnlocked, true, true, [item](UIWindow& window) {
        window.Self().GetInChildren<SkinUnlockedMenuUpdater>(Engine::Inactive::Include).UpdateAllNow(*item);
    });
}

}  // namespace CodeBase

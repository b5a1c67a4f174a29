/*
 * Runs one paid random draw in the shop. A press checks the balance, gathers the drawable cells of
 * the shown tab and fixes both the winner and the price before anything moves. The coroutine then
 * walks the highlight along the prepared sequence and, at its last cell, pays, unlocks, saves and
 * plays the feedback. While it runs, a local flag blocks further presses and a flag in the runtime
 * progress tells the tab headers and the close button to lock themselves.
 */
#include "menus/shop/ShopRandomItemUnlocker.h"

#include "common/scene/UIExtensions.h"
#include "core/Feedback.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/tween/Tweener.h"
#include "menus/shop/ShopItem.h"
#include "menus/shop/ShopUtilities.h"
#include "menus/shop/ShopWindow.h"
#include "ui/buttons/AdvancedButton.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {
namespace {

constexpr float ScrollTime = 0.3f;  ///< Seconds to bring a highlighted cell to the middle.

}  // namespace

void ShopRandomItemUnlocker::Construct(IPersistentProgressService& persistentProgress,
                                       IRuntimeProgressService& runtimeProgress, IConfigsService& configsService,
                                       IEffectsPlayer& effects, ISoundsService& sounds,
                                       IVibrationsService& vibrations) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<ShopConfig>();
    _effects = &effects;
    _sounds = &sounds;
    _vibrations = &vibrations;
}

void ShopRandomItemUnlocker::WhenCreated() { _registry = &Get<ShopSkins::Registry>(); }

void ShopRandomItemUnlocker::WhenEnabled() {
    _unlockRandomButton->OnUp.Add(this, &ShopRandomItemUnlocker::TryUnlockRandom);
}

void ShopRandomItemUnlocker::WhenDisabled() {
    // An empty button reference skips the removal, so disabling does not depend on the button
    // still being there.
    if (_unlockRandomButton) _unlockRandomButton->OnUp.Remove(this, &ShopRandomItemUnlocker::TryUnlockRandom);
}

void ShopRandomItemUnlocker::WhenDestroyed() {
    // A show cut short by the window's end must not leave the rest of the game believing that it still runs.
    if (_isShowing) _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.SetValue(false);
    _isShowing = false;
}

void ShopRandomItemUnlocker::TryUnlockRandom() {
    if (_isShowing) return;
    TabContentFacade* tab = _registry->CurrentTab();
    // The first cell stands for the whole tab here: its tab configuration gives the price, so it
    // has to exist even if it cannot be drawn itself.
    if (!tab || tab->ItemsCache().empty() || !tab->ItemsCache().front()) return;
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    const int price = ShopUtilities::GetCurrentUnlockRandomPriceForTab(tab->ItemsCache().front()->TabConfig(),
                                                                       progress.ShopItemsData);
    // Whatever the tab shows its price in, the draw is paid in diamonds.
    if (price > progress.Diamonds.Value()) return;

    std::vector<Ref<ShopItemFacade>> candidates;
    // Filled in step with the candidates, so an index into the weights is also an index into them.
    std::vector<float> weights;
    for (const Ref<ShopItemFacade>& cell : tab->ItemsCache()) {
        if (!cell || !cell->IsCanBeRandomlyUnlocked()) continue;
        candidates.push_back(cell);
        weights.push_back(cell->Config().Probability);
    }
    if (candidates.empty()) return;

    std::vector<Ref<ShopItemFacade>> sequence;
    for (const int index : ShopUtilities::BuildUnlockSequence(weights, _config->UnlockRandomAnimItemsCount)) {
        sequence.push_back(candidates[static_cast<std::size_t>(index)]);
    }
    static_cast<void>(_effects->Warmup(eEffects::ShopItemUnlock));
    // The sequence is moved into the coroutine's own parameter and so outlives this call, and the
    // task is kept in a member. The price travels along, so the player pays what was checked at
    // the press.
    _show = Show(std::move(sequence), price);
}

Task<> ShopRandomItemUnlocker::Show(std::vector<Ref<ShopItemFacade>> sequence, int price) {
    _isShowing = true;
    _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.SetValue(true);
    const Vec2 durations = _config->ItemsPopupDuration;
    // Read once for the whole walk. The headers ignore clicks while the shared flag is set, so a
    // click cannot replace the tab under the highlight.
    TabContentFacade* tab = _registry->CurrentTab();
    // A lone cell needs no scrolling or slowing down. The split also keeps the division below away
    // from zero, since the other branch has at least two cells.
    if (sequence.size() == 1) {
        sequence.front()->ForceSelect();
        sequence.front()->PlayPopupAnimation(0, durations.x);
        co_await Engine::Seconds(durations.x);
    } else {
        const std::size_t last = sequence.size() - 1;
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            // Runs from 0 at the first cell to 1 at the winner. With five cells and popup
            // durations of 0.2 and 0.6, the popups last 0.2, 0.3, 0.4, 0.5 and 0.6 seconds.
            const float t = static_cast<float>(i) / static_cast<float>(last);
            ShopItemFacade& cell = *sequence[i];
            if (tab) {
                UIExtensions::SnapVerticallyAnimated(tab->ScrollRect1(), cell.Self(), ScrollTime,
                                                     Engine::Ease::OutCubic);
            }
            cell.ForceSelect();
            cell.PlayPopupAnimation(0, durations.x + (durations.y - durations.x) * t);
            // The curve is read at the same 0 to 1 progress and gives the pause after this cell,
            // the winner included, so the unlock comes after the last pause. Without a curve the
            // pause is 0.
            co_await Engine::Seconds(_config->UnlockRandomAnimDelay ? _config->UnlockRandomAnimDelay->Evaluate(t) : 0);
        }
    }
    Unlock(*sequence.back(), price);
    _isShowing = false;
    _runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.SetValue(false);
}

void ShopRandomItemUnlocker::Unlock(ShopItemFacade& winner, int price) {
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    // The balance, the unlocked state and the chosen item all change before the save, so that one
    // save holds the payment together with what it bought.
    progress.Diamonds.SetValue(Engine::SaturatingAdd(progress.Diamonds.Value(), -price));
    winner.ItemPersistentData().IsUnlocked.SetValue(true);
    progress.ShopItemsData.ChosenItems().Set(winner.TabConfig().UID, winner.Config().UID);
    _persistentProgress->SavePlayerProgress();
    // The selection lives in the runtime progress, not in the progress just saved, so it can
    // follow the save.
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.SetValue(winner.Config().UID);
    _effects->Play(eEffects::ShopItemUnlock, winner.Self().Position(), Vec3(0));
    _vibrations->Trigger(eVibrations::ShopItemUnlock);
    _sounds->PlaySound(eSounds::ShopItemUnlock, 1);
}

}  // namespace CodeBase

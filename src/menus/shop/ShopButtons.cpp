/*
 * Runs the buttons under the shop's items. ShopButtonsSwitcher shows one of two button sets for
 * the selected item, the updaters keep texts and availability in step with progress, and the click
 * responses add an ad view or currency and save. These parts do not call one another: they meet in
 * the reactive values of the saved and runtime progress, where a change made by one is heard by
 * the others. Construct must run before enabling, because the listeners are attached through the
 * services it stores.
 */
#include "menus/shop/ShopButtons.h"

#include <algorithm>

#include "core/ads/IAdsService.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/ShopConfig.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/base/Error.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tweener.h"
#include "menus/shop/ShopItem.h"
#include "menus/shop/ShopUtilities.h"
#include "menus/shop/ShopWindow.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {
namespace {

constexpr float SlideOutPivot = 5;  ///< Widths past its own middle that a button slides out to.

// Brings a button in from scale 0 to 1. The pivot goes back to the middle first, since SlideOut
// leaves it far outside the button and the button would otherwise appear away from its place.
void PopIn(const Component& owner, Object& button, float duration) {
    button.SetActive(true);
    if (auto* rect = button.Find<Engine::CanvasRect>()) rect->SetPivot({0.5f, 0.5f});
    button.SetLocalScale(Vec3(0));
    owner.Tweens().Scale(button, 1, duration).SetEase(Engine::Ease::OutBack).SetId(owner);
}

// Moves a button out by animating the x of its pivot, so its anchored position stays as it was and
// PopIn can bring it back by resetting the pivot. A button without a canvas rect cannot slide and
// is hidden at once.
void SlideOut(const Component& owner, Object& button, float pivotX, float duration) {
    auto* rect = button.Find<Engine::CanvasRect>();
    if (!rect) {
        button.SetActive(false);
        return;
    }
    // The completion step holds a Ref and tests it, because the button may be destroyed while the
    // tween runs.
    const Ref<Object> target(button);
    owner.Tweens()
        .To([rect] { return rect->Pivot().x; }, [rect](float x) { rect->SetPivot({x, rect->Pivot().y}); }, pivotX,
            duration)
        .SetId(owner)
        .OnComplete([target] {
            if (target) target->SetActive(false);
        });
}

}  // namespace

void ShopRVButtonSwitcher::On() {
    // Drops an Off still in progress; its completion would otherwise hide the button just shown.
    Tweens().Kill();
    PopIn(*this, *_rvUnlockButton, _duration);
}

void ShopRVButtonSwitcher::Off() {
    Tweens().Kill();
    // A copy of the Ref goes into the completion step, which hides the button once it has shrunk
    // to nothing.
    const Ref<Object> button = _rvUnlockButton;
    Tweens().Scale(*_rvUnlockButton, 0, _duration).SetEase(Engine::Ease::OutCubic).SetId(*this).OnComplete([button] {
        if (button) button->SetActive(false);
    });
}

void UnlockRandomButtonSwitcher::On() {
    Tweens().Kill();
    PopIn(*this, *_unlockRandomButton, _duration);
    // The gold button is optional, here and in Off.
    if (_addGoldButton) PopIn(*this, *_addGoldButton, _duration);
}

void UnlockRandomButtonSwitcher::Off() {
    Tweens().Kill();
    // The pivots have opposite signs, so the two buttons leave in opposite directions.
    SlideOut(*this, *_unlockRandomButton, SlideOutPivot, _duration);
    if (_addGoldButton) SlideOut(*this, *_addGoldButton, -SlideOutPivot, _duration);
}

void ShopButtonsSwitcher::Construct(IPersistentProgressService& persistentProgress,
                                    IRuntimeProgressService& runtimeProgress, IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<ShopConfig>();
}

// An unlock is listened to besides the selection, because it can change which set fits while the
// same item stays selected.
void ShopButtonsSwitcher::WhenEnabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Add(this,
                                                                               &ShopButtonsSwitcher::SelectionChanged);
    _persistentProgress->PlayerProgress().ShopItemsData.OnItemUnlocked.Add(this, &ShopButtonsSwitcher::Unlocked);
}

void ShopButtonsSwitcher::WhenDisabled() {
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.OnChanged.Remove(
        this, &ShopButtonsSwitcher::SelectionChanged);
    _persistentProgress->PlayerProgress().ShopItemsData.OnItemUnlocked.Remove(this, &ShopButtonsSwitcher::Unlocked);
}

// Runs the choice again for the selected item, whichever item was unlocked. If nothing else has
// changed, SelectionChanged finds the same set and stops.
void ShopButtonsSwitcher::Unlocked(ShopItemData&) {
    SelectionChanged(_runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.Value());
}

void ShopButtonsSwitcher::SelectionChanged(eShopItem item) {
    // With nothing selected the current set stays as it is.
    if (item == eShopItem::None) return;
    const std::shared_ptr<ItemConfig> config = _config->GetItemConfigByID(item);
    // A selected item that the shop config lacks is treated as an error, not skipped.
    if (!config) throw Engine::Error("the shop has no item {}", Engine::NameOf(item));
    const ShopItemData& data = _persistentProgress->PlayerProgress().ShopItemsData.GetOrCreateNew(item);
    IShopButtonSwitcher* wanted = nullptr;
    // The ad button is for a locked item that is unlocked by ads. The same item once unlocked, or
    // a locked item of another unlock type, gets the random unlock set.
    if (!data.IsUnlocked.Value() && config->UnlockType == eShopUnlockType::Ads) {
        wanted = &*_rvButtonSwitcher;
    } else {
        wanted = &*_randomButtonsSwitcher;
    }
    // Moving between items that share a set must not replay its animation.
    if (wanted == _currentSwitcher) return;
    // Null until the first selection, when there is no set to send away.
    if (_currentSwitcher) _currentSwitcher->Off();
    wanted->On();
    _currentSwitcher = wanted;
}

void UnlockRandomButtonUpdater::Construct(IPersistentProgressService& persistentProgress,
                                          IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
}

void UnlockRandomButtonUpdater::WhenCreated() {
    _button = &Get<AdvancedButton>();
    // May be missing; Price then gives 0 and the button stays off.
    _registry = Self().FindInParent<ShopSkins::Registry>();
    // The authored text is kept as the format template before Refresh writes a price over it.
    if (_text) _initialText = _text->Text();
}

// These four sources cover what the button shows: the selected item, a random unlock in progress,
// the diamond balance and the items unlocked so far.
void UnlockRandomButtonUpdater::WhenEnabled() {
    PlayerRuntimeProgress& run = _runtimeProgress->PlayerProgress();
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    run.CurrentSelectedShopItemID.OnChanged.Add(this, &UnlockRandomButtonUpdater::SelectionChanged);
    run.IsShopRandomUnlockInProgress.OnChanged.Add(this, &UnlockRandomButtonUpdater::FlagChanged);
    progress.Diamonds.OnChanged.Add(this, &UnlockRandomButtonUpdater::BalanceChanged);
    progress.ShopItemsData.OnItemUnlocked.Add(this, &UnlockRandomButtonUpdater::Unlocked);
    // A set shown again after a tab switch catches up at once.
    Refresh();
}

void UnlockRandomButtonUpdater::WhenDisabled() {
    PlayerRuntimeProgress& run = _runtimeProgress->PlayerProgress();
    PlayerProgress& progress = _persistentProgress->PlayerProgress();
    run.CurrentSelectedShopItemID.OnChanged.Remove(this, &UnlockRandomButtonUpdater::SelectionChanged);
    run.IsShopRandomUnlockInProgress.OnChanged.Remove(this, &UnlockRandomButtonUpdater::FlagChanged);
    progress.Diamonds.OnChanged.Remove(this, &UnlockRandomButtonUpdater::BalanceChanged);
    progress.ShopItemsData.OnItemUnlocked.Remove(this, &UnlockRandomButtonUpdater::Unlocked);
}

// The first cell stands for its whole tab, as the price is worked out from that cell's tab config
// and the saved items. Without a tab, without cells or with the first cell gone the price is 0.
int UnlockRandomButtonUpdater::Price() const {
    const TabContentFacade* tab = _registry ? _registry->CurrentTab() : nullptr;
    if (!tab || tab->ItemsCache().empty() || !tab->ItemsCache().front()) return 0;
    return ShopUtilities::GetCurrentUnlockRandomPriceForTab(tab->ItemsCache().front()->TabConfig(),
                                                            _persistentProgress->PlayerProgress().ShopItemsData);
}

void UnlockRandomButtonUpdater::Refresh() {
    // Formats from the stored template rather than the label's present text, which no longer holds
    // the placeholder after the first refresh.
    if (_text) _text->SetText(Engine::Format(_initialText, Price()));
    RefreshInteractivity();
}

// The button is on when the tab has something left to draw, the balance covers the price and no
// random unlock is running. A balance equal to the price is enough: 250 buys at 250, 249 does not.
void UnlockRandomButtonUpdater::RefreshInteractivity() {
    const TabContentFacade* tab = _registry ? _registry->CurrentTab() : nullptr;
    bool canDraw = false;
    eCurrency currency = eCurrency::Diamonds;
    if (tab) {
        // An empty tab gives false here, which matters because its price of 0 would pass the
        // balance test. Cells that are gone are passed over.
        canDraw = std::ranges::any_of(
            tab->ItemsCache(), [](const Ref<ShopItemFacade>& cell) { return cell && cell->IsCanBeRandomlyUnlocked(); });
        // Diamonds are the fallback; a tab with a first cell names its own currency, and the
        // balance below is read in that one.
        if (!tab->ItemsCache().empty() && tab->ItemsCache().front()) {
            currency = tab->ItemsCache().front()->TabConfig().UnlockRandomPriceCurrency;
        }
    }
    const int balance = _persistentProgress->PlayerProgress().GetCurrencyData(currency).Value();
    _button->SetInteractivity(canDraw && balance >= Price() &&
                              !_runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.Value());
}

void AddRVGoldButtonUpdater::Construct(IRuntimeProgressService& runtimeProgress, IConfigsService& configsService,
                                       IAdsService& ads) {
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<ShopConfig>();
    _ads = &ads;
}

void AddRVGoldButtonUpdater::WhenCreated() {
    _button = &Get<AdvancedButton>();
    if (_text) _initialText = _text->Text();
}

// Attaches the listeners and then refreshes by hand, since changes made while the button was
// disabled were not heard.
void AddRVGoldButtonUpdater::WhenEnabled() {
    PlayerRuntimeProgress& run = _runtimeProgress->PlayerProgress();
    run.CurrentSelectedShopItemID.OnChanged.Add(this, &AddRVGoldButtonUpdater::RefreshText);
    run.IsShopRandomUnlockInProgress.OnChanged.Add(this, &AddRVGoldButtonUpdater::RefreshInteractivity);
    RefreshText(run.CurrentSelectedShopItemID.Value());
    RefreshInteractivity();
}

void AddRVGoldButtonUpdater::WhenDisabled() {
    PlayerRuntimeProgress& run = _runtimeProgress->PlayerProgress();
    run.CurrentSelectedShopItemID.OnChanged.Remove(this, &AddRVGoldButtonUpdater::RefreshText);
    run.IsShopRandomUnlockInProgress.OnChanged.Remove(this, &AddRVGoldButtonUpdater::RefreshInteractivity);
}

void AddRVGoldButtonUpdater::WhenStarted() { RefreshInteractivity(); }

void AddRVGoldButtonUpdater::RefreshText(eShopItem selected) {
    const ShopTabConfig* tab = _config->GetTabConfigByItemID(selected);
    // The reward comes from the tab of the selected item. If no tab is found, the label keeps its
    // last text.
    if (_text && tab) _text->SetText(Engine::Format(_initialText, tab->AddGoldByRVReward.Reward));
}

// The argument is ignored and just lets the method serve as a listener; the flag and the ad
// availability are both read afresh.
void AddRVGoldButtonUpdater::RefreshInteractivity(bool) {
    const bool isInteractive =
        !_runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.Value() && _ads->IsRVAvailable();
    _button->SetInteractivity(isInteractive);
}

void AdsUnlockButtonClickResponse::Construct(IPersistentProgressService& persistentProgress,
                                             IRuntimeProgressService& runtimeProgress,
                                             IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<ShopConfig>();
}

void AdsUnlockButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }
void AdsUnlockButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &AdsUnlockButtonClickResponse::Paid); }
void AdsUnlockButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &AdsUnlockButtonClickResponse::Paid); }

// Counts one ad view for the selected item and saves. Nothing happens when the item is not in the
// config, is not unlocked by ads or is unlocked already, so a surplus press does not alter the
// saved count. The addition saturates, so the count stops at its limit instead of wrapping round
// to a negative number.
void AdsUnlockButtonClickResponse::Paid() {
    const eShopItem selected = _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.Value();
    const std::shared_ptr<ItemConfig> config = _config->GetItemConfigByID(selected);
    if (!config || config->UnlockType != eShopUnlockType::Ads) return;
    // Gets the item's saved record, making one if this is the first time it is needed.
    ShopItemData& data = _persistentProgress->PlayerProgress().ShopItemsData.GetOrCreateNew(selected);
    if (data.IsUnlocked.Value()) return;
    // The cell's counter unlocks and equips the item on this change, so one save keeps both.
    data.WatchedRVsCount.SetValue(Engine::SaturatingAdd(data.WatchedRVsCount.Value(), 1));
    _persistentProgress->SavePlayerProgress();
}

void AddRVGoldButtonClickResponse::Construct(IPersistentProgressService& persistentProgress,
                                             IRuntimeProgressService& runtimeProgress,
                                             IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = configsService.GetConfig<ShopConfig>();
}

void AddRVGoldButtonClickResponse::WhenCreated() { _button = &Get<AdvancedButton>(); }
void AddRVGoldButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &AddRVGoldButtonClickResponse::Paid); }
void AddRVGoldButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &AddRVGoldButtonClickResponse::Paid); }

// Pays out the reward of the tab that holds the selected item, in the currency that tab names. The
// tab is looked up at the moment of payment, so the selection at that time decides.
void AddRVGoldButtonClickResponse::Paid() {
    const ShopTabConfig* tab =
        _config->GetTabConfigByItemID(_runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.Value());
    if (!tab) return;
    ReactiveInt& balance = _persistentProgress->PlayerProgress().GetCurrencyData(tab->AddGoldByRVReward.Currency);
    // A balance of 100 and a reward of 50 give 150; near the largest value the sum stays there.
    // Setting the value also notifies its listeners, and for diamonds that includes the random
    // unlock button.
    balance.SetValue(Engine::SaturatingAdd(balance.Value(), tab->AddGoldByRVReward.Reward));
    // Saved after the change, so the stored progress already holds the reward.
    _persistentProgress->SavePlayerProgress();
}

}  // namespace CodeBase

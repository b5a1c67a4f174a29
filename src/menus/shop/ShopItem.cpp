/*
 * Runs one cell of the shop's grid, with a facade at the centre and small components around it
 * that each draw one aspect of the item. The facade has to be constructed before the others start,
 * since they reach the configuration and the saved record through it and stay idle without them.
 * From then on the record drives the picture: a change to the level, the watched videos, the
 * unlock flag or the chosen items raises an event, and the listening component redraws its part.
 * Presses go the other way, from the selector through the facade's checks into the saved choice
 * and the run-time selection.
 */
#include "menus/shop/ShopItem.h"

#include "common/rendering/TweenExtensions.h"
#include "core/configs/MissionsConfig.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/RuntimeProgress.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tweener.h"
#include "ui/buttons/AdvancedToggle.h"

namespace CodeBase {
namespace {

constexpr float AppearPeak = 1.05f;
constexpr float PopupPeak = 1.1f;
// The mark's pop starts at this scale and settles at 1.
constexpr float MarkPopScale = 1.5f;
constexpr float MarkPopTime = 0.35f;  ///< Seconds.

}  // namespace

// The tab's configuration and both services are kept as plain pointers and so must outlive the
// cell, while the item's configuration is shared.
void ShopItemFacade::Construct(std::shared_ptr<ItemConfig> config, const ShopTabConfig& tabConfig,
                               IPersistentProgressService& persistentProgress,
                               IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
    _config = std::move(config);
    _tabConfig = &tabConfig;
    SetIcon(_config->IconSquare ? _config->IconSquare.Load() : nullptr);
    // The record's address is cached here and read by all the components of the cell, so the
    // record must not move or be removed while the cell lives.
    _itemDataCached = &_persistentProgress->PlayerProgress().ShopItemsData.GetOrCreateNew(_config->UID);
    _persistentProgress->SavePlayerProgress();
}

// Before Construct there is no record, and the item counts as locked.
bool ShopItemFacade::IsUnlocked() const { return _itemDataCached && _itemDataCached->IsUnlocked.Value(); }

// A locked item can still be selected; what blocks selection is a random unlock in progress. The
// configuration is tested first because the service pointer is null until Construct has run.
bool ShopItemFacade::IsCanBeSelected() const {
    return _config && !_runtimeProgress->PlayerProgress().IsShopRandomUnlockInProgress.Value();
}

// Equipping needs an unlocked item, no random unlock in progress, and the consent of whichever of
// the three gates the cell carries. A gate that the cell lacks counts as passed.
bool ShopItemFacade::IsCanBeChosen() const {
    if (!IsUnlocked() || !IsCanBeSelected()) return false;
    const auto* level = Find<ShopItemAvailableFromLevelUpdater>();
    const auto* videos = Find<ShopItemRVUnlockUpdater>();
    const auto* missions = Find<ShopItemMissionLocker>();
    return (!level || level->IsAvailable()) && (!videos || videos->IsAvailable()) &&
           (!missions || missions->IsAvailable());
}

// Decides whether the item may be drawn: it must be of the `Random` type, still locked, and past
// its level gate if the cell has one.
bool ShopItemFacade::IsCanBeRandomlyUnlocked() const {
    if (!_config || _config->UnlockType != eShopUnlockType::Random || IsUnlocked()) return false;
    const auto* level = Find<ShopItemAvailableFromLevelUpdater>();
    return !level || level->IsAvailable();
}

void ShopItemFacade::PlayAppearAnimation(float delay, float duration) {
    Tweens().Kill();
    // Set at once, so that the cell stays invisible through the delay too.
    Self().SetLocalScale(Vec3(0));
    TweenExtensions::DOAppearAnimation(Self(), duration, AppearPeak, delay).SetId(*this);
}

void ShopItemFacade::PlayPopupAnimation(float delay, float duration) {
    Tweens().Kill();
    // An appear animation killed halfway leaves a partial scale, so the popup starts from full
    // size.
    Self().SetLocalScale(Vec3(1));
    TweenExtensions::DOPopupAnimation(Self(), duration, PopupPeak, delay).SetId(*this);
}

void ShopItemFacade::ForceSelect() {
    if (auto* selector = Find<ShopItemSelector>()) selector->ForceSelect();
}

void ShopItemFacade::SetIcon(std::shared_ptr<const Engine::Texture> sprite) {
    if (!_icon) return;
    // An item without an icon of its own yet shows the question mark of the kit.
    if (!sprite) sprite = Engine::AssetRef<Engine::Texture>("ui/Question").Load();
    _icon->SetSprite(std::move(sprite));
}

void ShopItemAvailableFromLevelUpdater::WhenCreated() {
    _facade = &Get<ShopItemFacade>();
    // The label's text is the format template. Refresh overwrites the label with the filled-in
    // result, so the template has to be kept apart.
    if (_unlockLevelText) _initialText = _unlockLevelText->Text();
}

// The level matters just for a locked `Random` item. With AvailableFromLevel at 5, level 4 gives
// false and level 5 gives true.
bool ShopItemAvailableFromLevelUpdater::IsAvailable() const {
    const ItemConfig& config = _facade->Config();
    if (_facade->ItemPersistentData().IsUnlocked.Value() || config.UnlockType != eShopUnlockType::Random) return true;
    return _persistentProgress->PlayerProgress().CurrentLevelNumber.Value() >= config.AvailableFromLevel;
}

void ShopItemAvailableFromLevelUpdater::WhenStarted() {
    if (!_facade->IsConstructed()) return;
    _persistentProgress->PlayerProgress().CurrentLevelNumber.OnChanged.Add(this,
                                                                           &ShopItemAvailableFromLevelUpdater::Refresh);
    _facade->ItemPersistentData().IsUnlocked.OnChanged.Add(this, &ShopItemAvailableFromLevelUpdater::Unlocked);
    // Tells WhenDisabled that there are subscriptions to remove; a cell that was never constructed
    // has none, and no record to reach them through.
    _isListening = true;
    Refresh();
}

void ShopItemAvailableFromLevelUpdater::WhenDisabled() {
    if (!_isListening) return;
    _persistentProgress->PlayerProgress().CurrentLevelNumber.OnChanged.Remove(
        this, &ShopItemAvailableFromLevelUpdater::Refresh);
    _facade->ItemPersistentData().IsUnlocked.OnChanged.Remove(this, &ShopItemAvailableFromLevelUpdater::Unlocked);
    _isListening = false;
}

void ShopItemAvailableFromLevelUpdater::Refresh(int) {
    if (!_unlockLevelText) return;
    const bool isShown = !IsAvailable();
    // Switches the label's parent, so whatever surrounds the text disappears with it.
    if (Object* group = _unlockLevelText->Self().FindObject("..")) group->SetActive(isShown);
    if (isShown) _unlockLevelText->SetText(Engine::Format(_initialText, _facade->Config().AvailableFromLevel));
}

void ShopItemRVUnlockUpdater::WhenCreated() {
    _facade = &Get<ShopItemFacade>();
    if (_unlockRVText) _initialText = _unlockRVText->Text();
}

bool ShopItemRVUnlockUpdater::IsAvailable() const {
    const ShopItemData& data = _facade->ItemPersistentData();
    if (data.IsUnlocked.Value() || _facade->Config().UnlockType != eShopUnlockType::Ads) return true;
    return data.WatchedRVsCount.Value() >= _facade->Config().AdsToUnlock;
}

void ShopItemRVUnlockUpdater::WhenStarted() {
    if (!_facade->IsConstructed()) return;
    _facade->ItemPersistentData().WatchedRVsCount.OnChanged.Add(this, &ShopItemRVUnlockUpdater::WatchedChanged);
    _isListening = true;
    Refresh();
}

void ShopItemRVUnlockUpdater::WhenDisabled() {
    if (!_isListening) return;
    _facade->ItemPersistentData().WatchedRVsCount.OnChanged.Remove(this, &ShopItemRVUnlockUpdater::WatchedChanged);
    _isListening = false;
}

// The unlock flag ensures that the item is unlocked and equipped here once, and further videos
// just redraw. With AdsToUnlock at 3, a change from 2 to 3 sets the flag, makes the item its tab's
// choice and hides the counter; a change from 1 to 2 only updates the text.
void ShopItemRVUnlockUpdater::WatchedChanged(int watched) {
    ShopItemData& data = _facade->ItemPersistentData();
    if (!data.IsUnlocked.Value() && watched >= _facade->Config().AdsToUnlock) {
        // Set before the choice, so that listeners to the chosen items already find the record
        // unlocked.
        data.IsUnlocked.SetValue(true);
        _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems().Set(_facade->TabConfig().UID,
                                                                              _facade->Config().UID);
    }
    Refresh();
}

void ShopItemRVUnlockUpdater::Refresh() {
    const ItemConfig& config = _facade->Config();
    const bool isShown = config.UnlockType == eShopUnlockType::Ads && !IsAvailable();
    if (_rvGroup) _rvGroup->SetActive(isShown);
    if (_unlockRVText && isShown) {
        _unlockRVText->SetText(
            Engine::Format(_initialText, _facade->ItemPersistentData().WatchedRVsCount.Value(), config.AdsToUnlock));
    }
}

void ShopItemMissionLocker::WhenCreated() { _facade = &Get<ShopItemFacade>(); }

// Unlike the level and video gates, this one compares no number: a `Missions` item opens when its
// record's flag is set.
bool ShopItemMissionLocker::IsAvailable() const {
    return _facade->ItemPersistentData().IsUnlocked.Value() ||
           _facade->Config().UnlockType != eShopUnlockType::Missions;
}

void ShopItemMissionLocker::WhenStarted() {
    if (!_facade->IsConstructed()) return;
    _facade->ItemPersistentData().IsUnlocked.OnChanged.Add(this, &ShopItemMissionLocker::Changed);
    _persistentProgress->PlayerProgress().Stars.OnChanged.Add(this, &ShopItemMissionLocker::StarsChanged);
    _isListening = true;
    Refresh();
}

void ShopItemMissionLocker::WhenDisabled() {
    if (!_isListening) return;
    _facade->ItemPersistentData().IsUnlocked.OnChanged.Remove(this, &ShopItemMissionLocker::Changed);
    _persistentProgress->PlayerProgress().Stars.OnChanged.Remove(this, &ShopItemMissionLocker::StarsChanged);
    _isListening = false;
}

void ShopItemMissionLocker::Refresh() {
    if (_missionsLockGroup) _missionsLockGroup->SetActive(!IsAvailable());
}

void ShopItemLocker::WhenCreated() { _facade = &Get<ShopItemFacade>(); }

void ShopItemLocker::WhenStarted() {
    if (!_facade->IsConstructed()) return;
    _facade->ItemPersistentData().IsUnlocked.OnChanged.Add(this, &ShopItemLocker::Show);
    _isListening = true;
    // Draws the present state, as the subscription covers later changes.
    Show(_facade->ItemPersistentData().IsUnlocked.Value());
}

void ShopItemLocker::WhenDisabled() {
    if (!_isListening) return;
    _facade->ItemPersistentData().IsUnlocked.OnChanged.Remove(this, &ShopItemLocker::Show);
    _isListening = false;
}

void ShopItemLocker::Show(bool isUnlocked) {
    if (_icon) _icon->SetTint(isUnlocked ? Color::White() : _lockedColor);
}

void ShopItemSelector::Construct(IPersistentProgressService& persistentProgress,
                                 IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _runtimeProgress = &runtimeProgress;
}

void ShopItemSelector::WhenCreated() {
    _toggle = &Get<AdvancedToggle>();
    _facade = &Get<ShopItemFacade>();
}

// Subscribes without asking whether the cell is constructed, so Click and ChosenChanged check that
// themselves.
void ShopItemSelector::WhenEnabled() {
    _toggle->OnUp.Add(this, &ShopItemSelector::Click);
    _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems().OnChanged.Add(this,
                                                                                    &ShopItemSelector::ChosenChanged);
}

void ShopItemSelector::WhenDisabled() {
    _toggle->OnUp.Remove(this, &ShopItemSelector::Click);
    _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems().OnChanged.Remove(
        this, &ShopItemSelector::ChosenChanged);
}

void ShopItemSelector::WhenStarted() {
    if (!_facade->IsConstructed()) return;
    const eShopTab tab = _facade->TabConfig().UID;
    const bool isChosen =
        _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems().Contains(tab, _facade->Config().UID);
    // Shown without the pop, since this restores a saved choice and is not a new one.
    ShowMark(isChosen, false);
    if (!isChosen) return;
    _toggle->Set(true);
    _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.SetValue(_facade->Config().UID);
}

// An unlocked item is equipped, saved and then selected, in that order, so that listeners to the
// selection see the new choice. A locked one skips the first part and is only selected. During a
// random unlock both checks fail and the press changes nothing.
void ShopItemSelector::Click() {
    if (!_facade->IsConstructed()) return;
    if (_facade->IsCanBeChosen()) {
        _persistentProgress->PlayerProgress().ShopItemsData.ChosenItems().Set(_facade->TabConfig().UID,
                                                                              _facade->Config().UID);
        _persistentProgress->SavePlayerProgress();
    }
    if (_facade->IsCanBeSelected()) {
        _toggle->Set(true);
        _runtimeProgress->PlayerProgress().CurrentSelectedShopItemID.SetValue(_facade->Config().UID);
    }
}

void ShopItemSelector::ForceSelect() { _toggle->Set(true); }

// Runs for choices of other items as well: the cell whose item was chosen shows its mark, and the
// one chosen before it in the tab hides its own.
void ShopItemSelector::ChosenChanged(eShopTab tab, eShopItem item) {
    if (!_facade->IsConstructed()) return;
    ShowMark(tab == _facade->TabConfig().UID && item == _facade->Config().UID, true);
}

void ShopItemSelector::ShowMark(bool isShown, bool animated) {
    if (!_chosenMark) return;
    // Read before SetActive, which would otherwise make it equal to isShown and suppress the pop.
    // Choosing the already marked item again therefore plays nothing.
    const bool wasShown = _chosenMark->IsActiveSelf();
    _chosenMark->SetActive(isShown);
    if (!isShown || !animated || wasShown) return;
    Tweens().Kill();
    _chosenMark->SetLocalScale(Vec3(MarkPopScale));
    Tweens().Scale(*_chosenMark, 1, MarkPopTime).SetEase(Engine::Ease::OutBack).SetId(*this);
}

}  // namespace CodeBase

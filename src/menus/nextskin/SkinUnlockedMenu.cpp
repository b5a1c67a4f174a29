/*
 * Drives the window that hands over an unlocked item: fills in its picture and texts, plays the
 * entrance, and lets one of two buttons lead on to the reset state. Each button's response looks
 * up the other through their common window and switches it off, so that one click settles the
 * outcome. The buttons are not told the item; they work it out again from the current level
 * number, which therefore must not change while the window is open. Whether the item is free is
 * asked twice, once for the get button's looks and once for the skip button.
 */
#include "menus/nextskin/SkinUnlockedMenu.h"

#include <string>

#include "common/ShopTab.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "core/configs/ShopConfig.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "menus/VideoMarkCaption.h"
#include "menus/nextskin/NextSkinItems.h"
#include "ui/buttons/AdvancedButtonRV.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {
namespace {

int CurrentLevel(IPersistentProgressService& progress) { return progress.PlayerProgress().CurrentLevelNumber.Value(); }

/// The other button of the same window, if there is one.
template <class T>
T* InSameWindow(const Component& component) {
    // Inactive objects are searched too, since the skip button may still be hidden when the get
    // button is clicked. The result is null outside a window or without such a button, so callers
    // test it.
    const UIWindow* window = component.Self().FindInParent<UIWindow>();
    return window ? window->Self().FindInChildren<T>(Engine::Inactive::Include) : nullptr;
}

}  // namespace

void SkinUnlockedMenuUpdater::Construct(IConfigsService& configsService) {
    _shopConfig = configsService.GetConfig<ShopConfig>();
}

// Reads the item during the call only and keeps no pointer to it.
void SkinUnlockedMenuUpdater::UpdateAllNow(const ItemConfig& item) {
    const std::shared_ptr<const Engine::Texture> icon = item.IconFull ? item.IconFull.Load() : nullptr;
    _skinIcon->SetSprite(icon);
    _skinSilhouette->SetSprite(icon);
    const ShopTabConfig* tab = _shopConfig->GetTabConfigByItemID(item.UID);
    // An item that no tab lists is announced as a character.
    _headerText->SetText("NEW " +
                         std::string(eShopTabExtensions::ToOneItemName(tab ? tab->UID : eShopTab::Characters)));
    _nameText->SetText(item.Name);
}

void SkinUnlockedMenuAnimations::WhenStarted() {
    const Engine::Tweener tweens = Tweens();
    tweens.Kill();
    const float d = _duration;
    const Tween sequence = tweens.Sequence();
    // Reads the authored place first, then moves the rect to `fromX` and returns the tween home; y
    // is left alone. A header authored at x = 20 jumps to -500 and slides back to 20. The rect is
    // held by reference and has to outlive the tween.
    const auto slide = [&tweens, d](Engine::CanvasRect& rect, float fromX) {
        const Vec2 place = rect.AnchoredPosition();
        rect.SetAnchoredPosition({fromX, place.y});
        return tweens
            .FromTo(fromX, place.x, d, [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); })
            .SetEase(Engine::Ease::OutBack);
    };
    if (_header) sequence.Join(slide(*_header, -500));
    if (_name) {
        sequence.Join(slide(*_name, 500));
        // Read before the halving, so that the tween ends at the authored scale: 0.8 starts at 0.4
        // and returns to 0.8.
        const Vec3 scale = _name->Self().LocalScale();
        _name->Self().SetLocalScale(scale * 0.5f);
        sequence.Join(tweens.Scale(_name->Self(), scale, d).SetEase(Engine::Ease::OutBack, 2));
    }
    if (_iconGroup) {
        // The swell takes a third of the duration and the settling two thirds: about 0.17 s and
        // 0.33 s for 0.5 s. The first joins the slides, the second is appended.
        sequence.Join(tweens.Scale(_iconGroup->Self(), 1.075f, d / 3).SetEase(Engine::Ease::OutSine));
        sequence.Append(tweens.Scale(_iconGroup->Self(), 1, 2 * d / 3).SetEase(Engine::Ease::InOutSine));
    }
    if (_rvButton) {
        Object& button = *_rvButton;
        // Kept inactive until its turn in the sequence, so it cannot be clicked early. The
        // callback zeroes the scale before showing it, or it would flash up at full size.
        button.SetActive(false);
        sequence.AppendCallback([&button] {
            button.SetLocalScale(Vec3(0));
            button.SetActive(true);
        });
        sequence.Append(tweens.Scale(button, 1, d).SetEase(Engine::Ease::OutBack, 3));
    }
}

void GetButtonClickResponse::Construct(IGameStateMachine& gameStateMachine, IConfigsService& configsService,
                                       IPersistentProgressService& persistentProgress) {
    _gameStateMachine = &gameStateMachine;
    _shopConfig = configsService.GetConfig<ShopConfig>();
    _persistentProgress = &persistentProgress;
}

void GetButtonClickResponse::SwitchOff() {
    // Unlock tests this flag and not the button, so both have to be set.
    _isDone = true;
    _button->SetInteractivity(false);
}

void GetButtonClickResponse::WhenCreated() { _button = Get<AdvancedButtonRV>(); }

// Added and removed with enabling and disabling, so that turning the component off and on does not
// register the handler twice.
void GetButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &GetButtonClickResponse::Unlock); }

void GetButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &GetButtonClickResponse::Unlock); }

void GetButtonClickResponse::Unlock() {
    if (_isDone) return;
    // Comes before the payout, so that a second click during MoveOn's two frames does nothing.
    SwitchOff();
    if (auto* skip = InSameWindow<SkipButtonClickResponse>(*this)) skip->SwitchOff();
    const NextSkinProgress progress = NextSkinProgress::Of(*_shopConfig, CurrentLevel(*_persistentProgress));
    if (progress.Next) {
        PlayerProgress& player = _persistentProgress->PlayerProgress();
        player.ShopItemsData.GetOrCreateNew(progress.Next->UID).IsUnlocked.SetValue(true);
        // Empty for the first item, the same test by which TryOpenSkinUnlocked arms the shop
        // button's tutorial; that item is unlocked but not chosen.
        if (progress.Previous) {
            if (const ShopTabConfig* tab = _shopConfig->GetTabConfigByItemID(progress.Next->UID)) {
                player.ShopItemsData.ChosenItems().Set(tab->UID, progress.Next->UID, false);
            }
        }
    }
    // Saved before the wait, so that the unlock does not depend on what happens in the next two
    // frames.
    _persistentProgress->SavePlayerProgress();
    static_cast<void>(MoveOn());
}

Task<> GetButtonClickResponse::MoveOn() {
    // Two frames, so that the new skin is dressed before the level unloads.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // The state may have changed during the wait; a level already left is not reset a second time.
    if (_gameStateMachine->IsActiveExactly<CompletedGameState>()) _gameStateMachine->Enter<ResetState>();
}

void GetButtonUpdater::Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _shopConfig = configsService.GetConfig<ShopConfig>();
    _config = configsService.GetConfig<NextSkinProgressUpdaterConfig>();
}

void GetButtonUpdater::WhenStarted() {
    // An item that costs a video leaves the button as it was authored.
    if (!NextSkinProgress::Of(*_shopConfig, CurrentLevel(*_persistentProgress)).IsFree(*_config)) return;
    Get<AdvancedButtonRV>().Mute();
    if (_rvIcon) _rvIcon->SetActive(false);
    VideoMarkCaption(GetInChildren<Engine::Label>()).Show(true);
}

void SkipButtonActivator::Construct(IConfigsService& configsService, IPersistentProgressService& persistentProgress) {
    _shopConfig = configsService.GetConfig<ShopConfig>();
    _config = configsService.GetConfig<NextSkinProgressUpdaterConfig>();
    _persistentProgress = &persistentProgress;
}

Task<> SkipButtonActivator::ShowLater() {
    // Tested before the wait, so a free item ends the routine at once and the skip button is not
    // shown from here.
    if (NextSkinProgress::Of(*_shopConfig, CurrentLevel(*_persistentProgress)).IsFree(*_config)) co_return;
    co_await Engine::Seconds(_delay);
    Get<UIShowHide>().Show(false);
}

void SkipButtonClickResponse::WhenCreated() { _button = Get<AdvancedButton>(); }

void SkipButtonClickResponse::WhenEnabled() { _button->OnUp.Add(this, &SkipButtonClickResponse::Skip); }

void SkipButtonClickResponse::WhenDisabled() { _button->OnUp.Remove(this, &SkipButtonClickResponse::Skip); }

// Reached from the get button's Unlock as well as from Skip, so whichever is clicked first
// disables this one.
void SkipButtonClickResponse::SwitchOff() {
    _isDone = true;
    _button->SetInteractivity(false);
}

void SkipButtonClickResponse::Skip() {
    if (_isDone) return;
    SwitchOff();
    if (auto* get = InSameWindow<GetButtonClickResponse>(*this)) get->SwitchOff();
    // Entered at once, unlike in MoveOn: nothing was unlocked or put on, so there is nothing to
    // save or to wait for.
    _gameStateMachine->Enter<ResetState>();
}

void SkinUnlockedMenuOpener::Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService,
                                       IUIMediator& uiMediator, IGameStateMachine& gameStateMachine,
                                       IRuntimeProgressService& runtimeProgress) {
    _persistentProgress = &persistentProgress;
    _shopConfig = configsService.GetConfig<ShopConfig>();
    _uiMediator = &uiMediator;
    _gameStateMachine = &gameStateMachine;
    _runtimeProgress = &runtimeProgress;
}

// Reports nothing back. When no item was reached the shared function enters the reset state
// itself, so a caller must not move on as well.
void SkinUnlockedMenuOpener::TryOpen() {
    TryOpenSkinUnlocked(*_shopConfig, *_persistentProgress, *_runtimeProgress, *_uiMediator, *_gameStateMachine);
}

}  // namespace CodeBase

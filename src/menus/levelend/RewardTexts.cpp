/*
 * Keeps the level-end reward texts in step with what the window would pay, and decides how the
 * claim buttons look. The texts find their IFinalRewardProvider by climbing the object tree at
 * creation, then ask it every frame, so they follow the bar as it moves. The two button updaters
 * share one test, IsClaimFree, and listen to the checkpoint number, one while enabled and the
 * other for its whole life.
 */
#include "menus/levelend/RewardTexts.h"

#include "common/text/ConvertExtensions.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/MetaConfigs.h"
#include "core/save/PersistentProgressService.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "menus/levelend/IFinalRewardProvider.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {
namespace {

// Starts at the object itself and climbs towards the root, so the nearest provider wins. The cast
// is dynamic because a provider is an interface that a component may also implement. Null means
// none was found, and the callers then leave their texts alone.
const IFinalRewardProvider* FindProvider(const Object& self) {
    for (const Object* at = &self; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (const auto* provider = dynamic_cast<const IFinalRewardProvider*>(component.get())) return provider;
        }
    }
    return nullptr;
}

// The limit itself is no longer free: with a limit of 3, levels 1 and 2 are free and level 3 is
// not.
bool IsClaimFree(IPersistentProgressService& progress, const AdsConfig& ads) {
    return progress.PlayerProgress().CurrentLevelNumber.Value() < ads.MultipliersButtonRVFromLevel;
}

}  // namespace

void CompletedMenuEarnedGroupUpdater::WhenCreated() { _provider = FindProvider(Self()); }

void CompletedMenuEarnedGroupUpdater::WhenStarted() {
    if (!_provider) return;
    const auto hideWhenNone = [this](const Ref<Engine::Label>& text, eCurrency currency) {
        // The label is tested before the provider is asked, because GetFinalReward throws for
        // currencies some windows don't pay; an unset label keeps that call from being made. The
        // label's parent is hidden, which takes the whole group with it.
        if (text && text->Self().Parent() && _provider->GetFinalReward(currency) == 0) {
            text->Self().Parent()->SetActive(false);
        }
    };
    hideWhenNone(_textDiamonds, eCurrency::Diamonds);
    hideWhenNone(_textGold, eCurrency::Gold);
}

void CompletedMenuEarnedGroupUpdater::EveryFrame() {
    if (!_provider) return;
    const auto show = [this](const Ref<Engine::Label>& text, eCurrency currency) {
        if (text) text->SetText("+" + ConvertExtensions::HideBigNumber(_provider->GetFinalReward(currency)));
    };
    show(_textGems, eCurrency::Gems);
    show(_textDiamonds, eCurrency::Diamonds);
    show(_textGold, eCurrency::Gold);
    if (_pusher) {
        // Set every frame, so a position given to this rect elsewhere doesn't last: it sits at the
        // pushed offset while the pusher is active and at zero otherwise.
        Get<Engine::CanvasRect>().SetAnchoredPosition(_pusher->IsActive() ? Vec2(_anchorPosPushed) : Vec2(0));
    }
}

void MultipliersButtonUpdater::Construct(IPersistentProgressService& persistentProgress,
                                         IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _adsConfig = configsService.GetConfig<AdsConfig>();
}

void MultipliersButtonUpdater::WhenCreated() {
    _provider = FindProvider(Self());
    _text = GetInChildren<Engine::Label>();
    // Captured before the first frame writes an amount over it, since the placeholder would be
    // lost after that.
    _textFormat = _text->Text();
    _caption = VideoMarkCaption(*_text);
    _advancedButtonRV = Get<AdvancedButtonRV>();
}

void MultipliersButtonUpdater::WhenEnabled() {
    _persistentProgress->PlayerProgress().CurrentCheckpointNumber.OnChanged.Add(
        this, &MultipliersButtonUpdater::CheckpointChanged);
}

void MultipliersButtonUpdater::WhenDisabled() {
    _persistentProgress->PlayerProgress().CurrentCheckpointNumber.OnChanged.Remove(
        this, &MultipliersButtonUpdater::CheckpointChanged);
}

void MultipliersButtonUpdater::UpdateButton() {
    // One answer drives the icon, the caption and the muting together, so the button can't look
    // free and still act as a video button.
    const bool isFree = IsClaimFree(*_persistentProgress, *_adsConfig);
    if (_rvIcon) _rvIcon->SetActive(!isFree);
    _caption.Show(isFree);
    if (isFree) {
        _advancedButtonRV->Mute();
    } else {
        _advancedButtonRV->Unmute();
    }
}

void MultipliersButtonUpdater::EveryFrame() {
    if (_provider) _text->SetText(Engine::Format(_textFormat, _provider->GetFinalReward(_textCurrency)));
}

void NoThanksButtonUpdater::Construct(IPersistentProgressService& persistentProgress, IConfigsService& configsService) {
    _persistentProgress = &persistentProgress;
    _adsConfig = configsService.GetConfig<AdsConfig>();
}

// Subscribed from creation to destruction, not while enabled: UpdateVisibility switches this very
// object off, and a subscription that ended with that could not bring it back.
void NoThanksButtonUpdater::WhenCreated() {
    _persistentProgress->PlayerProgress().CurrentCheckpointNumber.OnChanged.Add(
        this, &NoThanksButtonUpdater::CheckpointChanged);
}

void NoThanksButtonUpdater::WhenDestroyed() {
    _persistentProgress->PlayerProgress().CurrentCheckpointNumber.OnChanged.Remove(
        this, &NoThanksButtonUpdater::CheckpointChanged);
}

// The exact opposite of a free claim: while claiming is free, this button is hidden.
void NoThanksButtonUpdater::UpdateVisibility() { Self().SetActive(!IsClaimFree(*_persistentProgress, *_adsConfig)); }

}  // namespace CodeBase

/*
 * Turns the character's contacts with pickups into part counts, mission progress and run totals.
 * The collisions detector calls one handler for number pickups and one for collectables while the
 * component is enabled. A number goes through ApplyNumber, which adds or drops parts at once. A
 * gem or diamond is counted and saved for its mission straight away, then an icon flies to the
 * HUD, and its arrival raises the run's total. The counter `_run` ties each icon to the run it was
 * launched in, and StateEntered moves it on at a reset.
 */
#include "character/reactions/CharacterItemsPicker.h"

#include <cmath>
#include <limits>

#include "character/Character.h"
#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/stilts/Stilt.h"
#include "character/stilts/StiltsAddRemove.h"
#include "character/stilts/StiltsInfo.h"
#include "core/feedback/ISoundsService.h"
#include "core/feedback/IVibrationsService.h"
#include "core/progress/RuntimeProgress.h"
#include "core/progress/Sanitize.h"
#include "core/save/PersistentProgressService.h"
#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "ui/IUIMediator.h"
#include "ui/flying/UIFlyingItems.h"
#include "ui/windows/IHUDInfo.h"
#include "ui/windows/UIWindow.h"
#include "world/feedback/IEffectsPlayer.h"

namespace CodeBase {

namespace {

/// A count of parts from a float, saturating; NaN gives 0.
int ToCount(float value) {
    // Tested first because clamping lets NaN through, and converting NaN or an out-of-range float
    // to int is undefined.
    if (std::isnan(value)) return 0;
    constexpr float Highest = 2147483520.0f;  // The largest float below 2^31.
    return static_cast<int>(std::clamp(value, -Highest, Highest));
}

struct CollectableFeedback {
    eEffects Effect;
    eSounds Sound;
    eVibrations Vibration;
    eMissions Mission;
};

/// Gems and diamonds; null for any other currency.
const CollectableFeedback* FeedbackOf(eCurrency currency) {
    // Static, so that the returned pointer stays valid after the call.
    static constexpr CollectableFeedback Gems{eEffects::GemPickup, eSounds::GemPickup, eVibrations::GemPickup,
                                              eMissions::CollectGems};
    static constexpr CollectableFeedback Diamonds{eEffects::DiamondPickup, eSounds::DiamondPickup,
                                                  eVibrations::DiamondPickup, eMissions::CollectDiamonds};
    if (currency == eCurrency::Gems) return &Gems;
    if (currency == eCurrency::Diamonds) return &Diamonds;
    return nullptr;
}

}  // namespace

void CharacterItemsPicker::Construct(IEffectsPlayer& effectsPlayer, ISoundsService& soundsService,
                                     IRuntimeProgressService& runtimeProgressService, IUIMediator& uiMediator,
                                     IVibrationsService& vibrationsService,
                                     IPersistentProgressService& persistentProgressService,
                                     IGameStateMachine& gameStateMachine) {
    _effectsPlayer = &effectsPlayer;
    _soundsService = &soundsService;
    _runtimeProgressService = &runtimeProgressService;
    _uiMediator = &uiMediator;
    _vibrationsService = &vibrationsService;
    _persistentProgressService = &persistentProgressService;
    _gameStateMachine = &gameStateMachine;
}

void CharacterItemsPicker::WhenCreated() {
    _collisionsDetector = &Get<CharacterCollisionsDetector>();
    _stiltsAddRemove = &Get<StiltsAddRemove>();
    _stiltsInfo = &Get<StiltsInfo>();
    // The state machine is used right here, so Construct has to run before creation.
    _isBot = Get<Character>().IsBot();
    // Heard while disabled too, so that no reset is missed.
    _gameStateMachine->OnEnter.Add(this, &CharacterItemsPicker::StateEntered);
}

void CharacterItemsPicker::WhenDestroyed() {
    _gameStateMachine->OnEnter.Remove(this, &CharacterItemsPicker::StateEntered);
}

void CharacterItemsPicker::WhenEnabled() {
    _collisionsDetector->OnCollidedWithStiltPickup.Add(
        this, &CharacterItemsPicker::CollisionsDetectorOnCollidedWithStiltPickup);
    _collisionsDetector->OnCollidedWithCollectable.Add(
        this, &CharacterItemsPicker::CollisionsDetector_OnCollidedWithCollectable);
}

void CharacterItemsPicker::WhenDisabled() {
    _collisionsDetector->OnCollidedWithStiltPickup.Remove(
        this, &CharacterItemsPicker::CollisionsDetectorOnCollidedWithStiltPickup);
    _collisionsDetector->OnCollidedWithCollectable.Remove(
        this, &CharacterItemsPicker::CollisionsDetector_OnCollidedWithCollectable);
}

void CharacterItemsPicker::CollisionsDetectorOnCollidedWithStiltPickup(IPickupNumber& pickup) {
    // A second collider touching it, or another of its group, in the frame it was taken.
    if (pickup.PickupObject().IsPendingDestruction()) return;
    const Stilt* left = _stiltsInfo->StiltL();
    // The left stilt alone decides whether the half-length value applies; with no left stilt it
    // counts as full length. The operation is applied before the event below, so listeners see the
    // new part counts.
    ApplyNumber(pickup.Operation(), pickup.GetValueBasedOnStiltsLength(left && left->IsHalfLength()));
    _effectsPlayer->PlayAsync(eEffects::PickupNumberGround, pickup.PickupObject().Position(), pickup.GetColor(),
                              Vec3(0));
    _soundsService->PlaySound(eSounds::PartsGroupPick, 1);
    OnNumberPicked(pickup);
    // Last, because the effect and the listeners above still read the pickup.
    pickup.Destroy();
}

void CharacterItemsPicker::ApplyNumber(ePickupNumbersOperations operation, float value) {
    // Each count is read when it is used, so the right stilt sees the left one's change in the body's place.
    const auto count = [this](eSide side) { return _stiltsInfo->GetStilt(side)->PartsCount(); };
    if (operation == ePickupNumbersOperations::Multiply) {
        // Growth rounds up and only the difference is added: 5 parts times 1.5 is 7.5, which
        // becomes 8, so 3 are added. A factor of exactly 1 adds 0.
        if (value >= 1) {
            const int left = count(eSide::Left);
            _stiltsAddRemove->AddStiltPartsL(ToCount(std::ceil(value * static_cast<float>(left))) - left);
            const int right = count(eSide::Right);
            _stiltsAddRemove->AddStiltPartsR(ToCount(std::ceil(value * static_cast<float>(right))) - right);
        } else {
            // Shrinking rounds the remainder down and drops the rest: 5 parts times 0.5 is 2.5, of
            // which 2 stay and 3 are dropped. A factor of 0 drops them all.
            const int left = count(eSide::Left);
            _stiltsAddRemove->DropPartsL(left - ToCount(std::floor(value * static_cast<float>(left))),
                                         StiltsAddRemove::SilentCountChanged);
            const int right = count(eSide::Right);
            _stiltsAddRemove->DropPartsR(right - ToCount(std::floor(value * static_cast<float>(right))),
                                         StiltsAddRemove::SilentCountChanged);
        }
    } else if (operation == ePickupNumbersOperations::Add) {
        // Here the fraction favours the character both ways: 2.5 adds 3 parts, while -2.5 drops
        // only 2.
        if (value >= 0) {
            _stiltsAddRemove->AddStiltsParts(ToCount(std::ceil(value)));
        } else {
            _stiltsAddRemove->DropParts(ToCount(std::floor(std::abs(value))), 0);
        }
    }
}

void CharacterItemsPicker::CollisionsDetector_OnCollidedWithCollectable(ICollectable& collectable) {
    // The opponent leaves them lying for the player.
    if (_isBot) return;
    Object& object = collectable.CollectableObject();
    if (object.IsPendingDestruction()) return;
    const Vec3 at = object.Position();
    const eCurrency currency = collectable.CurrencyType();
    // Missions are counted and saved at the touch, without waiting for the icon, so a reset during
    // its flight doesn't take this progress back. Currencies without feedback skip the whole block
    // but are still reported and destroyed below.
    if (const CollectableFeedback* feedback = FeedbackOf(currency)) {
        _effectsPlayer->Play(feedback->Effect, at, Vec3(0));
        _soundsService->PlaySound(feedback->Sound, 1);
        _vibrationsService->Trigger(feedback->Vibration);
        PlayerProgress& progress = _persistentProgressService->PlayerProgress();
        ReactiveInt& collected = progress.MissionsProgress.AccessMissionProgress(feedback->Mission);
        collected.SetValue(SaturatingAdd(collected.Value(), 1));
        _persistentProgressService->SavePlayerProgress();
    }
    // The position was copied earlier, and the icon uses only that and the currency, so its flight
    // doesn't depend on the collectable destroyed below.
    LaunchGemFlyingIcon(at, currency);
    OnCollectablePicked(collectable);
    collectable.Destroy();
}

void CharacterItemsPicker::LaunchGemFlyingIcon(Vec3 at, eCurrency currency) {
    const Vec3 from = _uiMediator->ScenePointToUIPoint(at);
    const Ref<UIWindow> window = _uiMediator->GetWindow(eUIWindows::HUD);
    // Without a HUD window, or without its info component, no icon flies. The run's total then
    // stays as it is, since here it rises only on an icon's arrival.
    if (!window) return;
    const IHUDInfo* hudInfo = window->Self().FindInChildren<IHUDInfo>();
    if (!hudInfo) return;
    PlayFlyingItemForCurrency(currency, from, *hudInfo);
}

void CharacterItemsPicker::PlayFlyingItemForCurrency(eCurrency currency, Vec3 from, const IHUDInfo& hudInfo) {
    const bool isDiamond = currency == eCurrency::Diamonds;
    // Currencies other than gems and diamonds have no icon and no run total here.
    if (!isDiamond && currency != eCurrency::Gems) return;
    Object* target = isDiamond ? hudInfo.GemDiamondIconTransform() : hudInfo.GemIconTransform();
    if (!target) return;
    // The icon may land after this character is gone, or after the run it was picked in was reset.
    const auto arrived = [self = Ref<CharacterItemsPicker>(this), run = _run, isDiamond](FlyingItem& item) {
        // The character is tested before its counter is read. An icon launched with `_run` at 3
        // carries that 3; if a reset has made it 4 by the time of arrival, the icon adds nothing.
        if (!self || self->_run != run) return;
        if (isDiamond) {
            self->OnGemDiamondFlyingFinished(item);
        } else {
            self->OnGemFlyingFinished(item);
        }
    };
    _uiMediator->FlyingItems().Fly(isDiamond ? eUIFlyingItems::DiamondPicked : eUIFlyingItems::GemPicked, from,
                                   target->Position(), 1, arrived);
}

void CharacterItemsPicker::OnGemFlyingFinished(FlyingItem&) {
    // One icon stands for one gem. The saturating sum stays at the int limit instead of
    // overflowing.
    ReactiveInt& gems = _runtimeProgressService->PlayerProgress().GemsCollectedPerRun;
    gems.SetValue(SaturatingAdd(gems.Value(), 1));
}

void CharacterItemsPicker::OnGemDiamondFlyingFinished(FlyingItem&) {
    ReactiveInt& diamonds = _runtimeProgressService->PlayerProgress().DiamondsCollectedPerRun;
    diamonds.SetValue(SaturatingAdd(diamonds.Value(), 1));
}

void CharacterItemsPicker::StateEntered(IExitableGameState&) {
    // Entering any other state leaves the counter alone, so icons in flight across such a change
    // still count.
    if (_gameStateMachine->IsActiveExactly<ResetState>()) ++_run;
}

}  // namespace CodeBase

/*
 * Turns button events into at most one payout, guarded by `_isDone`. Pressing the claim button
 * pauses the arrow, a failed release lets it run on, and a good release goes to Pay, as do the
 * normal button and DoReward. Pay shuts the buttons first and only then raises OnClicked, whose
 * listeners can ask CalculateMultiplier what to pay.
 */
#include "menus/levelend/UIMenuRewardButtonsAdapter.h"

#include "menus/multipliers/MultipliersBarFacade.h"
#include "menus/multipliers/UIMultipliersBar.h"
#include "ui/buttons/AdvancedButtonRV.h"

namespace CodeBase {

void UIMenuRewardButtonsAdapter::WhenCreated() {
    // Inactive children count too, so a bar that is hidden at creation is still found; whether it
    // is live is asked anew at each use.
    _multipliersBar = Self().FindInChildren<MultipliersBarFacade>(Engine::Inactive::Include);
    _isMultipliersBarNull = !_multipliersBar;
}

void UIMenuRewardButtonsAdapter::WhenEnabled() {
    if (_multipliersButton) {
        _multipliersButton->OnDown.Add(this, &UIMenuRewardButtonsAdapter::MultipliersButton_OnDown);
        _multipliersButton->OnFailedUp.Add(this, &UIMenuRewardButtonsAdapter::MultipliersButton_OnFailedUp);
        _multipliersButton->OnUp.Add(this, &UIMenuRewardButtonsAdapter::MultipliersButton_OnUp);
    }
    if (_normalButton) _normalButton->OnUp.Add(this, &UIMenuRewardButtonsAdapter::NormalButton_OnUp);
}

void UIMenuRewardButtonsAdapter::WhenDisabled() {
    if (_multipliersButton) {
        _multipliersButton->OnDown.Remove(this, &UIMenuRewardButtonsAdapter::MultipliersButton_OnDown);
        _multipliersButton->OnFailedUp.Remove(this, &UIMenuRewardButtonsAdapter::MultipliersButton_OnFailedUp);
        _multipliersButton->OnUp.Remove(this, &UIMenuRewardButtonsAdapter::MultipliersButton_OnUp);
    }
    if (_normalButton) _normalButton->OnUp.Remove(this, &UIMenuRewardButtonsAdapter::NormalButton_OnUp);
}

float UIMenuRewardButtonsAdapter::CalculateMultiplier() const {
    if (!IsBarLive()) return 1;
    // Only a click on the normal button forces 1 here. DoReward sets neither click flag, so it
    // pays what the bar gives: with the arrow on a section of 3, the result is 3.
    if (_normalButtonClicked && !_multipliersButtonClicked) return 1;
    return _multipliersBar->CurrentSectionStaticData().Multiplier;
}

void UIMenuRewardButtonsAdapter::DoReward() { Pay(); }

void UIMenuRewardButtonsAdapter::DeactivateButtons() {
    _isDone = true;
    if (_normalButton) _normalButton->SetInteractivity(false);
    if (IsBarLive()) _multipliersBar->SetNoninteractive();
}

void UIMenuRewardButtonsAdapter::MultipliersButton_OnDown() {
    if (!_isDone && IsBarLive()) _multipliersBar->PauseArrow();
}

void UIMenuRewardButtonsAdapter::MultipliersButton_OnFailedUp() {
    if (!_isDone && IsBarLive()) _multipliersBar->ResumeArrow();
}

void UIMenuRewardButtonsAdapter::MultipliersButton_OnUp() {
    if (_isDone) return;
    _multipliersButtonClicked = true;
    Pay();
}

void UIMenuRewardButtonsAdapter::NormalButton_OnUp() {
    if (_isDone) return;
    _normalButtonClicked = true;
    Pay();
}

void UIMenuRewardButtonsAdapter::Pay() {
    if (_isDone) return;
    // `_isDone` is set before the event goes out, so a listener that calls DoReward again ends at
    // the check above.
    DeactivateButtons();
    OnClicked();
}

bool UIMenuRewardButtonsAdapter::IsBarLive() const {
    return !_isMultipliersBarNull && _multipliersBar && _multipliersBar->IsActiveAndEnabled();
}

}  // namespace CodeBase

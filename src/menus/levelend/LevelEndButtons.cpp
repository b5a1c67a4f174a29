/*
 * Turns presses on the level-end buttons into a single entry of ResetState. Both buttons subscribe
 * to OnUp only while enabled and go dead before the state changes. The restart button also listens
 * to the window's payout, because either of the two can restart the level and only one may.
 */
#include "menus/levelend/LevelEndButtons.h"

#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "menus/levelend/UIMenuRewardButtonsAdapter.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/windows/UIWindow.h"

namespace CodeBase {

void CompletedMenuContinueButtonClicker::WhenCreated() { _button = Get<AdvancedButton>(); }

void CompletedMenuContinueButtonClicker::WhenEnabled() {
    _button->OnUp.Add(this, &CompletedMenuContinueButtonClicker::Continue);
}

void CompletedMenuContinueButtonClicker::WhenDisabled() {
    _button->OnUp.Remove(this, &CompletedMenuContinueButtonClicker::Continue);
}

void CompletedMenuContinueButtonClicker::Continue() {
    _button->SetInteractivity(false);
    _gameStateMachine->Enter<ResetState>();
}

void FailedMenuRestartButton::WhenCreated() {
    _button = Get<AdvancedButton>();
    if (auto* window = Self().FindInParent<UIWindow>()) {
        // Inactive objects are searched too, so the payout is found even if its object is switched
        // off when this button is created.
        _payout = window->Self().FindInChildren<UIMenuRewardButtonsAdapter>(Engine::Inactive::Include);
    }
}

void FailedMenuRestartButton::WhenEnabled() {
    _button->OnUp.Add(this, &FailedMenuRestartButton::Restart);
    if (_payout) _payout->OnClicked.Add(this, &FailedMenuRestartButton::PayoutBegan);
}

void FailedMenuRestartButton::WhenDisabled() {
    _button->OnUp.Remove(this, &FailedMenuRestartButton::Restart);
    if (_payout) _payout->OnClicked.Remove(this, &FailedMenuRestartButton::PayoutBegan);
}

void FailedMenuRestartButton::Restart() {
    // A payout that is already done blocks the restart, even if this press still got through.
    if (_payout && _payout->IsDone()) return;
    _button->SetInteractivity(false);
    // Switched off before the state change, so that no payout can begin for a level that is being
    // restarted.
    if (_payout) _payout->DeactivateButtons();
    _gameStateMachine->Enter<ResetState>();
}

void FailedMenuRestartButton::PayoutBegan() { _button->SetInteractivity(false); }

}  // namespace CodeBase

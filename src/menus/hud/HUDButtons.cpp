/*
 * Makes a button's release enter the game state given as the template argument, listening only
 * while the component is enabled. Construct must supply the state machine before the first
 * release.
 */
#include "menus/hud/HUDButtons.h"

#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"
#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

template <class TState>
void EnterStateButtonClickResponse<TState>::WhenCreated() {
    _button = &this->template Get<AdvancedButton>();
}

template <class TState>
void EnterStateButtonClickResponse<TState>::WhenEnabled() {
    _button->OnUp.Add(this, &EnterStateButtonClickResponse::Enter);
}

template <class TState>
void EnterStateButtonClickResponse<TState>::WhenDisabled() {
    _button->OnUp.Remove(this, &EnterStateButtonClickResponse::Enter);
}

template <class TState>
void EnterStateButtonClickResponse<TState>::Enter() {
    _gameStateMachine->Enter<TState>();
}

// The bodies above are visible only in this source, so each state used by a button needs its own
// instantiation here, or linking fails.
template class EnterStateButtonClickResponse<ResetState>;
template class EnterStateButtonClickResponse<SprintModeLoadState>;

}  // namespace CodeBase

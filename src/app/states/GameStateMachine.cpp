/*
 * Moves the game between states: the old one is exited, the new one found by type and made active,
 * the listeners told, and its entry called last. Coming last is what lets a state enter another
 * from inside its own `Enter`.
 */
#include "app/states/GameStateMachine.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace CodeBase {

void GameStateMachine::EnterState(Engine::TypeKey state) {
    MadeState& next = ChangeState(state);
    Engine::Log::Info("GSM State enter: {}", next.Type.Name());
    next.State->Enter();
}

MadeState& GameStateMachine::ChangeState(Engine::TypeKey state) {
    if (_activeState) _activeState->State->Exit();
    MadeState& next = GetState(state);
    _activeState = &next;
    // `_activeState` is already set, so a listener that asks the machine gets the new state,
    // though its `Enter` has not run.
    OnEnter(*next.State);
    return next;
}

// `void` stands for "no state yet".
Engine::TypeKey GameStateMachine::ActiveStateType() const {
    return _activeState ? _activeState->Type : Engine::TypeKey::Of<void>();
}

bool GameStateMachine::IsActiveKindOf(Engine::TypeKey state) const {
    return _activeState &&
           (_activeState->Type == state || std::ranges::find(_activeState->Bases, state) != _activeState->Bases.end());
}

MadeState& GameStateMachine::GetState(Engine::TypeKey state) {
    // Filled once and not changed afterwards, which keeps `_activeState`, a pointer into this
    // vector, valid.
    if (_states.empty()) _states = _gameSatesFactory.CreateStates();
    const auto found = std::ranges::find(_states, state, &MadeState::Type);
    if (found == _states.end()) throw Engine::Error("The state machine has no state {}", state.FullName());
    return *found;
}

}  // namespace CodeBase

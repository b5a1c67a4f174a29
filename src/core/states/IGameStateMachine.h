#pragma once

#include <string_view>

#include "core/states/GameState.h"
#include "engine/base/Event.h"
#include "engine/base/TypeKey.h"

namespace CodeBase {

/// The game's one flat state machine. A lower folder names a state by forward declaration: entering and testing
/// need only its type key, so the states themselves live with the composition root.
class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    /// Exits the active state, raises `OnEnter` with the new one, then enters it; entering the active kind again
    /// runs its exit and entry again.
    template <class TState>
    void Enter() {
        EnterState(Engine::TypeKey::Of<TState>());
    }

    /// Raised with each state entered, after the old state's exit and before the new one's entry.
    Engine::Event<IExitableGameState&> OnEnter;

    /// Null before the first entry.
    virtual IExitableGameState* ActiveState() const = 0;
    /// The class name of the active state, without its namespace; empty before the first entry.
    std::string_view ActiveStateName() const { return ActiveState() ? ActiveStateType().Name() : std::string_view(); }

    /// The active state is a `TState` or derived from it.
    template <class TState>
    bool IsActive() const {
        return ActiveState() && IsActiveKindOf(Engine::TypeKey::Of<TState>());
    }
    /// The active state is exactly a `TState`.
    template <class TState>
    bool IsActiveExactly() const {
        return ActiveState() && ActiveStateType() == Engine::TypeKey::Of<TState>();
    }

protected:
    virtual void EnterState(Engine::TypeKey state) = 0;
    virtual Engine::TypeKey ActiveStateType() const = 0;
    virtual bool IsActiveKindOf(Engine::TypeKey state) const = 0;
};

}  // namespace CodeBase

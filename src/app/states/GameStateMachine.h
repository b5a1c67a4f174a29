#pragma once

#include <memory>
#include <vector>

#include "core/states/IGameStateMachine.h"

namespace CodeBase {

/// One state made for the machine, with the types it answers to: its own and those it derives from.
struct MadeState {
    template <class TState, class... TBases>
    static MadeState Of(std::unique_ptr<TState> state) {
        return {Engine::TypeKey::Of<TState>(), std::move(state), {Engine::TypeKey::Of<TBases>()...}};
    }

    Engine::TypeKey Type;
    std::unique_ptr<IGameState> State;
    std::vector<Engine::TypeKey> Bases;
};

/// Makes every state of the game, once, on the machine's first entry.
class IGameStatesFactory {
public:
    virtual ~IGameStatesFactory() = default;
    virtual std::vector<MadeState> CreateStates() = 0;
};

/// The flat state machine. States are made once and reused for the whole run; a state may enter another from
/// inside its own entry, and must do nothing after that call.
class GameStateMachine final : public IGameStateMachine {
public:
    explicit GameStateMachine(IGameStatesFactory& gameSatesFactory) : _gameSatesFactory(gameSatesFactory) {}

    IExitableGameState* ActiveState() const override { return _activeState ? _activeState->State.get() : nullptr; }

protected:
    void EnterState(Engine::TypeKey state) override;
    Engine::TypeKey ActiveStateType() const override;
    bool IsActiveKindOf(Engine::TypeKey state) const override;

private:
    /// Exits the active state, makes `state` active and tells the listeners; its entry is the caller's.
    MadeState& ChangeState(Engine::TypeKey state);
    MadeState& GetState(Engine::TypeKey state);

    IGameStatesFactory& _gameSatesFactory;
    std::vector<MadeState> _states;
    const MadeState* _activeState = nullptr;
};

}  // namespace CodeBase

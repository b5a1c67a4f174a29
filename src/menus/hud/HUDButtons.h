#pragma once

#include "common/Basics.h"
#include "core/states/GameStates.h"

namespace CodeBase {

class AdvancedButton;
class IGameStateMachine;

/// A button that enters one state when released over it. `TState` is named by forward declaration.
template <class TState>
class EnterStateButtonClickResponse : public Component {
public:
    void Construct(IGameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Enter();

    IGameStateMachine* _gameStateMachine = nullptr;
    AdvancedButton* _button = nullptr;
};

/// Gives up the run and loads the level again; nothing of the run is paid.
class RestartButtonClickResponse final : public EnterStateButtonClickResponse<ResetState> {
public:
    static void Describe(Fields<RestartButtonClickResponse>&) {}
};

class EnterSprintModeButtonClickResponse final : public EnterStateButtonClickResponse<SprintModeLoadState> {
public:
    static void Describe(Fields<EnterSprintModeButtonClickResponse>&) {}
};

/// Leaves the sprint for the normal level.
class ExitSprintModeButtonClickResponse final : public EnterStateButtonClickResponse<ResetState> {
public:
    static void Describe(Fields<ExitSprintModeButtonClickResponse>&) {}
};

}  // namespace CodeBase

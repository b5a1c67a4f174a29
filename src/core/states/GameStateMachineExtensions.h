#pragma once

#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase::GameStateMachineExtensions {

/// Loading, waiting for or playing a sprint run; not its completed state.
inline bool IsSprintMode(const IGameStateMachine& machine) {
    return machine.IsActiveExactly<SprintModeWaitingToPlayState>() ||
           machine.IsActiveExactly<SprintModePlayingState>() || machine.IsActiveExactly<SprintModeLoadState>();
}

/// The states in which a step may start.
inline bool IsInMovableState(const IGameStateMachine& machine) {
    return machine.IsActiveExactly<WaitingToPlayState>() || machine.IsActiveExactly<PlayingState>() ||
           machine.IsActiveExactly<EndSequenceGameState>() || machine.IsActiveExactly<SprintModeWaitingToPlayState>() ||
           machine.IsActiveExactly<SprintModePlayingState>();
}

}  // namespace CodeBase::GameStateMachineExtensions

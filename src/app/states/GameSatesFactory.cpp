/*
 * Builds the list in which the state machine looks up a state by type. The order of the entries
 * does not matter for that lookup, but a state missing here cannot be entered, as
 * `GameStateMachine::GetState` throws for it.
 */
#include "app/states/GameSatesFactory.h"

namespace CodeBase {

// No base types are given to `MadeState::Of`, so each entry has empty `Bases` and answers to its
// own type alone.
std::vector<MadeState> GameSatesFactory::CreateStates() {
    std::vector<MadeState> states;
    states.push_back(MadeState::Of<BootstrapGameState>(CreateBootstrapGameState()));
    states.push_back(MadeState::Of<LoadLevelState>(CreateLoadMainLevelState()));
    states.push_back(MadeState::Of<WaitingToPlayState>(CreateWaitingToPlayState()));
    states.push_back(MadeState::Of<PlayingState>(CreatePlayingState()));
    states.push_back(MadeState::Of<CompletedGameState>(CreateCompletedState()));
    states.push_back(MadeState::Of<FailedGameState>(CreateFailedState()));
    states.push_back(MadeState::Of<ResetState>(CreateResetState()));
    states.push_back(MadeState::Of<EndSequenceGameState>(CreateEndSequenceState()));
    states.push_back(MadeState::Of<SprintModeLoadState>(CreateLoadSprintModeState()));
    states.push_back(MadeState::Of<SprintModeWaitingToPlayState>(CreateSprintModeWaitingToPlayState()));
    states.push_back(MadeState::Of<SprintModePlayingState>(CreateSprintModePlayingState()));
    states.push_back(MadeState::Of<SprintModeCompletedState>(CreateSprintModeCompletedState()));
    return states;
}

}  // namespace CodeBase

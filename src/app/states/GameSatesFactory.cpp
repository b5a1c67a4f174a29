#include "app/states/GameSatesFactory.h"

namespace CodeBase {

std::vector<MadeState> GameSatesFactory::CreateStates() {
    std::vector<MadeState> states;
    states.push_back(MadeState::Of<BootstrapGameState>(_bootstrap.Create()));
    states.push_back(MadeState::Of<LoadLevelState>(_loadLevel.Create()));
    states.push_back(MadeState::Of<WaitingToPlayState>(_waitingToPlay.Create()));
    states.push_back(MadeState::Of<PlayingState>(_playing.Create()));
    states.push_back(MadeState::Of<CompletedGameState>(_completed.Create()));
    states.push_back(MadeState::Of<FailedGameState>(_failed.Create()));
    states.push_back(MadeState::Of<ResetState>(_reset.Create()));
    states.push_back(MadeState::Of<EndSequenceGameState>(_endSequence.Create()));
    return states;
}

}  // namespace CodeBase

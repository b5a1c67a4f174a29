/*
 * Holds one engine factory for each game state and turns them into the list that the state machine
 * works from. `CreateStates` calls each create method once, and each of those asks its factory for
 * a state and hands the ownership on. A further state needs a factory member, a constructor
 * parameter, a create method and an entry in `CreateStates`.
 */
#pragma once

#include "app/states/BootstrapGameState.h"
#include "app/states/GameStateMachine.h"
#include "app/states/LevelEndStates.h"
#include "app/states/LoadLevelState.h"
#include "app/states/PlayStates.h"
#include "app/states/ResetState.h"
#include "app/states/SprintModeStates.h"
#include "engine/inject/Container.h"

namespace CodeBase {

/// Makes the states through their own factories, with their services from the project's container.
class GameSatesFactory final : public IGameStatesFactory {
public:
    // Calls no factory, so no state is made until the machine first enters one. That delay
    // matters: `BootstrapGameState`, for one, takes a reference to the state machine, and the
    // machine in turn takes this factory, so making the states here would close a circle.
    GameSatesFactory(Engine::Factory<BootstrapGameState>& bootstrap, Engine::Factory<LoadLevelState>& loadLevel,
                     Engine::Factory<WaitingToPlayState>& waitingToPlay, Engine::Factory<PlayingState>& playing,
                     Engine::Factory<CompletedGameState>& completed, Engine::Factory<FailedGameState>& failed,
                     Engine::Factory<ResetState>& reset, Engine::Factory<EndSequenceGameState>& endSequence,
                     Engine::Factory<SprintModeLoadState>& loadSprintMode,
                     Engine::Factory<SprintModeWaitingToPlayState>& sprintModeWaitingToPlay,
                     Engine::Factory<SprintModePlayingState>& sprintModePlaying,
                     Engine::Factory<SprintModeCompletedState>& sprintModeCompleted)
        : _bootstrap(bootstrap),
          _loadLevel(loadLevel),
          _waitingToPlay(waitingToPlay),
          _playing(playing),
          _completed(completed),
          _failed(failed),
          _reset(reset),
          _endSequence(endSequence),
          _loadSprintMode(loadSprintMode),
          _sprintModeWaitingToPlay(sprintModeWaitingToPlay),
          _sprintModePlaying(sprintModePlaying),
          _sprintModeCompleted(sprintModeCompleted) {}

    // Each call makes a new set of states. `GameStateMachine` calls it while its own list is empty
    // and keeps the result for the rest of the run.
    std::vector<MadeState> CreateStates() override;

    // The create methods return the concrete type, which has to match the template argument of
    // `MadeState::Of` in `CreateStates`; only there does the pointer become one to `IGameState`.
    std::unique_ptr<BootstrapGameState> CreateBootstrapGameState() { return _bootstrap.Create(); }
    std::unique_ptr<LoadLevelState> CreateLoadMainLevelState() { return _loadLevel.Create(); }
    std::unique_ptr<WaitingToPlayState> CreateWaitingToPlayState() { return _waitingToPlay.Create(); }
    std::unique_ptr<PlayingState> CreatePlayingState() { return _playing.Create(); }
    std::unique_ptr<CompletedGameState> CreateCompletedState() { return _completed.Create(); }
    std::unique_ptr<FailedGameState> CreateFailedState() { return _failed.Create(); }
    std::unique_ptr<ResetState> CreateResetState() { return _reset.Create(); }
    std::unique_ptr<EndSequenceGameState> CreateEndSequenceState() { return _endSequence.Create(); }
    std::unique_ptr<SprintModeLoadState> CreateLoadSprintModeState() { return _loadSprintMode.Create(); }
    std::unique_ptr<SprintModeWaitingToPlayState> CreateSprintModeWaitingToPlayState() {
        return _sprintModeWaitingToPlay.Create();
    }
    std::unique_ptr<SprintModePlayingState> CreateSprintModePlayingState() { return _sprintModePlaying.Create(); }
    std::unique_ptr<SprintModeCompletedState> CreateSprintModeCompletedState() { return _sprintModeCompleted.Create(); }

private:
    // The factories are not owned and have to live until `CreateStates` has run. Members are
    // initialised in the order they are declared here, so keep the constructor's list in the same
    // order.
    Engine::Factory<BootstrapGameState>& _bootstrap;
    Engine::Factory<LoadLevelState>& _loadLevel;
    Engine::Factory<WaitingToPlayState>& _waitingToPlay;
    Engine::Factory<PlayingState>& _playing;
    Engine::Factory<CompletedGameState>& _completed;
    Engine::Factory<FailedGameState>& _failed;
    Engine::Factory<ResetState>& _reset;
    Engine::Factory<EndSequenceGameState>& _endSequence;
    Engine::Factory<SprintModeLoadState>& _loadSprintMode;
    Engine::Factory<SprintModeWaitingToPlayState>& _sprintModeWaitingToPlay;
    Engine::Factory<SprintModePlayingState>& _sprintModePlaying;
    Engine::Factory<SprintModeCompletedState>& _sprintModeCompleted;
};

}  // namespace CodeBase

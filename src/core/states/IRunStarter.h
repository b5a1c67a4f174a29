#pragma once

namespace CodeBase {

class IGameStateMachine;

/// A state that starts the run its own way when a menu's play button asks: the waiting state, which on a race
/// first finds the opponent.
class IRunStarter {
public:
    virtual ~IRunStarter() = default;
    virtual void StartRun() = 0;
};

/// Asks the active state to start the run, or enters the playing state when it has no way of its own.
void StartRun(IGameStateMachine& gameStateMachine);

}  // namespace CodeBase

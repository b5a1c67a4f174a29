/*
 * Lets an active state that is an `IRunStarter` start the run itself; otherwise, even with no
 * active state, enters PlayingState.
 */
#include "core/states/IRunStarter.h"

#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase {

void StartRun(IGameStateMachine& gameStateMachine) {
    if (auto* starter = dynamic_cast<IRunStarter*>(gameStateMachine.ActiveState())) {
        starter->StartRun();
        return;
    }
    gameStateMachine.Enter<PlayingState>();
}

}  // namespace CodeBase

#include "menus/main/MainMenuPlayButton.h"

#include "core/states/GameStates.h"
#include "core/states/IGameStateMachine.h"

namespace CodeBase {

void MainMenuPlayButton::Play() { _gameStateMachine->Enter<PlayingState>(); }

}  // namespace CodeBase

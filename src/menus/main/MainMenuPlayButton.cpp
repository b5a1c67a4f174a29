/*
 * Starts the run through the game state machine when `Play` is called.
 */
#include "menus/main/MainMenuPlayButton.h"

#include "core/states/IRunStarter.h"

namespace CodeBase {

void MainMenuPlayButton::Play() { StartRun(*_gameStateMachine); }

}  // namespace CodeBase

#pragma once

/// The twelve states, for lower folders that enter or test one by name.
namespace CodeBase {

class BootstrapGameState;
class LoadLevelState;
class WaitingToPlayState;
class PlayingState;
class CompletedGameState;
class FailedGameState;
class ResetState;
class EndSequenceGameState;
class SprintModeLoadState;
class SprintModeWaitingToPlayState;
class SprintModePlayingState;
class SprintModeCompletedState;

}  // namespace CodeBase

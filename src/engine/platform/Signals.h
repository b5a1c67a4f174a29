#pragma once

namespace Engine::Signals {

/// Turns SIGINT and SIGTERM into a request that the loop reads, so that the game ends cleanly.
void CatchQuit();
/// True once either arrived since `CatchQuit`.
bool IsQuitAsked();

}  // namespace Engine::Signals

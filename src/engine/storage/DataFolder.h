#pragma once

#include <filesystem>

namespace Engine {

/// Where the game keeps what outlives a run: `$XDG_DATA_HOME/longshanks/`, else `~/.local/share/longshanks/`.
/// Created if missing; throws when it cannot be.
std::filesystem::path DefaultDataFolder();

}  // namespace Engine

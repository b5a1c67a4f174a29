#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Application.h"

namespace Play {

inline constexpr std::string_view Usage =
    "usage: longshanks-play [--data DIR] [--seed N] [--size WxH] [--fps N] [--date ISO] [--region XX] [--window] "
    "[--scene NAME] SCRIPT\n"
    "SCRIPT is a file of commands, or - for standard input.";

struct PlayOptions {
    Engine::Application::Options Game;
    std::string Script;
    bool HasOwnDataFolder = false;  ///< Whether --data named one; otherwise a new temporary one is used.
};

/// The game's options for scripted play: no links, region US, a fixed date, no window. Throws an
/// `Engine::Error` naming the bad argument.
PlayOptions ParseOptions(std::span<const std::string_view> arguments);

/// "2025-06-01" or "2025-06-01T08:30:00Z", in UTC. Empty for anything else.
std::optional<Engine::Clock::Date> ParseDate(std::string_view text);

}  // namespace Play

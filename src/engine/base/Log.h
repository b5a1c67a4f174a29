#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While the log is off only errors reach the sink.
void SetEnabled(bool isEnabled);
bool IsEnabled();

/// Errors since the process started, also those written while the log was off.
int ErrorCount();

/// Replaces the sink, standard error at first, and returns the old one. A sink must not write to the log.
Sink SetSink(Sink sink);

}  // namespace Engine::Log

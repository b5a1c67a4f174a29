/*
 * Passes each accepted message to one replaceable sink under a mutex, so the sink runs for one
 * message at a time. The on/off flag and the error counter are atomics and need no lock.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

void WriteToStandardError(Level level, std::string_view message) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], message).c_str(), stderr);
}

std::mutex sinkMutex;
Sink currentSink = WriteToStandardError;
std::atomic<bool> enabled = true;
std::atomic<int> errorCount = 0;

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error) {
        // Counted ahead of the filter, which errors skip, so the count includes those written
        // while the log is off.
        ++errorCount;
    } else if (!enabled) {
        return;
    }
    const std::lock_guard lock(sinkMutex);
    if (currentSink) currentSink(level, message);
}

void SetEnabled(bool isEnabled) { enabled = isEnabled; }

bool IsEnabled() { return enabled; }

int ErrorCount() { return errorCount; }

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace Engine::Log

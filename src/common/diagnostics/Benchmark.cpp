/*
 * Times a stretch of work on the steady clock and logs the result once, whether Dispose runs early
 * or from the destructor. FormatTimeSpan turns the 100 ns steps into text.
 */
#include "common/diagnostics/Benchmark.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace CodeBase {

void Benchmark::Dispose() {
    // The flag is set before writing, so the destructor adds no second line after a manual call.
    if (std::exchange(_isDisposed, true)) return;
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(elapsed);
    Engine::Log::Info("<color=red>{} {}</color>", _benchmarkName, FormatTimeSpan(ticks.count()));
}

std::string Benchmark::FormatTimeSpan(std::int64_t ticks) {
    constexpr std::uint64_t PerSecond = 10'000'000;
    const bool isNegative = ticks < 0;
    // Unsigned, so that the most negative span has a size.
    const std::uint64_t size = isNegative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t seconds = size / PerSecond;
    const std::uint64_t fraction = size % PerSecond;
    const std::uint64_t days = seconds / 86400;
    std::string text = isNegative ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    // Hours wrap at 24 because days are printed apart: 90,000 seconds gives 1.01:00:00.
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace CodeBase

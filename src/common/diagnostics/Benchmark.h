#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace CodeBase {

/// Writes how long a scope took, from its creation to its end: "<color=red>Load 00:00:01.5000000</color>".
class Benchmark {
public:
    explicit Benchmark(std::string benchmarkName)
        : _benchmarkName(std::move(benchmarkName)), _start(std::chrono::steady_clock::now()) {}
    Benchmark(const Benchmark&) = delete;
    Benchmark& operator=(const Benchmark&) = delete;
    ~Benchmark() { Dispose(); }

    /// Only the first call writes.
    void Dispose();

    /// [-][d.]hh:mm:ss[.fffffff] of a span in steps of 100 ns.
    static std::string FormatTimeSpan(std::int64_t ticks);

private:
    std::string _benchmarkName;
    std::chrono::steady_clock::time_point _start;
    bool _isDisposed = false;
};

}  // namespace CodeBase

#pragma once

#include <chrono>

namespace Engine {

/// Keeps a loop to a number of frames a second where nothing else does, as on a virtual display without vsync.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// Zero or less leaves the loop uncapped.
    explicit FrameLimiter(int framesPerSecond);

    /// Takes effect from the next frame.
    void SetFramesPerSecond(int framesPerSecond);

    /// Sleeps until the next frame is due and returns the seconds since the last call, sleep included.
    double WaitForNextFrame();

private:
    Clock::duration _period{};
    Clock::time_point _due;
    Clock::time_point _last;
};

}  // namespace Engine

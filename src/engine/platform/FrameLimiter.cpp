/*
 * Paces a loop against a schedule of due times and measures the real time between calls, which
 * stays correct when uncapped.
 */
#include "engine/platform/FrameLimiter.h"

#include <thread>

namespace Engine {

FrameLimiter::FrameLimiter(int framesPerSecond) : _due(Clock::now()), _last(_due) {
    SetFramesPerSecond(framesPerSecond);
}

void FrameLimiter::SetFramesPerSecond(int framesPerSecond) {
    _period = framesPerSecond > 0
                  ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                  : Clock::duration::zero();
}

double FrameLimiter::WaitForNextFrame() {
    if (_period > Clock::duration::zero()) {
        // Counting from the last due time, not from now, keeps oversleeping from adding up: at 60
        // frames a second, a frame 5 ms late shortens the next sleep by 5 ms.
        _due += _period;
        const Clock::time_point now = Clock::now();
        // After a stall, start counting again instead of rushing frames to catch up.
        if (_due < now - _period) _due = now;
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return seconds;
}

}  // namespace Engine

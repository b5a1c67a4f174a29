/*
 * Drives a callback with clamped progress, one step per frame.
 */
#include "world/checkpoints/TimedSequence.h"

#include <algorithm>

namespace CodeBase {

Task<> RunTimedSequence(const Engine::Tracked&, float duration, std::function<void(float)> apply) {
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += Time().Delta();
        // With duration 0.2 and frames of 0.15, the steps are 0.75 and then 1, as 0.3 is clamped;
        // a zero duration gives 1 at once.
        apply(duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f);
        co_await Engine::NextFrame();
    }
}

}  // namespace CodeBase

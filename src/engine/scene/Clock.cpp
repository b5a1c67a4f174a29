#include "engine/scene/Clock.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/World.h"

namespace Engine {
namespace {

// Steps are taken in doubles, so that 30, 60 and 120 frames a second divide into them exactly.
constexpr double Step = 1.0 / 120;
// Absorbs rounding at other frame rates, far below a step.
constexpr double StepTolerance = 1e-9;

}  // namespace

void Clock::Advance(double seconds, bool isSuspended) {
    const double real = std::max(seconds, 0.0);
    const double frame = std::min(real, static_cast<double>(LongestFrame));
    _realTime += real;
    _date += std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(real));
    ++_frameCount;

    _unscaledDelta = static_cast<float>(frame);
    _unscaledTime += frame;
    const double scaled = isSuspended ? 0.0 : frame * _timeScale;
    _delta = static_cast<float>(scaled);
    _time += scaled;
    _unsteppedTime += scaled;
}

bool Clock::TakePhysicsStep() {
    _isInPhysicsStep = _unsteppedTime + StepTolerance >= Step;
    if (_isInPhysicsStep) _unsteppedTime = std::max(_unsteppedTime - Step, 0.0);
    return _isInPhysicsStep;
}

Clock& Time() { return World::Current().FrameClock(); }

}  // namespace Engine

#pragma once

#include <functional>

#include "common/Basics.h"

namespace CodeBase {

/// Applies the progress p in 0..1 once a frame over `duration` seconds of game time, so it stands still at time
/// scale 0; the last step applied is always p = 1. It belongs to `owner` and stops with its object's deactivation.
Task<> RunTimedSequence(const Engine::Tracked& owner, float duration, std::function<void(float)> apply);

}  // namespace CodeBase

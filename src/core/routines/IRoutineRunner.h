#pragma once

#include <functional>

#include "engine/routines/Task.h"

namespace CodeBase {

/// Runs routines for plain services, which have no scene object to end them: a routine started here lasts until it
/// ends, is stopped, or the runner goes with the project's objects.
class IRoutineRunner {
public:
    /// Makes the routine with the runner as its owner: a plain lambda that calls a coroutine, since a lambda that is
    /// itself a coroutine loses its captures.
    using Routine = std::function<Engine::Task<>(const Engine::Tracked& owner)>;

    virtual ~IRoutineRunner() = default;

    virtual Engine::Task<> StartRoutine(Routine routine) = 0;
    /// An empty handle is ignored.
    virtual void StopRoutine(Engine::Task<>& routine) = 0;
    /// Calls `action` once after `delay` seconds of game time, which stands still at time scale 0.
    virtual Engine::Task<> DoAfter(float delay, std::function<void()> action) = 0;
};

}  // namespace CodeBase

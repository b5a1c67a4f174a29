/*
 * Decides each frame which of a world's routines go on, and ends groups of them on request.
 * `Advance` walks the list by index and resumes those that are due, while the stop methods hand a
 * predicate to `StopIf`. Neither takes ended routines out of the list; they stay until `Sweep`
 * logs their untaken failures and drops them.
 */
#include "engine/routines/Routines.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Seconds. Frame times are floats, so a second of sixtieths may add up to a hair below one.
constexpr double TimeTolerance = 1e-5;

bool IsBelow(const Ref<const Tracked>& owner, const Object& object) {
    const Object* host = owner ? owner->Host() : nullptr;
    return host && host->IsAtOrBelow(object);
}

}  // namespace

void Routines::Advance() {
    _isAdvancing = true;
    World& world = World::Current();
    // Routines started meanwhile wait at least until the next frame, so the count is taken first.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        // A copy of the pointer, not a reference: resuming may add routines, which can move the
        // vector's storage.
        const std::shared_ptr<RoutineState> routine = _routines[i];
        if (routine->CurrentStatus() != RoutineState::Status::Waiting) continue;
        if (!routine->_owner) {
            routine->Stop();
        } else if (world.IsRunning(*routine->_owner) && IsDue(*routine)) {
            routine->Resume();
        }
    }
    _isAdvancing = false;
    Sweep();
}

bool Routines::IsDue(RoutineState& routine) {
    // `Finish` wakes awaiters directly, so this catches those whose owner was not running at that
    // moment.
    if (routine._awaited) return routine._awaited->HasEnded();
    if (!routine._wait) return true;
    Wait& wait = *routine._wait;
    const Clock& clock = World::Current().FrameClock();
    // A wait begun in frame 10 is first reduced by the delta of frame 11.
    if (clock.FrameCount() <= routine._waitFrame) return false;
    wait.Remaining -= wait.IsUnscaled ? clock.UnscaledDelta() : clock.Delta();
    if (wait.Remaining > TimeTolerance) return false;
    if (!wait.Condition) return true;
    try {
        // `Until` starts with nothing remaining, so it gets here on each later frame until the
        // condition holds.
        return wait.Condition();
    } catch (...) {
        routine.Failure = std::current_exception();
        // The routine fails without being resumed, so its own body cannot catch this exception.
        routine.Finish(RoutineState::Status::Failed);
        return false;
    }
}

template <class Predicate>
void Routines::StopIf(Predicate predicate) {
    // Gathered first: stopping runs destructors, which may start or stop other routines.
    std::vector<std::shared_ptr<RoutineState>> matches;
    for (const std::shared_ptr<RoutineState>& routine : _routines) {
        if (!routine->HasEnded() && predicate(*routine)) matches.push_back(routine);
    }
    for (const std::shared_ptr<RoutineState>& routine : matches) routine->Stop();
}

void Routines::StopOwnedBy(const Tracked& owner) {
    StopIf([handle = owner.Lifetime()](const RoutineState& routine) { return routine._owner.Lifetime() == handle; });
}

void Routines::StopTimedBelow(const Object& object) {
    StopIf([&object](RoutineState& routine) {
        if (!IsBelow(routine._owner, object)) return false;
        // A running routine cannot be ended from here; the flag lets `BeginWait` decide once it
        // suspends.
        if (routine.CurrentStatus() == RoutineState::Status::Running) {
            routine._wasDeactivated = true;
            return false;
        }
        return routine._wait && !routine._wait->OutlastsDeactivation;
    });
}

void Routines::StopBelow(const Object& object) {
    StopIf([&object](const RoutineState& routine) { return IsBelow(routine._owner, object); });
}

void Routines::StopAll() {
    StopIf([](const RoutineState&) { return true; });
    // During `Advance`, erasing would shift the indices under its loop, so the sweep at its end
    // does it.
    if (!_isAdvancing) Sweep();
}

void Routines::Sweep() {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& routine) {
        if (!routine->HasEnded()) return false;
        routine->ReportUntakenFailure();
        return true;
    });
}

}  // namespace Engine

/*
 * Carries one routine from start to end: `Begin` registers it, the `BeginWait` overloads park it,
 * `Resume` runs it on, and `Finish` destroys its coroutine frame and wakes its awaiters. A waiting
 * routine owns the one it awaits, which points back only weakly, so the link makes no ownership
 * cycle. A stop that reaches a running routine is just noted, then honoured when it next suspends
 * or ends.
 */
#include "engine/routines/Task.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

RoutineState::~RoutineState() { DestroyFrame(); }

void RoutineState::Begin(const Tracked& owner, std::coroutine_handle<> frame) {
    _owner = Ref<const Tracked>(owner);
    _frame = frame;
    // Running at once, because the coroutine does not suspend at its start.
    _status = Status::Running;
    World::Current().AllRoutines().Add(shared_from_this());
}

void RoutineState::BeginWait(Wait wait) {
    if (!CanSuspend()) return;
    // The flag is cleared whatever follows. If the object is active again by now, the wait begins
    // as usual.
    if (std::exchange(_wasDeactivated, false) && !wait.OutlastsDeactivation) {
        const Object* host = _owner ? _owner->Host() : nullptr;
        if (host && !host->IsActive()) {
            Finish(Status::Stopped);
            return;
        }
    }
    _waitFrame = World::Current().FrameClock().FrameCount();
    _wait = std::move(wait);
    _status = Status::Waiting;
}

void RoutineState::BeginWait(std::shared_ptr<RoutineState> other) {
    if (!CanSuspend()) return;
    // The awaiter skips the wait for a routine that succeeded or failed, so one that has ended here was stopped.
    if (!other || other->HasEnded()) {
        Finish(Status::Stopped);
        return;
    }
    std::erase_if(other->_awaiters, [](const std::weak_ptr<RoutineState>& awaiter) { return awaiter.expired(); });
    other->_awaiters.push_back(weak_from_this());
    _awaited = std::move(other);
    _status = Status::Waiting;
}

// When this returns false the coroutine frame is already destroyed, so the caller must return
// without touching anything in it.
bool RoutineState::CanSuspend() {
    if (!_isStopPending) return true;
    Finish(Status::Stopped);
    return false;
}

void RoutineState::Finish(Status status) {
    if (HasEnded()) return;
    // Destroying the frame or waking awaiters may release the last other reference to this state.
    const std::shared_ptr<RoutineState> keepAlive = shared_from_this();
    if (status == Status::Succeeded && _isStopPending) status = Status::Stopped;
    // Set before the frame goes, so that a destructor calling `Stop` or `Finish` finds the routine
    // ended.
    _status = status;
    _wait.reset();
    _awaited.reset();
    if (status == Status::Failed) _ownerName = _owner ? _owner->DebugName() : "(no owner)";
    DestroyFrame();
    for (const std::weak_ptr<RoutineState>& weak : std::exchange(_awaiters, {})) {
        const std::shared_ptr<RoutineState> awaiter = weak.lock();
        // Skips an awaiter that has since ended or gone on to wait for something else.
        if (!awaiter || awaiter->HasEnded() || awaiter->_awaited.get() != this) continue;
        // An awaiter that is not resumed now, being held still, takes the failure when it is.
        if (status == Status::Failed) _isFailureTaken = true;
        awaiter->Wake(*this);
    }
}

void RoutineState::Wake(RoutineState& awaited) {
    if (awaited.CurrentStatus() == Status::Stopped) {
        Stop();
    } else if (_owner && World::Current().IsRunning(*_owner)) {
        Resume();
    }
    // Otherwise `Routines::Advance` drops it or resumes it once the suspension is over.
}

void RoutineState::Stop() {
    if (HasEnded()) return;
    if (_status == Status::Running) {
        _isStopPending = true;
        return;
    }
    // Copied because `Finish` resets the member. Ending this one first also keeps the awaited
    // routine from waking it.
    const std::shared_ptr<RoutineState> awaited = _awaited;
    Finish(Status::Stopped);
    if (awaited && awaited->_owner.Lifetime() == _owner.Lifetime()) awaited->Stop();
}

void RoutineState::Resume() {
    if (HasEnded() || !_frame) return;
    if (!_owner) {
        Stop();
        return;
    }
    _status = Status::Running;
    // Cleared before resuming, since the body may begin its next wait inside `resume` and fill
    // these again.
    _wait.reset();
    _awaited.reset();
    _frame.resume();
}

void RoutineState::RethrowFailure() {
    if (Failure) {
        _isFailureTaken = true;
        std::rethrow_exception(Failure);
    }
    if (_status == Status::Stopped) throw Error("The routine was stopped before it ended");
    if (!HasEnded()) throw Error("The routine has not ended yet");
}

bool RoutineState::ReportUntakenFailure() {
    if (!Failure || _isFailureTaken) return false;
    // Marked first, so a failure is logged once at most.
    _isFailureTaken = true;
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception& exception) {
        Log::Error("{}: {}", _ownerName, exception.what());
    } catch (...) {
        Log::Error("{}: an exception of an unknown type", _ownerName);
    }
    return true;
}

void RoutineState::DestroyFrame() {
    // Cleared first: the frame's destructors may stop or await this routine.
    if (const std::coroutine_handle<> frame = std::exchange(_frame, {})) frame.destroy();
}

}  // namespace Engine

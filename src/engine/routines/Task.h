#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

template <class T = void>
class Task;

/// Something in time that a routine awaits. Deactivating the owner's object ends a routine that is waiting on one.
struct [[nodiscard]] Wait {
    /// Makes this wait outlast a deactivation.
    Wait EvenIfInactive() && {
        OutlastsDeactivation = true;
        return std::move(*this);
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().State->BeginWait(std::move(*this));
    }
    void await_resume() const {}

    double Remaining = 0;  ///< Seconds.
    bool IsUnscaled = false;
    bool OutlastsDeactivation = false;
    std::function<bool()> Condition;
};

/// Every wait lasts until the next frame at least.
inline Wait NextFrame() { return {}; }
/// Game time, which stands still at time scale 0.
inline Wait Seconds(float seconds) { return {seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {seconds, true}; }
/// Tests once a frame, starting with the next.
inline Wait Until(std::function<bool()> condition) { return {0, false, false, std::move(condition)}; }

/// What a routine and its `Task` handles share.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    enum class Status { Waiting, Running, Succeeded, Failed, Stopped };

    virtual ~RoutineState();

    void Begin(const Tracked& owner, std::coroutine_handle<> frame);
    void BeginWait(Wait wait);
    void BeginWait(std::shared_ptr<RoutineState> other);
    /// Ends it and wakes whoever awaits it.
    void Finish(Status status);
    void Stop();
    /// Throws what it threw, or an `Error` if it was stopped or is still going.
    void RethrowFailure();

    Status CurrentStatus() const { return _status; }
    bool HasEnded() const { return _status >= Status::Succeeded; }

    std::exception_ptr Failure;

private:
    friend class Routines;

    bool CanSuspend();
    void Resume();
    void DestroyFrame();
    void Wake(RoutineState& awaited);
    /// Logs a failure that nobody took; true if there was one.
    bool ReportUntakenFailure();

    Status _status = Status::Waiting;
    Ref<const Tracked> _owner;
    std::coroutine_handle<> _frame;
    std::optional<Wait> _wait;
    long _waitFrame = 0;
    std::shared_ptr<RoutineState> _awaited;
    std::vector<std::weak_ptr<RoutineState>> _awaiters;
    bool _isStopPending = false;
    bool _isFailureTaken = false;
    /// Set when its object was deactivated while it ran; its next wait on time then ends it.
    bool _wasDeactivated = false;
    std::string _ownerName;  ///< For the log, taken when it fails.
};

template <class T>
struct RoutineResult : RoutineState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct PromiseBase {
    /// Leaves the frame suspended so that `Finish` can destroy it.
    struct Ending {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {
            State.Finish(State.Failure ? RoutineState::Status::Failed : RoutineState::Status::Succeeded);
        }
        void await_resume() const noexcept {}

        RoutineState& State;
    };

    std::suspend_never initial_suspend() const { return {}; }
    Ending final_suspend() const noexcept { return {*State}; }
    void unhandled_exception() const { State->Failure = std::current_exception(); }

    RoutineResult<T>* State = nullptr;  ///< Owns this frame.
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
    void return_value(T value) { this->State->Value = std::move(value); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
    void return_void() {}
};

/// A routine: a timed sequence or an asynchronous call. Calling the coroutine starts it; it runs up to its first
/// wait. It belongs to `this`, or to the first argument of a free function, which must be `Tracked`, and it ends
/// with that owner. Take arguments by value: a reference may dangle after the first wait.
///
/// The `Task` is only a handle. Drop it, keep it to `Stop` the routine, or `co_await` it for the result. An exception
/// is thrown at whoever awaits the routine and logged if nobody does. Awaiting a routine that gets stopped stops the
/// waiting one too.
template <class T>
class Task {
public:
    struct promise_type : ReturningPromise<T> {
        template <class Owner, class... Args>
        explicit promise_type(Owner& owner, Args&...) : _owner(owner) {
            static_assert(std::is_base_of_v<Tracked, Owner>, "A routine needs a Tracked owner; see Task");
        }

        Task get_return_object() {
            const auto state = std::make_shared<RoutineResult<T>>();
            this->State = state.get();
            state->Begin(_owner, std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(state);
        }

    private:
        const Tracked& _owner;
    };

    /// An empty handle. Stopping it does nothing, and awaiting an empty `Task<>` goes straight on.
    Task() = default;
    explicit Task(std::shared_ptr<RoutineResult<T>> state) : _state(std::move(state)) {}

    bool IsEmpty() const { return !_state; }
    bool IsRunning() const { return _state && !_state->HasEnded(); }
    bool HasSucceeded() const { return _state && _state->CurrentStatus() == RoutineState::Status::Succeeded; }

    /// Also stops a routine of the same owner that it is awaiting. A routine that is executing, the caller's own
    /// included, goes on to its next wait and ends there.
    void Stop() const {
        if (_state) _state->Stop();
    }

    /// Of a routine that has ended; throws what it threw.
    T Result() const {
        if (_state) _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!_state) ThrowDeadRef(TypeKey::Of<Task>());
            return _state->Value.value();
        }
    }

    struct Awaiter {
        bool await_ready() const { return !Awaited._state || Awaited.HasSucceeded() || Awaited._state->Failure; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> routine) const {
            routine.promise().State->BeginWait(Awaited._state);
        }
        T await_resume() const { return Awaited.Result(); }

        Task Awaited;
    };
    Awaiter operator co_await() const { return {*this}; }

private:
    std::shared_ptr<RoutineResult<T>> _state;
};

/// A task that ends when it is told to: the bridge from a callback to `co_await`. Copies share the one task.
template <class T = void>
class Completion {
public:
    Task<T> AsTask() const { return Task<T>(_state); }

    /// Resumes whoever awaits it, at once. Only the first call counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (_state->HasEnded()) return;
        _state->Value.emplace(std::forward<Value>(value)...);
        _state->Finish(RoutineState::Status::Succeeded);
    }

private:
    std::shared_ptr<RoutineResult<T>> _state = std::make_shared<RoutineResult<T>>();
};

}  // namespace Engine

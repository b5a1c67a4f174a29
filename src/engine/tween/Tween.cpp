/*
 * Lets callers configure and steer a tween through a weak reference to its state. The setters and
 * sequence calls go through `Edit` and return the handle again, so that they chain. They only
 * store settings or steps, which `TweenState` reads as it advances. Holding a handle does not keep
 * the tween alive, while adding it to a sequence gives the sequence shared ownership of its state.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace Engine {

// Runs `change` only on a tween that still exists and has not ended; the locked pointer keeps the
// state alive meanwhile. What `change` throws, such as a refused step, reaches the caller.
template <class Change>
Tween Tween::Edit(Change change) const {
    if (const std::shared_ptr<TweenState> state = _state.lock(); state && !state->IsEnded()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit([&](TweenState& state) {
        state.EaseType = ease;
        state.Overshoot = overshoot;
        // A curve takes precedence over `EaseType` when the tween is evaluated, so an old one has
        // to go.
        state.EaseCurve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Edit([&](TweenState& state) { state.EaseCurve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& state) { state.Delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](TweenState& state) {
        // Leaves either `Forever` or at least 1, which the length calculations rely on: -5 loops
        // forever and 0 plays once.
        state.Loops = count < 0 ? Forever : std::max(count, 1);
        state.Looping = type;
    });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Edit([&](TweenState& state) { state.IsUnscaled = isUnscaled; });
}

Tween Tween::SetId(const Tracked& id) const {
    // Replaces the owner's handle, so `KillWithId` with the owner no longer finds this tween.
    return Edit([&](TweenState& state) { state.Id = id.Lifetime(); });
}

Tween Tween::SetTarget(const Tracked& target) const {
    return Edit([&](TweenState& state) {
        state.Target = Ref<const Tracked>(target);
        state.HasTarget = true;
    });
}

Tween Tween::OnStart(Callback callback) const {
    return Edit([&](TweenState& state) { state.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Edit([&](TweenState& state) { state.OnUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return Edit([&](TweenState& state) { state.OnLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Edit([&](TweenState& state) { state.OnComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    return Edit([&](TweenState& state) {
        // Read before `AddStep` lengthens the sequence. Appending 1 second to a sequence of 2
        // starts the step at 2 and makes the length 3, and a following `Join` starts at 2 as well.
        const double start = state.Length;
        state.AddStep(step._state.lock(), start);
        state.LastAppended = start;
    });
}

Tween Tween::Join(const Tween& step) const {
    // `Insert`, `AppendInterval` and `AppendCallback` do not move `LastAppended`, so a join after
    // them still goes with the last appended step.
    return Edit([&](TweenState& state) { state.AddStep(step._state.lock(), state.LastAppended); });
}

Tween Tween::Insert(float time, const Tween& step) const {
    return Edit([&](TweenState& state) { state.AddStep(step._state.lock(), std::max(0.0f, time)); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenState& state) {
        // An interval adds no step, so it has to make the check that `AddStep` and `AddCall` make
        // for the others.
        state.CheckOpen();
        state.Length += std::max(0.0f, seconds);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return Edit([&](TweenState& state) { state.AddCall(std::move(callback), state.Length); });
}

Tween Tween::InsertCallback(float time, Callback callback) const {
    return Edit([&](TweenState& state) { state.AddCall(std::move(callback), std::max(0.0f, time)); });
}

void Tween::Kill() const {
    if (const std::shared_ptr<TweenState> state = _state.lock()) state->Kill();
}

void Tween::Complete() const {
    if (const std::shared_ptr<TweenState> state = _state.lock()) state->CompleteNow();
}

void Tween::SetPaused(bool isPaused) const {
    Edit([&](TweenState& state) { state.IsPaused = isPaused; });
}

bool Tween::IsActive() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    return state && !state->IsEnded();
}

float Tween::Duration() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    // One loop without the delay, and 0 once the state is gone.
    return state ? static_cast<float>(state->Length) : 0;
}

Task<> Tween::Ended() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    if (!state || state->IsEnded()) {
        // A tween that is over will not signal again, so the caller gets a task that is already
        // complete instead of one that would wait forever.
        const Completion<> ended;
        ended.Complete();
        return ended.AsTask();
    }
    // Made on the first request and shared by later ones; `TweenState::End` does nothing while
    // nobody has asked.
    if (!state->Finished) state->Finished.emplace();
    return state->Finished->AsTask();
}

}  // namespace Engine

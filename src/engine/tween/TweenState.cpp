/*
 * Moves a tween, or a sequence with its steps, to an absolute time and applies the value that
 * belongs there. `Goto` turns the time into a loop and a position in it, and `Evaluate` eases that
 * position and passes it to the applier or to `EvaluateSteps`, which calls `Goto` on the children
 * with their own local times. A callback may kill the tween at any point, so `IsKilled` is read
 * again between the stages.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace Engine {

namespace {

/// Seconds. Frame times are floats, so a second of sixtieths may add up to a hair below one.
constexpr double TimeTolerance = 1e-5;

}  // namespace

TweenState::TweenState(const Tracked& owner, float duration, bool isSequence)
    : Owner(owner),
      Id(owner.Lifetime()),
      IsSequence(isSequence),
      Length(std::max(0.0f, duration)),
      EaseType(isSequence ? Ease::Linear : Ease::OutQuad) {}

// A delay of 0.5 with 3 loops of 2 seconds gives 6.5. The delay counts once, not per loop.
double TweenState::TotalLength() const {
    if (Loops == Tween::Forever) return Length > 0 ? double(Infinity) : Delay;
    return Delay + Length * Loops;
}

void TweenState::Goto(double time) {
    if (IsKilled) return;
    Time = time;
    if (!IsStarted) {
        if (time + TimeTolerance < Delay) return;
        Start();
        // `Start` kills the tween when `Begin` throws, and `OnStart` may kill it too.
        if (IsKilled) return;
    }
    const double local = std::max(0.0, time - Delay);
    int loop = 0;
    double position = Length;
    // A tween of no length plays once, even when told to loop forever.
    bool isDone = Length <= 0 || (Loops != Tween::Forever && local + TimeTolerance >= Length * Loops);
    if (isDone) {
        loop = Loops == Tween::Forever ? 0 : Loops - 1;
    } else {
        // Limited before the cast, since converting a double too large for an int is undefined.
        // With a length of 2, a local time of 5 gives loop 2 and position 1.
        loop = static_cast<int>(std::min(std::floor((local + TimeTolerance) / Length), double(INT_MAX - 1)));
        // The tolerance may enter a loop slightly early: 3.999995 already counts as loop 2, and
        // the clamp turns its position of -0.000005 into 0.
        position = std::clamp(local - loop * Length, 0.0, Length);
    }
    // A long frame may cross several loops. Each is first brought to its end, so no step, final
    // value or `OnLoop` is skipped.
    while (Loop < loop) {
        Evaluate(Loop, Length);
        if (IsKilled) return;
        ++Loop;
        Call(OnLoop);
        if (IsKilled) return;
        for (Step& step : Steps) step.IsCalled = false;
        // A yoyo turns back from where it stands; other loops put the children back to their
        // start. Last to first, so that where two animate one value the earlier one's start value
        // remains.
        if (Looping != LoopType::Yoyo) {
            for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
                if (step->Tween) step->Tween->Rewind();
            }
        }
    }
    // Also lowers `Loop` when a parent running backwards passes an earlier time; `OnLoop` is not
    // called then.
    Loop = loop;
    Evaluate(loop, position);
    if (IsKilled) return;
    Call(OnUpdate);
    if (IsKilled || !isDone) {
        // Lets a child that was driven back from its end complete again later.
        IsComplete = false;
        return;
    }
    if (IsComplete) return;
    IsComplete = true;
    Call(OnComplete);
    End();
}

// Odd loops of a yoyo mirror the progress, 0.25 becoming 0.75. A tween of no length counts as
// being at its end.
void TweenState::Evaluate(int loop, double position) {
    const bool isForward = Looping != LoopType::Yoyo || loop % 2 == 0;
    const double progress = Length > 0 ? position / Length : 1;
    const double directed = isForward ? progress : 1 - progress;
    if (IsSequence) {
        // The ease of a sequence bends the time of all its steps, on top of their own eases.
        EvaluateSteps(Length * Eased(directed), isForward);
        return;
    }
    if (!Applier) return;
    // The loop number carries each loop on from the end of the last: halfway in eased value
    // through loop 2 gives 2.5.
    const float value = Eased(directed) + (Looping == LoopType::Incremental ? float(loop) : 0.0f);
    try {
        Applier(value);
    } catch (const std::exception&) {
        ReportException(Owner);
        Kill();
    }
}

void TweenState::EvaluateSteps(double at, bool isForward) {
    // Backwards the steps go in reverse, so that where two animate one value the earlier one has the last word.
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        Step& step = Steps[isForward ? i : Steps.size() - 1 - i];
        if (step.Tween) {
            TweenState& child = *step.Tween;
            if (child.IsKilled) continue;
            if (!child.IsLive()) {
                child.Kill();
                continue;
            }
            const double local = at - step.Start;
            if (isForward) {
                const double end = child.TotalLength();
                // Skips a child whose turn has not come or that is already complete. The cap below
                // makes it land exactly on its end: a 2-second child starting at 1 gets 2, not 4,
                // when the sequence is at 5.
                if (local + TimeTolerance < 0 || (child.IsComplete && local >= end)) continue;
                child.Goto(std::min(local, end));
            } else if (child.IsStarted) {
                // Before its start a child is held at 0, which restores its first value. One that
                // never started has changed nothing and is left alone.
                child.Goto(std::max(local, 0.0));
            }
        } else if (!step.IsCalled &&
                   (isForward ? at + TimeTolerance >= step.Start : at <= step.Start + TimeTolerance)) {
            // Set before the call, so it runs once per loop even if the callback leads back here;
            // `Goto` and `Rewind` clear it.
            step.IsCalled = true;
            Call(step.Call);
        }
        if (IsKilled) return;
    }
}

// Prepares a child for another loop. `IsStarted` stays set, so `Begin` and `OnStart` do not run
// again and the applier from the first loop is kept.
void TweenState::Rewind() {
    if (IsKilled) return;
    if (!IsLive()) {
        Kill();
        return;
    }
    Time = 0;
    Loop = 0;
    IsComplete = false;
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        step->IsCalled = false;
        if (step->Tween) step->Tween->Rewind();
    }
    if (!IsSequence && IsStarted) Evaluate(0, 0);
}

void TweenState::Start() {
    // Set first, so that `CheckOpen` refuses new steps from within `Begin` and `OnStart`.
    IsStarted = true;
    if (Begin) {
        try {
            Applier = Begin();
        } catch (const std::exception&) {
            ReportException(Owner);
            Kill();
            return;
        }
    }
    Call(OnStart);
}

float TweenState::Eased(double progress) const {
    const auto t = static_cast<float>(progress);
    return EaseCurve ? EaseCurve->Evaluate(t) : Engine::Evaluate(EaseType, t, Overshoot);
}

void TweenState::Call(const Tween::Callback& callback) {
    if (!callback) return;
    // A copy, since the callback may replace itself.
    const Tween::Callback call = callback;
    Guarded(Owner, call);
}

void TweenState::End() {
    if (!Finished) return;
    // A local copy, since completing may resume waiting code that changes or releases this state.
    const Completion<> finished = *Finished;
    finished.Complete();
}

void TweenState::Kill() {
    if (IsKilled) return;
    // Set before the steps are killed, so a call that comes back here returns at once.
    IsKilled = true;
    for (const Step& step : Steps) {
        if (step.Tween) step.Tween->Kill();
    }
    End();
}

void TweenState::CompleteNow() {
    // A step cannot be completed alone, since its sequence sets its time.
    if (IsEnded() || Parent) return;
    if (Loops == Tween::Forever || !IsLive()) {
        Kill();
        return;
    }
    // Finite here, as endless tweens were killed above. `Goto` passes through the remaining loops
    // and runs their callbacks.
    Goto(TotalLength());
}

void TweenState::KillOn(Handle target) {
    if (IsKilled) return;
    // A match ends the whole tween with its steps; otherwise only the matching steps below it end.
    if (HasTarget && Target.Lifetime() == target) {
        Kill();
        return;
    }
    for (const Step& step : Steps) {
        if (step.Tween) step.Tween->KillOn(target);
    }
}

void TweenState::CheckOpen() const {
    if (!IsSequence) throw Error("Only a sequence takes steps");
    if (IsStarted) throw Error("A sequence takes steps only before it starts");
}

void TweenState::AddStep(std::shared_ptr<TweenState> step, double start) {
    CheckOpen();
    if (!step || step->IsEnded()) return;
    // Walking up through the parents also finds indirect cycles, which would make `Goto` and
    // `Kill` recurse through each other's steps.
    for (const TweenState* sequence = this; sequence; sequence = sequence->Parent) {
        if (sequence == step.get()) throw Error("A sequence cannot be a step of itself");
    }
    if (step->Parent || step->IsStarted) throw Error("A step must be a tween that has not started, in one sequence");
    // An endless step would make the sequence infinitely long.
    if (step->Loops == Tween::Forever) step->Loops = 1;
    step->Parent = this;
    step->Time = 0;
    // Has to precede the push, which moves `step` away. A step of 1 second with a delay of 0.5,
    // inserted at 1, stretches a sequence of 2 seconds to 2.5.
    Length = std::max(Length, start + step->TotalLength());
    Steps.push_back({start, std::move(step)});
}

void TweenState::AddCall(Tween::Callback call, double start) {
    CheckOpen();
    // A call beyond the end extends the sequence, so that its time is reached.
    Length = std::max(Length, start);
    Steps.push_back({start, nullptr, std::move(call)});
}

}  // namespace Engine

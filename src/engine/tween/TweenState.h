#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/routines/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// The inside of a `Tween`: what it animates, how, and how far it has got. The engine's own; callers hold `Tween`.
///
/// Time is placed, not added: `Goto` moves the tween to a local time, its delay included, and works out the loop and
/// the value there. That is how a sequence passes the time beyond one step's end on to the next one, and how a
/// loop keeps what was left of the last.
struct TweenState {
    using Apply = std::function<void(float)>;

    /// A step of a sequence: a tween or a callback at a time of one loop.
    struct Step {
        double Start = 0;
        std::shared_ptr<TweenState> Tween;
        Tween::Callback Call;
        bool IsCalled = false;  ///< In the current loop.
    };

    TweenState(const Tracked& owner, float duration, bool isSequence);

    /// Whether its owner and its target still exist.
    bool IsLive() const { return Owner && (!HasTarget || Target); }
    /// Killed, or completed as a tween of its own. A step of a sequence may play again when the sequence loops.
    bool IsEnded() const { return IsKilled || (IsComplete && !Parent); }
    /// Seconds, delay and loops included; a step that loops forever plays once.
    double TotalLength() const;

    void Goto(double time);
    void Kill();
    /// Jumps to the end; one that loops forever is only killed.
    void CompleteNow();
    /// Kills it, or its steps, where they animate `target`.
    void KillOn(Handle target);
    void AddStep(std::shared_ptr<TweenState> step, double start);
    void AddCall(Tween::Callback call, double start);
    /// Throws unless it is a sequence that has not started.
    void CheckOpen() const;

    Ref<const Tracked> Owner;
    Handle Id;
    Ref<const Tracked> Target;
    bool HasTarget = false;
    std::function<Apply()> Begin;  ///< Empty for a sequence.
    std::vector<Step> Steps;
    bool IsSequence = false;
    double Length = 0;  ///< Seconds of one loop.
    double LastAppended = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease EaseType = Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    std::optional<Curve> EaseCurve;
    bool IsUnscaled = false;
    bool IsPaused = false;
    Tween::Callback OnStart, OnUpdate, OnLoop, OnComplete;
    TweenState* Parent = nullptr;  ///< The sequence that plays it, which owns it.

    long CreatedFrame = 0;
    double Time = 0;
    int Loop = 0;
    bool IsStarted = false;
    bool IsComplete = false;
    bool IsKilled = false;
    Apply Applier;
    std::optional<Completion<>> Finished;

private:
    void Start();
    /// Places it at `position` seconds into loop `loop`.
    void Evaluate(int loop, double position);
    void EvaluateSteps(double at, bool isForward);
    /// Back to the start values, for the next loop of a sequence.
    void Rewind();
    float Eased(double progress) const;
    void Call(const Tween::Callback& callback);
    void End();
};

}  // namespace Engine

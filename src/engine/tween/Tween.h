#pragma once

#include <functional>
#include <memory>

#include "engine/base/Curve.h"
#include "engine/routines/Task.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState;

ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// A handle to an animation, a delayed call or a sequence of them; `Tweener` makes them. It first advances in the
/// next tween phase, and takes its start value then. It ends with its owner and with its target.
/// On an empty or ended handle every operation does nothing.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless set; a sequence is linear.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, also at time scale 0.
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// What `Tweener::Kill` finds it by; its owner unless set.
    Tween SetId(const Tracked& id) const;
    /// Makes it end when `target` does.
    Tween SetTarget(const Tracked& target) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// For sequences, before they start. The sequence takes the step over: its time scale and id then count.
    /// Give a step its delay and loops before it is added; one that loops forever plays once.
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float time, Callback callback) const;

    /// Ends it where it is, without `OnComplete`.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. One that loops forever is only killed.
    void Complete() const;
    void SetPaused(bool isPaused) const;

    bool IsActive() const;
    /// Seconds for one loop.
    float Duration() const;
    /// Ends when the tween completes or is killed.
    Task<> Ended() const;

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace Engine

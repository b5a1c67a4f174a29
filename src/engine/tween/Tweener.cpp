/*
 * Builds the ready-made tweens for moving, scaling, turning, punching and shaking objects, along
 * with sequences and delayed calls. Whatever the effect, it ends up as a `TweenState` put into the
 * current world's list, with a `Tween` returned as the caller's handle. The start value is read
 * inside `begin`, when the tween starts and not when it is made, so a step of a sequence sets off
 * from where the earlier ones left the object. The closures hold the target by reference, which is
 * why they are paired with `SetTarget`: it ties the tween to the target's life.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenList.h"
#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

// The list is where `Kill`, `KillOn` and `IsTweening` look, so a state that skipped this step
// would be out of their reach.
std::shared_ptr<TweenState> Register(std::shared_ptr<TweenState> state) {
    World::Current().AllTweens().Add(state);
    return state;
}

// Guards the `[axis]` on a vector of three: 2 passes, 3 or -1 throws. The callers check first, so
// no tween is made for a bad axis.
int CheckedAxis(int axis) {
    if (axis < 0 || axis > 2) throw Error("Axis {} is none of x (0), y (1) and z (2)", axis);
    return axis;
}

/// Where a punch stands at `t` of its length: out along `punch` first, then to and fro, dying down to nothing.
Vec3 PunchOffset(Vec3 punch, float t, float duration, int vibrato, float elasticity) {
    // Beyond the end `1 - t` would turn negative and the swing would grow again.
    if (t >= 1) return Vec3(0);
    // Whole half swings, so that it comes to rest at the end; at least the one out and back.
    const float halfSwings = std::max(1.0f, std::round(2 * static_cast<float>(vibrato) * duration));
    // With vibrato 10 over 0.25 seconds there are 5 half swings: at t = 0.1 the sine is 1 and the
    // offset 0.9 of `punch`; at t = 0.3 the sine is -1 and, with elasticity 0.5, the offset is
    // -0.35 of it.
    float swing = std::sin(Pi * halfSwings * t);
    if (swing < 0) swing *= std::clamp(elasticity, 0.0f, 1.0f);
    return punch * (swing * (1 - t));
}

/// Jumps to a new place within `strength` `vibrato` times a second, less far as it goes on.
class Shaker {
public:
    // `_stepsPerUnit` counts the jumps over the whole length: 10 a second for 0.5 seconds makes 5,
    // each lasting 0.2 of `t`.
    Shaker(Vec3 strength, float duration, int vibrato) : _strength(strength), _stepsPerUnit(duration * vibrato) {}

    Vec3 Offset(float t) {
        if (t >= 1) return Vec3(0);
        const int step = static_cast<int>(std::floor(t * _stepsPerUnit));
        // Draws once per step, so calling more often does not shake faster: with 5 steps, t = 0.45
        // and t = 0.55 both fall in step 2 and share an offset.
        if (step != _step) {
            _step = step;
            Random& random = Rng();
            const Vec3 reach = _strength * (1 - t);
            _offset = {random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y),
                       random.Range(-reach.z, reach.z)};
        }
        return _offset;
    }

private:
    Vec3 _strength;
    float _stepsPerUnit;
    // Matches no step, so the first call at t = 0 already draws an offset.
    int _step = -1;
    Vec3 _offset{0};
};

}  // namespace

// `begin` is only stored here; calling it now would fix a start value that may be out of date once
// a delay has passed.
Tween Tweener::Custom(float duration, std::function<std::function<void(float)>()> begin) const {
    auto state = std::make_shared<TweenState>(_owner, duration, false);
    state->Begin = std::move(begin);
    return Tween(Register(std::move(state)));
}

Tween Tweener::Move(Object& target, Vec3 to, float duration) const {
    return Property(target, &Object::Position, &Object::SetPosition, to, duration);
}

Tween Tweener::LocalMove(Object& target, Vec3 to, float duration) const {
    return Property(target, &Object::LocalPosition, &Object::SetLocalPosition, to, duration);
}

// Reads the whole position afresh at each update and replaces one component, so tweens on the
// other axes can run at the same time without undoing each other.
Tween Tweener::MoveAxis(Object& target, int axis, float to, float duration) const {
    CheckedAxis(axis);
    return To([&target, axis] { return target.Position()[axis]; },
              [&target, axis](float value) {
                  Vec3 position = target.Position();
                  position[axis] = value;
                  target.SetPosition(position);
              },
              to, duration)
        .SetTarget(target);
}

Tween Tweener::LocalMoveAxis(Object& target, int axis, float to, float duration) const {
    CheckedAxis(axis);
    return To([&target, axis] { return target.LocalPosition()[axis]; },
              [&target, axis](float value) {
                  Vec3 position = target.LocalPosition();
                  position[axis] = value;
                  target.SetLocalPosition(position);
              },
              to, duration)
        .SetTarget(target);
}

Tween Tweener::Scale(Object& target, Vec3 to, float duration) const {
    return Property(target, &Object::LocalScale, &Object::SetLocalScale, to, duration);
}

namespace {

/// Turns from where it is at the start to `to`, the short way, about one fixed axis.
std::function<std::function<void(float)>()> Turn(Quat (Object::*get)() const, void (Object::*set)(Quat), Object& target,
                                                 Quat to) {
    return [get, set, &target, to] {
        const Quat from = (target.*get)();
        Quat change = to * glm::inverse(from);
        // q and -q are the same rotation, but a negative w reads as more than half a turn. A
        // change of 270 degrees has w = -0.71; negated, it is 90 degrees the other way.
        if (change.w < 0) change = -change;
        const float degrees = glm::degrees(glm::angle(change));
        // With hardly any turn the axis cannot be told from the numbers, so a fixed one stands in.
        const Vec3 axis = degrees > 1e-4f ? glm::axis(change) : Axis::Up;
        // Lands on `to` itself at the end, with no rounding left from the products.
        return std::function<void(float)>([set, &target, from, to, degrees, axis](float t) {
            (target.*set)(t == 1 ? to : AngleAxis(degrees * t, axis) * from);
        });
    };
}

}  // namespace

Tween Tweener::Rotate(Object& target, Quat to, float duration) const {
    return Custom(duration, Turn(&Object::Rotation, &Object::SetRotation, target, to)).SetTarget(target);
}

Tween Tweener::LocalRotate(Object& target, Quat to, float duration) const {
    return Custom(duration, Turn(&Object::LocalRotation, &Object::SetLocalRotation, target, to)).SetTarget(target);
}

Tween Tweener::RotateBy(Object& target, Vec3 degrees, float duration) const {
    return Custom(duration,
                  [&target, degrees] {
                      // Scaling the angles, not blending two rotations, is what allows more than a
                      // full turn: 720 degrees passes 180 at t = 0.25, where a blend would take
                      // start and end for the same.
                      return [&target, degrees, from = target.LocalRotation()](float t) {
                          target.SetLocalRotation(from * Euler(degrees * t));
                      };
                  })
        .SetTarget(target);
}

// Linear, like the other punches and the shakes, because the offset spaces its swings and dies
// down by `t` itself; the default `OutQuad` would crowd the swings towards the start.
Tween Tweener::PunchScale(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) const {
    return Custom(duration,
                  [&target, punch, duration, vibrato, elasticity] {
                      return [&target, punch, duration, vibrato, elasticity, from = target.LocalScale()](float t) {
                          target.SetLocalScale(from + PunchOffset(punch, t, duration, vibrato, elasticity));
                      };
                  })
        .SetEase(Ease::Linear)
        .SetTarget(target);
}

Tween Tweener::PunchPosition(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) const {
    return Custom(duration,
                  [&target, punch, duration, vibrato, elasticity] {
                      return [&target, punch, duration, vibrato, elasticity, from = target.LocalPosition()](float t) {
                          target.SetLocalPosition(from + PunchOffset(punch, t, duration, vibrato, elasticity));
                      };
                  })
        .SetEase(Ease::Linear)
        .SetTarget(target);
}

Tween Tweener::PunchRotation(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) const {
    return Custom(duration,
                  [&target, punch, duration, vibrato, elasticity] {
                      return [&target, punch, duration, vibrato, elasticity, from = target.LocalRotation()](float t) {
                          target.SetLocalRotation(from * Euler(PunchOffset(punch, t, duration, vibrato, elasticity)));
                      };
                  })
        .SetEase(Ease::Linear)
        .SetTarget(target);
}

Tween Tweener::ShakePosition(Object& target, Vec3 strength, float duration, int vibrato) const {
    return Custom(duration,
                  [&target, strength, duration, vibrato] {
                      // Each start makes a fresh `Shaker`, and `mutable` lets it keep its step and
                      // offset from one call to the next.
                      return [&target, from = target.LocalPosition(), shaker = Shaker(strength, duration, vibrato)](
                                 float t) mutable { target.SetLocalPosition(from + shaker.Offset(t)); };
                  })
        .SetEase(Ease::Linear)
        .SetTarget(target);
}

Tween Tweener::ShakeRotation(Object& target, Vec3 strength, float duration, int vibrato) const {
    return Custom(duration,
                  [&target, strength, duration, vibrato] {
                      return [&target, from = target.LocalRotation(), shaker = Shaker(strength, duration, vibrato)](
                                 float t) mutable { target.SetLocalRotation(from * Euler(shaker.Offset(t))); };
                  })
        .SetEase(Ease::Linear)
        .SetTarget(target);
}

Tween Tweener::Sequence() const { return Tween(Register(std::make_shared<TweenState>(_owner, 0.0f, true))); }

// The empty interval holds the callback back: with 2 seconds, the sequence has nothing to do until
// its end.
Tween Tweener::DelayedCall(float seconds, Tween::Callback callback) const {
    return Sequence().AppendInterval(seconds).AppendCallback(std::move(callback));
}

// Goes by id, not by owner: a tween given another id through `SetId` is found under that one.
void Tweener::Kill(const Tracked& id) { World::Current().AllTweens().KillWithId(id.Lifetime()); }

void Tweener::KillOn(const Tracked& target) { World::Current().AllTweens().KillOn(target.Lifetime()); }

bool Tweener::IsTweening() const { return World::Current().AllTweens().HasActiveWithId(_owner.Lifetime()); }

}  // namespace Engine

#pragma once

#include <functional>
#include <type_traits>

#include "engine/tween/Tween.h"

namespace Engine {

/// Starts tweens that belong to one owner, so their callbacks may capture it. A component has one as `Tweens()`.
class Tweener {
public:
    explicit Tweener(const Tracked& owner) : _owner(owner) {}

    /// From whatever `get` gives when the tween starts. `T` is a number, a vector or a colour.
    template <class T, class Getter, class Setter>
    Tween To(Getter get, Setter set, T to, float duration) const {
        return Custom(duration, [get, set, to] {
            return [set, from = T(get()), to](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    template <class T, class Setter>
    Tween FromTo(T from, T to, float duration, Setter set) const {
        return To([from] { return from; }, set, to, duration);
    }

    /// A property of an object or component: `Property(image, &Image::Tint, &Image::SetTint, red, 0.2f)`.
    template <class Target, class Getter, class Setter>
    Tween Property(Target& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, Target&>> to,
                   float duration) const {
        return To([&target, get] { return std::invoke(get, target); },
                  [&target, set](const auto& value) { std::invoke(set, target, value); }, to, duration)
            .SetTarget(target);
    }

    /// `begin` runs when the tween starts and returns what applies the eased progress.
    Tween Custom(float duration, std::function<std::function<void(float)>()> begin) const;

    Tween Move(Object& target, Vec3 to, float duration) const;
    Tween LocalMove(Object& target, Vec3 to, float duration) const;
    /// Leaves the other two axes free. `axis` is 0, 1 or 2 for x, y or z.
    Tween MoveAxis(Object& target, int axis, float to, float duration) const;
    Tween LocalMoveAxis(Object& target, int axis, float to, float duration) const;
    Tween Scale(Object& target, Vec3 to, float duration) const;
    Tween Scale(Object& target, float to, float duration) const { return Scale(target, Vec3(to), duration); }
    /// The short way round.
    Tween Rotate(Object& target, Quat to, float duration) const;
    Tween LocalRotate(Object& target, Quat to, float duration) const;
    /// By Euler angles about its own axes; may be more than a full turn.
    Tween RotateBy(Object& target, Vec3 degrees, float duration) const;

    /// Swings out by `punch`, then to and fro `vibrato` times a second, dying down to where it began.
    /// `elasticity`, 0..1, is how far it swings to the other side.
    Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    Tween PunchPosition(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    Tween PunchRotation(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    /// Jumps about at random within `strength`, dying down to where it began.
    Tween ShakePosition(Object& target, Vec3 strength, float duration, int vibrato = 10) const;
    Tween ShakeRotation(Object& target, Vec3 strength, float duration, int vibrato = 10) const;

    Tween Sequence() const;
    /// On game time unless `SetUnscaled`.
    Tween DelayedCall(float seconds, Tween::Callback callback) const;

    /// Kills the tweens whose id is the owner.
    void Kill() const { Kill(_owner); }
    static void Kill(const Tracked& id);
    /// Kills the tweens that animate `target`, whoever owns them.
    static void KillOn(const Tracked& target);
    /// Whether a tween with the owner as its id is active.
    bool IsTweening() const;

private:
    const Tracked& _owner;
};

}  // namespace Engine

/*
 * Animates a flag and the scale of its own object between a raised and a lowered pose. MoveUp and
 * MoveDown switch _isUp at once, before the motion ends, so a repeated call in the same direction
 * does nothing. Both share _sequence and stop it first, so two motions never write the same
 * transforms together.
 */
#include "world/checkpoints/FlagAnimations.h"

#include <algorithm>

#include "common/math/EasingFunctionsSingle.h"
#include "world/checkpoints/TimedSequence.h"

namespace CodeBase {

void FlagAnimations::MoveUp(bool now) {
    // An ignored call leaves _isUp as it was and is not remembered; it has to be made again once
    // the object is active.
    if (!Self().IsActive() || _isUp) return;
    _isUp = true;
    _sequence.Stop();
    Object& flag = *_flagTransform;
    if (now) {
        flag.SetActive(true);
        flag.SetLocalPosition(Vec3(0));
        Self().SetLocalScale(_scale);
        return;
    }
    flag.SetActive(true);
    const Vec3 fromPosition = flag.LocalPosition() + Vec3(0, _yOffset, 0);
    const Vec3 fromScale = Self().LocalScale();
    _sequence = RunTimedSequence(*this, _time, [this, fromPosition, fromScale](float p) {
        // The flag's height is start * (1 - e): from y -2, e = 0.5 gives -1, e = 1.1 gives 0.2
        // above rest, and e = 1 ends at 0.
        const float e = EasingFunctionsSingle::EaseOutBack(p);
        // The flag overshoots upwards and settles; the pole's scale does not overshoot.
        _flagTransform->SetLocalPosition(fromPosition - fromPosition * e);
        Self().SetLocalScale(fromScale + (_scale - fromScale) * std::clamp(e, 0.0f, 1.0f));
    });
}

void FlagAnimations::MoveDown(bool now) {
    if (!Self().IsActive() || !_isUp) return;
    _isUp = false;
    _sequence.Stop();
    const Vec3 lowered(0, _yOffset, 0);
    const Vec3 flat(_scale.x, 0, _scale.z);
    if (now) {
        _flagTransform->SetLocalPosition(lowered);
        Self().SetLocalScale(flat);
        _flagTransform->SetActive(false);
        return;
    }
    // Held in _sequence so that a MoveUp during the lowering also cancels the hiding at its end;
    // otherwise the raised flag would be switched off.
    _sequence = HideAfterLowering();
}

Task<> FlagAnimations::HideAfterLowering() {
    // Starts from the current pose, so a raise cut off halfway sinks from where it stood without a
    // jump.
    const Vec3 fromPosition = _flagTransform->LocalPosition();
    const Vec3 fromScale = Self().LocalScale();
    const Vec3 lowered(0, _yOffset, 0);
    const Vec3 flat(_scale.x, 0, _scale.z);
    co_await RunTimedSequence(*this, _time, [this, fromPosition, fromScale, lowered, flat](float p) {
        _flagTransform->SetLocalPosition(fromPosition + (lowered - fromPosition) * p);
        Self().SetLocalScale(fromScale + (flat - fromScale) * p);
    });
    co_await Engine::NextFrame();
    _flagTransform->SetActive(false);
}

}  // namespace CodeBase

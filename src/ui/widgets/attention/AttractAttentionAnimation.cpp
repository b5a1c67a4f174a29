/*
 * Builds the tween sequences of two attention loops, a swelling sway and a hop, and the sequences
 * that settle them. The base class kills earlier tweens and hands in a new sequence, which the
 * methods here only fill. Both loops finish in the recorded pose, so the step back to their start
 * is not seen.
 */
#include "ui/widgets/attention/AttractAttentionAnimation.h"

namespace CodeBase {

using Engine::Ease;

void AttractAttentionAnimation::Describe(Fields<AttractAttentionAnimation>& fields) {
    fields.Include<AttractAttentionAnimationBase>()("_duration", &AttractAttentionAnimation::_duration)(
        "_swayAmount", &AttractAttentionAnimation::_swayAmount)(
        "_scaleAmount", &AttractAttentionAnimation::_scaleAmount)("_vibro", &AttractAttentionAnimation::_vibro);
}

void AttractAttentionAnimation::PlayImpl(Tween sequence) {
    Object& self = Self();
    // A killed loop can leave the object in mid-swing, and the punch swings about the rotation it
    // starts from, so scale and rotation are reset first.
    self.SetLocalScale(_initialScale);
    self.SetLocalRotation(_initialLocalRotation);
    const Engine::Tweener tweens = Tweens();
    // With `_duration` 1 the object swells for 0.5 s and shrinks for 0.5 s, while the sway,
    // inserted at 0, runs beside them until 0.8 s.
    sequence.Append(tweens.Scale(self, _initialScale * _scaleAmount, 0.5f * _duration).SetEase(Ease::OutCirc))
        .Append(tweens.Scale(self, _initialScale, 0.5f * _duration).SetEase(Ease::InOutSine))
        .Insert(0, tweens.PunchRotation(self, {0, 0, _swayAmount}, 0.8f * _duration, _vibro, 1))
        .SetLoops(Tween::Forever);
}

void AttractAttentionAnimation::StopImpl(Tween sequence) {
    Object& self = Self();
    const Engine::Tweener tweens = Tweens();
    sequence.Append(tweens.Scale(self, _initialScale, _duration).SetEase(Ease::OutCubic))
        .Join(tweens.LocalRotate(self, _initialLocalRotation, _duration).SetEase(Ease::OutCubic));
}

void AttractAttentionAnimationJumps::Describe(Fields<AttractAttentionAnimationJumps>& fields) {
    fields.Include<AttractAttentionAnimationBase>()("_scaleAmount", &AttractAttentionAnimationJumps::_scaleAmount)(
        "_jumpPower", &AttractAttentionAnimationJumps::_jumpPower)("_duration",
                                                                   &AttractAttentionAnimationJumps::_duration)(
        "_swayAmount", &AttractAttentionAnimationJumps::_swayAmount)("_vibro", &AttractAttentionAnimationJumps::_vibro)(
        "_interval", &AttractAttentionAnimationJumps::_interval);
}

void AttractAttentionAnimationJumps::PlayImpl(Tween sequence) {
    Object& self = Self();
    self.SetLocalScale(_initialScale);
    self.SetLocalRotation(_initialLocalRotation);
    const Engine::Tweener tweens = Tweens();
    // With `_duration` 1.5 and `_interval` 0.5 it rises for 0.5 s, falls for 1 s and rests for 0.5
    // s, so one loop lasts 2 s.
    const float rise = _duration / 3;
    const float fall = 2 * _duration / 3;
    const float y = _initialLocalPosition.y;
    // Heights are absolute, taken from the recorded y, so repeated hops do not drift: y 50 with a
    // power of 20 goes to 70 and back to 50.
    sequence.Append(tweens.LocalMoveAxis(self, 1, y + _jumpPower, rise).SetEase(Ease::OutQuad))
        .Join(tweens.Scale(self, _initialScale * _scaleAmount, rise).SetEase(Ease::OutQuad))
        .Append(tweens.LocalMoveAxis(self, 1, y, fall).SetEase(Ease::OutBounce))
        .Join(tweens.Scale(self, _initialScale, fall).SetEase(Ease::OutBounce))
        .Insert(0, tweens.PunchRotation(self, {0, 0, _swayAmount}, _duration / 2, _vibro, 1))
        .AppendInterval(_interval)
        .SetLoops(Tween::Forever);
}

void AttractAttentionAnimationJumps::StopImpl(Tween sequence) {
    Object& self = Self();
    const Engine::Tweener tweens = Tweens();
    // A hop cut short in the air keeps its height while the scale settles, then comes down as the
    // rotation returns.
    sequence.Append(tweens.Scale(self, _initialScale, _duration).SetEase(Ease::OutCubic))
        .Append(tweens.LocalRotate(self, _initialLocalRotation, _duration).SetEase(Ease::OutCubic))
        .Join(tweens.LocalMove(self, _initialLocalPosition, _duration).SetEase(Ease::OutCubic));
}

}  // namespace CodeBase

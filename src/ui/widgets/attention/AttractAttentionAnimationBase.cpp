#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

namespace CodeBase {

void AttractAttentionAnimationBase::Describe(Fields<AttractAttentionAnimationBase>& fields) {
    fields("_playOnEnable", &AttractAttentionAnimationBase::_playOnEnable)("_delay",
                                                                           &AttractAttentionAnimationBase::_delay)(
        "_boundToAdvancedButtonIntractability", &AttractAttentionAnimationBase::_boundToAdvancedButtonIntractability);
}

void AttractAttentionAnimationBase::WhenCreated() {
    _initialLocalPosition = Self().LocalPosition();
    _initialScale = Self().LocalScale();
    _initialLocalRotation = Self().LocalRotation();
}

void AttractAttentionAnimationBase::WhenEnabled() {
    if (_playOnEnable) Play();
}

void AttractAttentionAnimationBase::WhenDisabled() {}

void AttractAttentionAnimationBase::Play() {
    Tweens().Kill();
    if (_delay > 0) {
        Tweens().DelayedCall(_delay, [this] { StartLoop(); }).SetUnscaled();
    } else {
        StartLoop();
    }
}

void AttractAttentionAnimationBase::Stop() {
    Tweens().Kill();
    StopImpl(Tweens().Sequence());
}

void AttractAttentionAnimationBase::StartLoop() { PlayImpl(Tweens().Sequence()); }

}  // namespace CodeBase

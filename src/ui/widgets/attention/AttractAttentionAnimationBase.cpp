/*
 * Starts and stops a variant's loop on enable, on a change of the button's interactivity or on a
 * direct call. Disabling only unsubscribes from the button; it does not stop the loop.
 */
#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

#include "ui/buttons/AdvancedButton.h"

namespace CodeBase {

void AttractAttentionAnimationBase::Describe(Fields<AttractAttentionAnimationBase>& fields) {
    fields("_playOnEnable", &AttractAttentionAnimationBase::_playOnEnable)("_delay",
                                                                           &AttractAttentionAnimationBase::_delay)(
        "_boundToAdvancedButtonIntractability", &AttractAttentionAnimationBase::_boundToAdvancedButtonIntractability);
}

// The pose recorded here is what the variants return to, so a later move or rescale by other code
// is not picked up.
void AttractAttentionAnimationBase::WhenCreated() {
    _initialLocalPosition = Self().LocalPosition();
    _initialScale = Self().LocalScale();
    _initialLocalRotation = Self().LocalRotation();
    _advancedButton = Find<AdvancedButton>();
}

void AttractAttentionAnimationBase::WhenEnabled() {
    if (_boundToAdvancedButtonIntractability && _advancedButton) {
        // Added before the check below, so that a button that is not interactable now can still
        // start the loop later, even with `_playOnEnable` off.
        _advancedButton->OnIntractabilityChanged.Add(this, &AttractAttentionAnimationBase::OnIntractabilityChanged);
        if (!_advancedButton->interactable()) return;
    }
    if (_playOnEnable) Play();
}

void AttractAttentionAnimationBase::WhenDisabled() {
    if (_advancedButton) {
        _advancedButton->OnIntractabilityChanged.Remove(this, &AttractAttentionAnimationBase::OnIntractabilityChanged);
    }
}

void AttractAttentionAnimationBase::OnIntractabilityChanged(bool isInteractive) { isInteractive ? Play() : Stop(); }

void AttractAttentionAnimationBase::Play() {
    // Ends a pending delayed start too, so that quick repeated calls leave one loop.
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

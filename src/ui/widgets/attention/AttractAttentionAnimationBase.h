#pragma once

#include "common/Basics.h"

namespace CodeBase {

class AdvancedButton;

/// A looping pop that draws the eye to a button or an icon. A variant builds its loop and its way back into the
/// sequence it is handed; this runs the delay, the kill and the start-up rules. Every tween carries the component as
/// its id, so a new start or a stop ends whatever ran before without completing it.
class AttractAttentionAnimationBase : public Component {
public:
    static void Describe(Fields<AttractAttentionAnimationBase>& fields);

    void Play();
    void Stop();

protected:
    /// Fills the endless loop; called after the delay.
    virtual void PlayImpl(Tween sequence) = 0;
    /// Fills the way back to the recorded pose; called at once.
    virtual void StopImpl(Tween sequence) = 0;

    Vec3 _initialLocalPosition{0};
    Vec3 _initialScale{1};
    Quat _initialLocalRotation{1, 0, 0, 0};

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void StartLoop();
    void OnIntractabilityChanged(bool isInteractive);

    bool _playOnEnable = false;
    float _delay = 0;  ///< Seconds of real time before each start.
    /// Plays while the button on the same object is interactive, and stops when it is not.
    bool _boundToAdvancedButtonIntractability = false;
    Ref<AdvancedButton> _advancedButton;
};

}  // namespace CodeBase

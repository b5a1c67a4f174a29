#pragma once

#include "ui/widgets/attention/AttractAttentionAnimationBase.h"

namespace CodeBase {

/// Swells and sways on every beat, for an offer or a reward that waits to be taken. The menus start and stop it; it
/// keeps going while disabled until they do.
class AttractAttentionAnimation final : public AttractAttentionAnimationBase {
public:
    static void Describe(Fields<AttractAttentionAnimation>& fields);

private:
    void PlayImpl(Tween sequence) override;
    void StopImpl(Tween sequence) override;

    float _duration = 1;     ///< Seconds of one beat.
    float _swayAmount = 20;  ///< Degrees about z.
    float _scaleAmount = 1.15f;
    int _vibro = 7;  ///< Swings of the sway a second.
};

/// Hops up and lands with a bounce, then rests for `_interval`.
class AttractAttentionAnimationJumps final : public AttractAttentionAnimationBase {
public:
    static void Describe(Fields<AttractAttentionAnimationJumps>& fields);

private:
    void PlayImpl(Tween sequence) override;
    /// Scale first, then rotation and position together: twice `_duration` in all.
    void StopImpl(Tween sequence) override;

    Vec3 _scaleAmount{1};
    float _jumpPower = 20;  ///< Local units of height.
    float _duration = 1;
    float _swayAmount = 20;
    int _vibro = 7;
    float _interval = 0.5f;  ///< Seconds between hops.
};

}  // namespace CodeBase

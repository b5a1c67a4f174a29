#pragma once

#include "common/Basics.h"
#include "common/math/EasingFunction.h"
#include "world/platforms/IMovingPlatform.h"

namespace CodeBase {

/// 0 -> 1 -> 0 as `traversals` (time x traversals per second) runs over 0..2, and so on.
float PingPongPhase(float traversals);

/// Slides a platform back and forth along x, between two offsets from where it stood when enabled. The cycle's
/// time is never reset, so enabling it again continues the cycle around the new place.
class HorizontalPlatformMover final : public Component, public IMovingPlatform {
public:
    static void Describe(Fields<HorizontalPlatformMover>& fields) {
        fields("_minPosition", &HorizontalPlatformMover::_minPosition)(
            "_maxPosition", &HorizontalPlatformMover::_maxPosition)("_speed", &HorizontalPlatformMover::_speed)(
            "_easing", &HorizontalPlatformMover::_easing);
    }

    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }

private:
    void WhenEnabled() override;
    void EveryFrame() override;

    float _minPosition = 0;
    float _maxPosition = 0;
    float _speed = 1;  ///< Traversals from min to max a second; positive.
    EasingFunction::Ease _easing = EasingFunction::Ease::Linear;
    Vec3 _initialPosition{0};
    float _currentTime = 0;
};

/// Lifts a platform up and down along y, between two offsets from where it stood when enabled, starting at the
/// phase `_startingPosition01` gives.
class VerticalPlatformMover final : public Component, public IMovingPlatform {
public:
    static void Describe(Fields<VerticalPlatformMover>& fields) {
        fields("_minPosition", &VerticalPlatformMover::_minPosition)(
            "_maxPosition", &VerticalPlatformMover::_maxPosition)("_speed", &VerticalPlatformMover::_speed)(
            "_easing", &VerticalPlatformMover::_easing)("_startingPosition01",
                                                        &VerticalPlatformMover::_startingPosition01);
    }

    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }

private:
    void WhenEnabled() override;
    void EveryFrame() override;

    float _minPosition = 0;
    float _maxPosition = 0;
    float _speed = 1;  ///< Traversals from min to max a second; positive.
    EasingFunction::Ease _easing = EasingFunction::Ease::Linear;
    /// The starting phase is (max - min) x this, in traversals.
    float _startingPosition01 = 0;
    Vec3 _initialPosition{0};
    float _currentTime = 0;
};

}  // namespace CodeBase

#pragma once

#include "common/Basics.h"
#include "engine/canvas/CanvasRect.h"

namespace CodeBase {

class ISoundsService;
class IVibrationsService;

/// Scrolls the list of opponents through its mask three full turns, fast at first and slowing down, ticking with a
/// click and a buzz every fifth of a turn.
class SpinRectTransformAnimation final : public Component {
public:
    static void Describe(Fields<SpinRectTransformAnimation>& fields) {
        fields("_rect", &SpinRectTransformAnimation::_rect)("_duration", &SpinRectTransformAnimation::_duration);
    }

    void Construct(ISoundsService& sounds, IVibrationsService& vibrations);

    /// Not started: the caller puts it into its sequence.
    Tween StartSpin();

private:
    void Tick(float t);

    Ref<Engine::CanvasRect> _rect;
    float _duration = 3;  ///< Seconds.
    ISoundsService* _sounds = nullptr;
    IVibrationsService* _vibrations = nullptr;
    float _counter = 0;
    float _previous = 0;
};

}  // namespace CodeBase

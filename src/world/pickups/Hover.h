#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// Turns an object about its up axis and bobs it up and down, so that a collectable catches the eye.
class Hover final : public Component {
public:
    static void Describe(Fields<Hover>& fields) {
        fields("_degreesPerSecond", &Hover::_degreesPerSecond)("_height", &Hover::_height)("_period", &Hover::_period);
    }

private:
    void WhenStarted() override;
    void EveryFrame() override;

    float _degreesPerSecond = 90;
    float _height = 0.08f;  ///< World units above and below where it was placed.
    float _period = 1.6f;   ///< Seconds of game time for one bob.
    Vec3 _rest{0};
    Quat _restRotation{1, 0, 0, 0};
    float _time = 0;
};

}  // namespace CodeBase

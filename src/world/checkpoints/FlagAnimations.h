#pragma once

#include "common/Basics.h"

namespace CodeBase {

/// Raises a flag out of the ground with a spring, or lowers and hides it.
class FlagAnimations final : public Component {
public:
    static void Describe(Fields<FlagAnimations>& fields) {
        fields("_flagTransform", &FlagAnimations::_flagTransform)("_time", &FlagAnimations::_time)(
            "_yOffset", &FlagAnimations::_yOffset)("_scale", &FlagAnimations::_scale);
    }

    /// Ignored while the object is inactive or the flag is already up; with `now` it stands at once.
    void MoveUp(bool now);
    void MoveDown(bool now);
    bool IsUp() const { return _isUp; }

private:
    void WhenCreated() override { MoveDown(true); }

    Task<> HideAfterLowering();

    Ref<Object> _flagTransform;
    float _time = 0.2f;   ///< Seconds of game time.
    float _yOffset = -2;  ///< The flag's local y when lowered.
    Vec3 _scale{1};       ///< This object's local scale while raised; lowered, its y is 0.
    bool _isUp = true;    ///< So that the lowering on creation takes effect.
    Task<> _sequence;
};

}  // namespace CodeBase

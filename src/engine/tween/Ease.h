#pragma once

#include "engine/base/Enum.h"

namespace Engine {

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

inline constexpr float DefaultOvershoot = 1.70158f;

/// Exactly 0 at 0 and 1 at 1. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace Engine

#pragma once

#include "common/dynamics/SecondOrderDynamics.h"
#include "core/configs/Config.h"

namespace CodeBase {

/// How gum on the course slows the feet it sticks to, stretches between them and breaks. A stretch is the feet's
/// distance along x over the longest stride; a length is the strand's, from end to end, in world units.
class GumConfig final : public Config {
public:
    static void Describe(Engine::Fields<GumConfig>& fields) {
        fields("DestroyCooldown", &GumConfig::DestroyCooldown)("SpeedMultiplier", &GumConfig::SpeedMultiplier)(
            "BreakAnimDuration", &GumConfig::BreakAnimDuration)("BreakThreshold01", &GumConfig::BreakThreshold01)(
            "MiddlePointSODParams", &GumConfig::MiddlePointSODParams)("RestSize", &GumConfig::RestSize)(
            "SizeAtMinStretch", &GumConfig::SizeAtMinStretch)("SizeAtMaxStretch", &GumConfig::SizeAtMaxStretch)(
            "MinStretchLength", &GumConfig::MinStretchLength)("MaxStretchLength", &GumConfig::MaxStretchLength)(
            "Offset", &GumConfig::Offset);
    }
    void Validate(const Engine::JsonReader& source) const;

    float DestroyCooldown = 10;     ///< Seconds of game time from the first touch to the break; the countdown's start.
    Vec2 SpeedMultiplier{0.4f, 1};  ///< x at full stretch, y with the feet together.
    float BreakAnimDuration = 0.12f;  ///< Seconds.
    float BreakThreshold01 = 0.8f;    ///< A landing at this stretch or more tears the gum.
    SecondOrderDynamicsParams MiddlePointSODParams;
    float RestSize = 0.7f;  ///< The strand's size while nothing is stuck to it.
    float SizeAtMinStretch = 0.4f;
    float SizeAtMaxStretch = -0.9f;
    float MinStretchLength = 0.7f;  ///< Below it the strand counts as slack; also how far its ends reach past the feet.
    float MaxStretchLength = 5;
    float Offset = -0.1f;  ///< Moves each end along the line from the body to its foot; negative is toward the body.
};

}  // namespace CodeBase

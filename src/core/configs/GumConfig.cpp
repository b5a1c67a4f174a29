/*
 * Refuses gum records whose ranges run backwards or whose times, break threshold or frequency are
 * not positive.
 */
#include "core/configs/GumConfig.h"

namespace CodeBase {

void GumConfig::Validate(const Engine::JsonReader& source) const {
    source.Require(DestroyCooldown > 0, "DestroyCooldown", "must be above 0");
    source.Require(SpeedMultiplier.x > 0 && SpeedMultiplier.x <= SpeedMultiplier.y, "SpeedMultiplier",
                   "must run from the multiplier at full stretch, above 0, to the larger one with the feet together");
    source.Require(BreakAnimDuration > 0, "BreakAnimDuration", "must be above 0");
    source.Require(BreakThreshold01 > 0, "BreakThreshold01", "must be above 0");
    source.Require(MiddlePointSODParams.Frequency > 0, "MiddlePointSODParams", "needs a frequency above 0");
    // Equal sizes pass, and so do negative ones: the defaults compare -0.9 with 0.4.
    source.Require(SizeAtMaxStretch <= SizeAtMinStretch, "SizeAtMaxStretch",
                   "must not be above SizeAtMinStretch: the strand thins as it stretches");
    // Strictly below, so the span between the lengths is never 0; the defaults leave 5 - 0.7 =
    // 4.3.
    source.Require(MinStretchLength >= 0 && MinStretchLength < MaxStretchLength, "MinStretchLength",
                   "must not be negative and must be below MaxStretchLength");
}

}  // namespace CodeBase

/*
 * Turns progress in time into progress of the animated value, one formula per named ease.
 * `Evaluate` pins both ends and hands what lies between to `Eased`, which calls a formula directly
 * or builds the out and in-out forms by mirroring an in form. All of it depends on the arguments
 * alone, so there is no state and no order of calls to keep.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace Engine {

namespace {

constexpr float HalfPi = Pi / 2;
/// Seconds of a unit-long elastic ease per swing; the in-out form swings half as fast again.
constexpr float ElasticPeriod = 0.3f;
constexpr float InOutElasticPeriod = ElasticPeriod * 1.5f;

// Four parabolas of equal steepness that meet at 1. `Bounce` is `Width` squared, so the first
// reaches 1 at t = 1 / 2.75. The later ones are centred on their low points, at 0.75, 0.9375 and
// 0.984375, so each dip is a quarter as deep as the one before.
float OutBounce(float t) {
    constexpr float Bounce = 7.5625f;
    constexpr float Width = 2.75f;
    if (t < 1 / Width) return Bounce * t * t;
    if (t < 2 / Width) {
        t -= 1.5f / Width;
        return Bounce * t * t + 0.75f;
    }
    if (t < 2.5f / Width) {
        t -= 2.25f / Width;
        return Bounce * t * t + 0.9375f;
    }
    t -= 2.625f / Width;
    return Bounce * t * t + 0.984375f;
}

// A sine whose swing doubles with every tenth of `t`. The shift by a quarter period puts a crest
// of exactly 1 at t = 1.
float InElastic(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Pi / period);
}

float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * HalfPi); }
float InExpo(float t) { return std::exp2(10 * (t - 1)); }
// The clamp keeps a `t` just past 1 from taking the root of a negative number, which would give
// NaN.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float Out(float t, float (*in)(float)) { return 1 - in(1 - t); }

// Negative until t = overshoot / (overshoot + 1), about 0.63 for the default, and 1 at t = 1.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Eased(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(t, InQuart);
        case Ease::InOutQuart: return InOut(t, InQuart);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(t, InQuint);
        case Ease::InOutQuint: return InOut(t, InQuint);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(t, InExpo);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(t, InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InElastic: return InElastic(t, ElasticPeriod);
        case Ease::OutElastic: return 1 - InElastic(1 - t, ElasticPeriod);
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2 * t, InOutElasticPeriod) / 2
                            : 1 - InElastic(2 - 2 * t, InOutElasticPeriod) / 2;
        case Ease::InBack: return Back(t, overshoot);
        case Ease::OutBack: return 1 - Back(1 - t, overshoot);
        case Ease::InOutBack: {
            // Halving the value also halves the dip. With the default overshoot the plain form
            // dips to about -0.1, and the larger factor brings the halved one back to that depth.
            const float s = overshoot * 1.525f;
            return t < 0.5f ? Back(2 * t, s) / 2 : 1 - Back(2 - 2 * t, s) / 2;
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The formulas miss the ends by a rounding error or, for the exponential ones, by 2^-10.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return Eased(ease, t, overshoot);
}

}  // namespace Engine

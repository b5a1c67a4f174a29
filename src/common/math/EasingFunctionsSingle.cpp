/*
 * Maps a fraction t to an eased fraction without a start or an end. Most functions pass t straight
 * to the engine's tween eases, the back forms with their magnitude as well. The circular, elastic
 * and smooth-step forms are computed here, and the elastic ones derive period and phase from
 * magnitude through PhaseOf. No state is kept between calls.
 */
#include "common/math/EasingFunctionsSingle.h"

#include <cmath>

#include "engine/tween/Ease.h"

namespace CodeBase::EasingFunctionsSingle {

namespace {

using std::exp2;
using std::sin;
using std::sqrt;

constexpr float HalfPi = 1.5707964f;
constexpr float TwoPi = 6.2831855f;

float Shared(Engine::Ease ease, float t) { return Engine::Evaluate(ease, t); }

// Works out to a quarter of the period: 0.3 gives 0.075. With that shift the sine is -1 where its
// time term is 0.
float PhaseOf(float period) { return period / TwoPi * HalfPi; }

}  // namespace

// Unlike EasingFunction::Linear, this passes values outside 0..1 through unchanged.
float Linear(float t) { return t; }
float EaseInSine(float t) { return Shared(Engine::Ease::InSine, t); }
float EaseOutSine(float t) { return Shared(Engine::Ease::OutSine, t); }
float EaseInOutSine(float t) { return Shared(Engine::Ease::InOutSine, t); }
float EaseInQuad(float t) { return Shared(Engine::Ease::InQuad, t); }
float EaseOutQuad(float t) { return Shared(Engine::Ease::OutQuad, t); }
float EaseInOutQuad(float t) { return Shared(Engine::Ease::InOutQuad, t); }
float EaseInCubic(float t) { return Shared(Engine::Ease::InCubic, t); }
float EaseOutCubic(float t) { return Shared(Engine::Ease::OutCubic, t); }
float EaseInOutCubic(float t) { return Shared(Engine::Ease::InOutCubic, t); }
float EaseInQuart(float t) { return Shared(Engine::Ease::InQuart, t); }
float EaseOutQuart(float t) { return Shared(Engine::Ease::OutQuart, t); }
float EaseInOutQuart(float t) { return Shared(Engine::Ease::InOutQuart, t); }
float EaseInQuint(float t) { return Shared(Engine::Ease::InQuint, t); }
float EaseOutQuint(float t) { return Shared(Engine::Ease::OutQuint, t); }
float EaseInOutQuint(float t) { return Shared(Engine::Ease::InOutQuint, t); }
float EaseOutBounce(float t) { return Shared(Engine::Ease::OutBounce, t); }
float EaseInBounce(float t) { return Shared(Engine::Ease::InBounce, t); }
float EaseInOutBounce(float t) { return Shared(Engine::Ease::InOutBounce, t); }
float EaseInBack(float t, float magnitude) { return Engine::Evaluate(Engine::Ease::InBack, t, magnitude); }
float EaseOutBack(float t, float magnitude) { return Engine::Evaluate(Engine::Ease::OutBack, t, magnitude); }
float EaseInOutBack(float t, float magnitude) { return Engine::Evaluate(Engine::Ease::InOutBack, t, magnitude); }

float EaseInExpo(float t) { return Shared(Engine::Ease::InExpo, t); }
float EaseOutExpo(float t) { return Shared(Engine::Ease::OutExpo, t); }
float EaseInOutExpo(float t) { return Shared(Engine::Ease::InOutExpo, t); }

// The tweens' circular eases stay real outside 0..1 and their elastic ones have a fixed period, so these keep
// their own formulas.

float EaseInCirc(float t) { return -(sqrt(1 - t * t) - 1); }
float EaseOutCirc(float t) { return sqrt(1 - (t - 1) * (t - 1)); }

float EaseInOutCirc(float t) {
    const float u = t * 2;
    // Both halves reach 0.5 at u = 1, where the roots are 0. The result is real for t from -0.5 to
    // 1.5.
    if (u < 1) return -0.5f * (sqrt(1 - u * u) - 1);
    return 0.5f * (sqrt(1 - (u - 2) * (u - 2)) + 1);
}

float EaseInElastic(float t, float magnitude) {
    // Returns the ends exactly; with the default magnitude the formula would give about -1/2048 at
    // 0.
    if (t == 0 || t == 1) return t;
    // The default 0.7 gives a period of 0.3. A magnitude of 1 makes the period 0, and the division
    // below then ends in NaN.
    const float p = 1 - magnitude;
    const float s = PhaseOf(p);
    return -exp2(10 * (t - 1)) * sin((t - 1 - s) * TwoPi / p);
}

float EaseOutElastic(float t, float magnitude) {
    if (t == 0 || t == 1) return t;
    const float p = 1 - magnitude;
    const float s = PhaseOf(p);
    const float u = t * 2;
    return exp2(-10 * u) * sin((u - s) * TwoPi / p) + 1;
}

float EaseInOutElastic(float t, float magnitude) {
    if (t == 0 || t == 1) return t;
    const float p = 1 - magnitude;
    const float s = PhaseOf(p);
    // Runs from -1 to 1 with the middle at 0. There the sine is -1, so both branches give 0.5 and
    // join without a jump.
    const float w = 2 * t - 1;
    if (2 * t < 1) return -0.5f * exp2(10 * w) * sin((w - s) * TwoPi / p);
    return 0.5f * exp2(-10 * w) * sin((w - s) * TwoPi / p) + 1;
}

// The slope, 6t(1 - t), is 0 at both ends; t = 0.25 gives 0.0625 * 2.5 = 0.15625. Beyond 0..1 the
// cubic turns back, so t = 2 gives -4.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }
// Flatter at the ends, where the second derivative is 0 as well; t = 0.25 gives about 0.104.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace CodeBase::EasingFunctionsSingle

/*
 * Turns an ease number into a curve or into the slope of that curve. Evaluate and the two getters
 * look the number up through Find, which indexes Table, where a row pairs a value function with
 * its derivative; the same functions can also be called directly. One group of value functions
 * takes its shape from the engine's tween eases through Shared, and the rest carry their own
 * formulas. Nothing is kept between calls, so a result depends on the arguments alone.
 */
#include "common/math/EasingFunction.h"

#include <array>
#include <cmath>

#include "engine/tween/Ease.h"

namespace CodeBase::EasingFunction {

namespace {

using std::cos;
using std::exp2;
using std::pow;
using std::sin;
using std::sqrt;

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
// Overshoot, InOutOvershoot and Bounce feed the derivative functions below. The curves of those
// eases come from the engine, so a change here alters the slopes and leaves the curves as they
// are.
constexpr float Overshoot = 1.70158f;
// Overshoot times 1.525.
constexpr float InOutOvershoot = 2.5949094f;
constexpr float ElasticPeriod = 0.3f;
// A quarter of ElasticPeriod, which puts the sine at -1 where the exponential factor is 1: (0 -
// 0.075) / 0.3 is minus a quarter of a turn.
constexpr float ElasticPhase = 0.075f;
constexpr float Bounce = 7.5625f;
// Differentiating 2^(10v) brings down a factor of 10 ln 2.
constexpr float TenLn2 = 10 * NATURAL_LOG_OF_2;
// Half of TenLn2, for slopes such as EaseOutExpoD's that carry the other factor of 2 in the
// exponent, as 2^(1 - 10v).
constexpr float FiveLn2 = 5 * NATURAL_LOG_OF_2;

/// The eases that the tweens share are the same curves.
float Shared(Engine::Ease ease, float start, float end, float value) {
    // The interpolation is not clamped, so an ease that leaves 0..1 carries the result past start
    // or end. With start 10, end 30 and an eased fraction of 0.25 the result is 15; end may be
    // below start.
    return start + (end - start) * Engine::Evaluate(ease, value);
}

// NaN fails both comparisons and comes back as NaN.
float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

}  // namespace

// These wrappers exist so that each engine ease has a plain function with the signature Raw, which
// Table can point to.
float EaseInQuad(float s, float e, float v) { return Shared(Engine::Ease::InQuad, s, e, v); }
float EaseOutQuad(float s, float e, float v) { return Shared(Engine::Ease::OutQuad, s, e, v); }
float EaseInOutQuad(float s, float e, float v) { return Shared(Engine::Ease::InOutQuad, s, e, v); }
float EaseInCubic(float s, float e, float v) { return Shared(Engine::Ease::InCubic, s, e, v); }
float EaseOutCubic(float s, float e, float v) { return Shared(Engine::Ease::OutCubic, s, e, v); }
float EaseInOutCubic(float s, float e, float v) { return Shared(Engine::Ease::InOutCubic, s, e, v); }
float EaseInQuart(float s, float e, float v) { return Shared(Engine::Ease::InQuart, s, e, v); }
float EaseOutQuart(float s, float e, float v) { return Shared(Engine::Ease::OutQuart, s, e, v); }
float EaseInOutQuart(float s, float e, float v) { return Shared(Engine::Ease::InOutQuart, s, e, v); }
float EaseInQuint(float s, float e, float v) { return Shared(Engine::Ease::InQuint, s, e, v); }
float EaseOutQuint(float s, float e, float v) { return Shared(Engine::Ease::OutQuint, s, e, v); }
float EaseInOutQuint(float s, float e, float v) { return Shared(Engine::Ease::InOutQuint, s, e, v); }
float EaseInSine(float s, float e, float v) { return Shared(Engine::Ease::InSine, s, e, v); }
float EaseOutSine(float s, float e, float v) { return Shared(Engine::Ease::OutSine, s, e, v); }
float EaseInOutSine(float s, float e, float v) { return Shared(Engine::Ease::InOutSine, s, e, v); }
float EaseInBounce(float s, float e, float v) { return Shared(Engine::Ease::InBounce, s, e, v); }
float EaseOutBounce(float s, float e, float v) { return Shared(Engine::Ease::OutBounce, s, e, v); }
float EaseInOutBounce(float s, float e, float v) { return Shared(Engine::Ease::InOutBounce, s, e, v); }
float EaseInBack(float s, float e, float v) { return Shared(Engine::Ease::InBack, s, e, v); }
float EaseOutBack(float s, float e, float v) { return Shared(Engine::Ease::OutBack, s, e, v); }
float EaseInOutBack(float s, float e, float v) { return Shared(Engine::Ease::InOutBack, s, e, v); }

// These keep their own formulas: the exponential ones do not meet their ends exactly, the circular ones
// extrapolate into NaN, and the in-out elastic swings faster than the tweens' one.

float EaseInExpo(float s, float e, float v) { return (e - s) * exp2(10 * (v - 1)) + s; }
float EaseOutExpo(float s, float e, float v) { return (e - s) * (1 - exp2(-10 * v)) + s; }

float EaseInOutExpo(float s, float e, float v) {
    const float a = e - s;
    const float u = v * 2;
    // The two halves meet at u = 1, where both give half of the way: 0.5 * 2^0 here and 0.5 * (2 -
    // 2^0) below.
    if (u < 1) return a * 0.5f * exp2(10 * (u - 1)) + s;
    return a * 0.5f * (2 - exp2(-10 * (u - 1))) + s;
}

float EaseInCirc(float s, float e, float v) { return -(e - s) * (sqrt(1 - v * v) - 1) + s; }
float EaseOutCirc(float s, float e, float v) { return (e - s) * sqrt(1 - (v - 1) * (v - 1)) + s; }

float EaseInOutCirc(float s, float e, float v) {
    const float a = e - s;
    const float u = v * 2;
    if (u < 1) return -a * 0.5f * (sqrt(1 - u * u) - 1) + s;
    // Shifts the second half to -1..0, so the root grows from 0 to 1 and the result runs from the
    // midpoint to e.
    const float w = u - 2;
    return a * 0.5f * (sqrt(1 - w * w) + 1) + s;
}

float Linear(float s, float e, float v) { return (e - s) * Clamp01(v) + s; }

float Spring(float s, float e, float v) {
    // The clamp is needed for pow below: past 1 the base 1 - t would be negative, and a fractional
    // power of it is NaN.
    const float t = Clamp01(v);
    // A sine whose frequency rises with t, faded out by the power of 1 - t, is added to t, and the
    // last factor pushes the sum ahead. At t = 0.5 this gives about (0.157 + 0.5) * 1.6 = 1.05,
    // already past the end; at t = 1 the fade is 0 and the result is exactly 1.
    const float shaped = (sin(t * Pi * (0.2f + 2.5f * t * t * t)) * pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return s + (e - s) * shaped;
}

float EaseInElastic(float s, float e, float v) {
    const float a = e - s;
    // Without this test the curve would begin slightly off s: the factor 2^-10 times a sine of 0.5
    // leaves an error of a / 2048. The comparison is exact, so a value merely close to 0 takes the
    // formula.
    if (v == 0) return s;
    if (v == 1) return a + s;
    return -(a * exp2(10 * (v - 1)) * sin((v - 1 - ElasticPhase) * TwoPi / ElasticPeriod)) + s;
}

float EaseOutElastic(float s, float e, float v) {
    const float a = e - s;
    if (v == 0) return s;
    // The decaying swing has not died out at 1; it would still add about a / 2048.
    if (v == 1) return a + s;
    return a * exp2(-10 * v) * sin((v - ElasticPhase) * TwoPi / ElasticPeriod) + a + s;
}

float EaseInOutElastic(float s, float e, float v) {
    const float a = e - s;
    if (v == 0) return s;
    const float u = v * 2;
    if (u == 2) return a + s;
    const float w = u - 1;
    // Both halves share this swing, measured from the middle. At value 0.5, w is 0 and swing is
    // -1, so either branch gives s + a / 2 and the curve has no jump there.
    const float swing = sin((w - ElasticPhase) * TwoPi / ElasticPeriod);
    if (u < 1) return -0.5f * (a * exp2(10 * w) * swing) + s;
    return a * exp2(-10 * w) * swing * 0.5f + a + s;
}

// A straight line has one slope, so the third parameter is there just to match Raw.
float LinearD(float s, float e, float) { return e - s; }
float EaseInQuadD(float s, float e, float v) { return 2 * (e - s) * v; }
// The product rule on -(e - s) * v * (v - 2); the terms add up to 2 * (e - s) * (1 - v), which is
// 0 at value 1.
float EaseOutQuadD(float s, float e, float v) { return -(e - s) * v - (e - s) * (v - 2); }

float EaseInOutQuadD(float s, float e, float v) {
    const float u = v * 2;
    return u < 1 ? (e - s) * u : (e - s) * (1 - (u - 1));
}

float EaseInCubicD(float s, float e, float v) { return 3 * (e - s) * v * v; }
float EaseOutCubicD(float s, float e, float v) { return 3 * (e - s) * (v - 1) * (v - 1); }

float EaseInOutCubicD(float s, float e, float v) {
    const float u = v * 2;
    // One formula serves both halves because w enters it as an even power, so the negative w of
    // the second half does not flip the sign.
    const float w = u < 1 ? u : u - 2;
    return 1.5f * (e - s) * w * w;
}

float EaseInQuartD(float s, float e, float v) { return 4 * (e - s) * v * v * v; }
float EaseOutQuartD(float s, float e, float v) { return -4 * (e - s) * (v - 1) * (v - 1) * (v - 1); }

float EaseInOutQuartD(float s, float e, float v) {
    const float u = v * 2;
    if (u < 1) return 2 * (e - s) * u * u * u;
    const float w = u - 2;
    // Here w is negative and its cube too, so the leading minus keeps the slope in the direction
    // of e - s.
    return -2 * (e - s) * w * w * w;
}

float EaseInQuintD(float s, float e, float v) { return 5 * (e - s) * v * v * v * v; }

float EaseOutQuintD(float s, float e, float v) {
    const float w = v - 1;
    return 5 * (e - s) * w * w * w * w;
}

float EaseInOutQuintD(float s, float e, float v) {
    const float u = v * 2;
    const float w = u < 1 ? u : u - 2;
    return 2.5f * (e - s) * w * w * w * w;
}

float EaseInSineD(float s, float e, float v) { return 0.5f * (e - s) * Pi * sin(v * HalfPi); }
float EaseOutSineD(float s, float e, float v) { return HalfPi * (e - s) * cos(v * HalfPi); }
float EaseInOutSineD(float s, float e, float v) { return 0.5f * (e - s) * Pi * cos(Pi * v); }
float EaseInExpoD(float s, float e, float v) { return TenLn2 * (e - s) * exp2(10 * (v - 1)); }
float EaseOutExpoD(float s, float e, float v) { return FiveLn2 * (e - s) * exp2(1 - 10 * v); }

float EaseInOutExpoD(float s, float e, float v) {
    const float u = v * 2;
    if (u < 1) return FiveLn2 * (e - s) * exp2(10 * (u - 1));
    return FiveLn2 * (e - s) / exp2(10 * (u - 1));
}

// At value 1 the root is 0 and the division gives an infinite slope, or NaN when s equals e.
// EaseOutCircD does the same at value 0.
float EaseInCircD(float s, float e, float v) { return (e - s) * v / sqrt(1 - v * v); }
float EaseOutCircD(float s, float e, float v) { return -(e - s) * (v - 1) / sqrt(1 - (v - 1) * (v - 1)); }

float EaseInOutCircD(float s, float e, float v) {
    const float u = v * 2;
    if (u < 1) return (e - s) * u / (2 * sqrt(1 - u * u));
    const float w = u - 2;
    return -(e - s) * w / (2 * sqrt(1 - w * w));
}

// Each arc of the bounce is a parabola Bounce * (v - c)^2 plus a constant, so its slope needs just
// the arc's centre c. At v = 0.5 the second arc applies, and 2 * 7.5625 * (0.5 - 0.54545456) is
// about -0.69 a: the curve is falling there. The slope jumps where one arc hands over to the next.
float EaseOutBounceD(float s, float e, float v) {
    const float a = e - s;
    // Stays in force for the last arc, from 0.90909091 upwards, values above 1 included.
    float c = 0.95454544f;
    if (v < 0.36363637f) {
        c = 0;
    } else if (v < 0.72727275f) {
        c = 0.54545456f;
    } else if (v < 0.90909091f) {
        c = 0.8181818f;
    }
    return 2 * Bounce * a * (v - c);
}

// The in form is the out form mirrored in both value and result; the two sign changes cancel, so
// no minus appears.
float EaseInBounceD(float s, float e, float v) { return EaseOutBounceD(0, e - s, 1 - v); }

float EaseInOutBounceD(float s, float e, float v) {
    if (v < 0.5f) return 0.5f * EaseOutBounceD(0, e - s, 1 - 2 * v);
    return 0.5f * EaseOutBounceD(0, e - s, 2 * v - 1);
}

float EaseInBackD(float s, float e, float v) {
    const float a = e - s;
    // Negative against a until v is about 0.42, which is the stretch where the ease pulls back
    // behind its start.
    return 3 * (Overshoot + 1) * a * v * v - 2 * Overshoot * a * v;
}

float EaseOutBackD(float s, float e, float v) {
    const float w = v - 1;
    // The product rule on w^2 * ((Overshoot + 1) * w + Overshoot), left unexpanded. At v = 0 it
    // gives 2.70158 + 2 = 4.70158 times (e - s); at v = 1 it is 0.
    return (e - s) * ((Overshoot + 1) * w * w + 2 * w * ((Overshoot + 1) * w + Overshoot));
}

float EaseInOutBackD(float s, float e, float v) {
    const float a = e - s;
    const float u = v * 2;
    constexpr float k = InOutOvershoot + 1;
    if (u < 1) return 0.5f * a * k * u * u + a * u * (k * u - InOutOvershoot);
    const float w = u - 2;
    return 0.5f * a * (k * w * w + 2 * w * (k * w + InOutOvershoot));
}

float EaseInElasticD(float s, float e, float v) {
    const float a = e - s;
    const float q = TwoPi * (v - 1 - ElasticPhase) / ElasticPeriod;
    return -TwoPi * a * cos(q) / ElasticPeriod - FiveLn2 * a * sin(q) * exp2(10 * (v - 1) + 1);
}

float EaseOutElasticD(float s, float e, float v) {
    const float a = e - s;
    const float q = TwoPi * (v - ElasticPhase) / ElasticPeriod;
    // The product rule on the decay and the sine. The 1 in the exponents doubles both terms, which
    // is why Pi and FiveLn2 stand where 2 Pi and 10 ln 2 would be expected.
    return Pi * a * exp2(1 - 10 * v) * cos(q) / ElasticPeriod - FiveLn2 * a * exp2(1 - 10 * v) * sin(q);
}

float EaseInOutElasticD(float s, float e, float v) {
    const float a = e - s;
    const float w = v - 1;
    const float q = TwoPi * (w - ElasticPhase) / ElasticPeriod;
    if (v < 1) {
        return -FiveLn2 * a * exp2(10 * w) * sin(TwoPi * (w - 2) / ElasticPeriod) -
               Pi * a * exp2(10 * w) * cos(q) / ElasticPeriod;
    }
    return Pi * a * cos(q) / (exp2(10 * w) * ElasticPeriod) - FiveLn2 * a * sin(q) / exp2(10 * w);
}

float SpringD(float s, float e, float v) {
    const float a = e - s;
    // As in Spring, the clamp keeps 1 - t from going negative under the fractional powers.
    const float t = Clamp01(v);
    const float g = 2.5f * t * t * t + 0.2f;
    const float h = Pi * t * g;
    // The angle h is Pi * t * g, and the slope of g is 7.5 t^2, so the slope of h is Pi * g + 7.5
    // Pi * t^3.
    constexpr float SevenAndAHalfPi = 23.561945f;
    return a * (6 * (1 - t) / 5 + 1) *
               (-2.2f * pow(1 - t, 1.2f) * sin(h) + pow(1 - t, 2.2f) * (Pi * g + SevenAndAHalfPi * t * t * t) * cos(h) +
                1) -
           6 * a * (pow(1 - t, 2.2f) * sin(h) + t / 5);
}

namespace {

using Raw = float (*)(float, float, float);

// A curve and its slope, as plain function pointers so that Table can be constexpr. Both must be
// set, since the callers test the row and not the pointers.
struct Pair {
    Raw Value;
    Raw Derivative;
};

/// In the order of the ids.
constexpr std::array<Pair, 32> Table{{
    {EaseInQuad, EaseInQuadD},
    {EaseOutQuad, EaseOutQuadD},
    {EaseInOutQuad, EaseInOutQuadD},
    {EaseInCubic, EaseInCubicD},
    {EaseOutCubic, EaseOutCubicD},
    {EaseInOutCubic, EaseInOutCubicD},
    {EaseInQuart, EaseInQuartD},
    {EaseOutQuart, EaseOutQuartD},
    {EaseInOutQuart, EaseInOutQuartD},
    {EaseInQuint, EaseInQuintD},
    {EaseOutQuint, EaseOutQuintD},
    {EaseInOutQuint, EaseInOutQuintD},
    {EaseInSine, EaseInSineD},
    {EaseOutSine, EaseOutSineD},
    {EaseInOutSine, EaseInOutSineD},
    {EaseInExpo, EaseInExpoD},
    {EaseOutExpo, EaseOutExpoD},
    {EaseInOutExpo, EaseInOutExpoD},
    {EaseInCirc, EaseInCircD},
    {EaseOutCirc, EaseOutCircD},
    {EaseInOutCirc, EaseInOutCircD},
    {Linear, LinearD},
    {Spring, SpringD},
    {EaseInBounce, EaseInBounceD},
    {EaseOutBounce, EaseOutBounceD},
    {EaseInOutBounce, EaseInOutBounceD},
    {EaseInBack, EaseInBackD},
    {EaseOutBack, EaseOutBackD},
    {EaseInOutBack, EaseInOutBackD},
    {EaseInElastic, EaseInElasticD},
    {EaseOutElastic, EaseOutElasticD},
    {EaseInOutElastic, EaseInOutElasticD},
}};

// Maps an ease to its row, or to null when the number is negative or past the table. The number is
// the index: Spring is 22 and takes row 22, while 32 yields null. A new ease therefore needs its
// row at the same position and a larger array size; a row left out at the end would hold null
// pointers and still be found. The pointer refers to static data and never expires.
const Pair* Find(EasingFunction::Ease ease) {
    const int id = static_cast<int>(ease);
    return id >= 0 && id < static_cast<int>(Table.size()) ? &Table[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

float Evaluate(EasingFunction::Ease easingFunction, float start, float end, float value) {
    const Pair* pair = Find(easingFunction);
    return pair ? pair->Value(start, end, value) : 0;
}

Function GetEasingFunction(EasingFunction::Ease easingFunction) {
    const Pair* pair = Find(easingFunction);
    // Calling an empty std::function throws std::bad_function_call, so a caller with an unchecked
    // number must test the result first.
    return pair ? Function(pair->Value) : Function();
}

Function GetEasingFunctionDerivative(EasingFunction::Ease easingFunction) {
    const Pair* pair = Find(easingFunction);
    // The returned function takes the same three arguments as the ease, but start and end matter
    // just through their difference.
    return pair ? Function(pair->Derivative) : Function();
}

}  // namespace CodeBase::EasingFunction

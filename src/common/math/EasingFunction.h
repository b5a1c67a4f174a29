/*
 * Declares a family of easing curves that can be picked by number or called by name. A number read
 * from data goes to Evaluate for a single result, or to GetEasingFunction and
 * GetEasingFunctionDerivative for a callable that can be kept and used repeatedly. The numbers
 * double as row positions in the source file's table, so they must stay gapless from 0. The
 * functions ending in D give slopes and take the same arguments as their eases. Sequence is plain
 * data beside them, described field by field to the engine.
 */
#pragma once

#include <functional>
#include <vector>

#include "common/Basics.h"

/// Eases from `start` to `end` as `value` goes from 0 to 1, each with a derivative form. Only `Linear` and `Spring`
/// clamp `value`; the others extrapolate.
namespace CodeBase::EasingFunction {

/// Stored in records by number, so the numbers never change.
ENGINE_ENUM(Ease, EaseInQuad = 0, EaseOutQuad = 1, EaseInOutQuad = 2, EaseInCubic = 3, EaseOutCubic = 4,
            EaseInOutCubic = 5, EaseInQuart = 6, EaseOutQuart = 7, EaseInOutQuart = 8, EaseInQuint = 9,
            EaseOutQuint = 10, EaseInOutQuint = 11, EaseInSine = 12, EaseOutSine = 13, EaseInOutSine = 14,
            EaseInExpo = 15, EaseOutExpo = 16, EaseInOutExpo = 17, EaseInCirc = 18, EaseOutCirc = 19,
            EaseInOutCirc = 20, Linear = 21, Spring = 22, EaseInBounce = 23, EaseOutBounce = 24, EaseInOutBounce = 25,
            EaseInBack = 26, EaseOutBack = 27, EaseInOutBack = 28, EaseInElastic = 29, EaseOutElastic = 30,
            EaseInOutElastic = 31);

using Function = std::function<float(float start, float end, float value)>;

// Natural logarithm of 2, needed because the exponential and elastic eases are powers of two and
// their slopes contain this factor.
inline constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

/// A chain of eases; kept for the records that carry one.
struct Sequence {
    // One link of the chain. A new one starts as EaseInQuad with angle and time at 0.
    struct Iteration {
        // The quoted names are separate from the C++ members, so renaming a member does not change
        // the text given to the engine.
        static void Describe(Engine::Fields<Iteration>& fields) {
            fields("ease", &Iteration::ease)("angle", &Iteration::angle)("time", &Iteration::time);
        }

        Ease ease = Ease::EaseInQuad;
        float angle = 0;
        float time = 0;
    };

    static void Describe(Engine::Fields<Sequence>& fields) { fields("iterations", &Sequence::iterations); }

    // Holds the links in order, repeats allowed; empty by default.
    std::vector<Iteration> iterations;
};

/// 0 for a number outside the eases.
float Evaluate(Ease easingFunction, float start, float end, float value);
/// Empty for a number outside the eases.
Function GetEasingFunction(Ease easingFunction);
/// In units of (end - start) per unit of value. Not all are the exact derivatives of their eases.
Function GetEasingFunctionDerivative(Ease easingFunction);

// The value forms share the signature of Function. start may be above end, in which case the curve
// runs downwards. For example, EaseInQuad from 10 to 30 at 0.5 has covered a quarter of the way
// and gives 15.
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
// From 0 to 1024, EaseInExpo at 0 gives 1, EaseOutExpo at 1 gives 1023, and EaseInOutExpo runs
// from 0.5 to 1023.5. A caller that needs the exact ends has to set them itself.
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
// Real results need a value in -1..1 for EaseInCirc, 0..2 for EaseOutCirc and -0.5..1.5 for
// EaseInOutCirc.
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
// A value of 1.5 gives end and -1 gives start.
float Linear(float start, float end, float value);
// Clamping limits the input, not the result: the curve passes end on the way and comes back to it
// at 1.
float Spring(float start, float end, float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
// The elastic forms return start and end exactly at 0 and 1 through special cases, and swing
// beyond the range in between.
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);

float EaseInQuadD(float start, float end, float value);
float EaseOutQuadD(float start, float end, float value);
float EaseInOutQuadD(float start, float end, float value);
float EaseInCubicD(float start, float end, float value);
float EaseOutCubicD(float start, float end, float value);
float EaseInOutCubicD(float start, float end, float value);
float EaseInQuartD(float start, float end, float value);
float EaseOutQuartD(float start, float end, float value);
float EaseInOutQuartD(float start, float end, float value);
float EaseInQuintD(float start, float end, float value);
float EaseOutQuintD(float start, float end, float value);
float EaseInOutQuintD(float start, float end, float value);
float EaseInSineD(float start, float end, float value);
float EaseOutSineD(float start, float end, float value);
float EaseInOutSineD(float start, float end, float value);
float EaseInExpoD(float start, float end, float value);
float EaseOutExpoD(float start, float end, float value);
float EaseInOutExpoD(float start, float end, float value);
// The circular slopes become infinite where the curve stands upright: at 1 for the in form, at 0
// for the out form and at 0.5 for the in-out form.
float EaseInCircD(float start, float end, float value);
float EaseOutCircD(float start, float end, float value);
float EaseInOutCircD(float start, float end, float value);
float LinearD(float start, float end, float value);
float SpringD(float start, float end, float value);
float EaseInBounceD(float start, float end, float value);
float EaseOutBounceD(float start, float end, float value);
float EaseInOutBounceD(float start, float end, float value);
float EaseInBackD(float start, float end, float value);
float EaseOutBackD(float start, float end, float value);
float EaseInOutBackD(float start, float end, float value);
float EaseInElasticD(float start, float end, float value);
float EaseOutElasticD(float start, float end, float value);
float EaseInOutElasticD(float start, float end, float value);

}  // namespace CodeBase::EasingFunction

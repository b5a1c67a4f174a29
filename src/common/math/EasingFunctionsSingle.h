#pragma once

/// Eases of one argument, 0 to 1 onto 0 to 1, with tunable overshoot and elasticity. `t` is not clamped.
namespace CodeBase::EasingFunctionsSingle {

float Linear(float t);
float EaseInSine(float t);
float EaseOutSine(float t);
float EaseInOutSine(float t);
float EaseInQuad(float t);
float EaseOutQuad(float t);
float EaseInOutQuad(float t);
float EaseInCubic(float t);
float EaseOutCubic(float t);
float EaseInOutCubic(float t);
float EaseInQuart(float t);
float EaseOutQuart(float t);
float EaseInOutQuart(float t);
float EaseInQuint(float t);
float EaseOutQuint(float t);
float EaseInOutQuint(float t);
/// Exact at their ends.
float EaseInExpo(float t);
float EaseOutExpo(float t);
float EaseInOutExpo(float t);
float EaseInCirc(float t);
float EaseOutCirc(float t);
float EaseInOutCirc(float t);
float EaseInBack(float t, float magnitude = 1.70158f);
float EaseOutBack(float t, float magnitude = 1.70158f);
float EaseInOutBack(float t, float magnitude = 1.70158f);
/// `magnitude` is 1 less the period of a swing.
float EaseInElastic(float t, float magnitude = 0.7f);
float EaseOutElastic(float t, float magnitude = 0.7f);
float EaseInOutElastic(float t, float magnitude = 0.65f);
float EaseOutBounce(float t);
float EaseInBounce(float t);
float EaseInOutBounce(float t);
float SmoothStep(float t);
float SmootherStep(float t);

}  // namespace CodeBase::EasingFunctionsSingle

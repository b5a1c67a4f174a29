/*
 * Pins the easing curves to known values, through three doors: evaluation by stored number,
 * functions looked up by ease, and the single-argument versions that run from 0 to 1. The numeric
 * ids are spelled out because stored data refers to them, so reordering the enum makes the first
 * test fail. Later tests sweep ids 0 to 31 for their end points, then compare derivatives with a
 * finite difference or with fixed values.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/math/EasingFunction.h"
#include "common/math/EasingFunctionsSingle.h"

namespace {

using namespace CodeBase;
using EasingFunction::Ease;
namespace S = CodeBase::EasingFunctionsSingle;

// Each row gives id, start, end, position and result. Id 0 squares its position without clamping,
// so 2 + 2 * 1.5 * 1.5 is 6.5, while id 21 is linear and stops at 4. Ids outside the table, here
// 32 and -1, give 0 and not the start value.
TEST(EasingFunction, EvaluateFollowsTheStoredIds) {
    struct Case {
        int Id;
        float Start;
        float End;
        float Value;
        float Expected;
    };
    const float root2 = std::sqrt(2.0f);
    for (const Case& c : {
             Case{0, 2, 4, 1.5f, 6.5f},  // not clamped
             {1, 0, 1, 0.5f, 0.75f},
             {2, 0, 1, 0.25f, 0.125f},
             {5, 0, 2, 0.75f, 1.875f},
             {12, 0, 1, 0.5f, 1 - root2 / 2},
             {15, 0, 1, 0, 1.0f / 1024},  // the exponential ones miss their ends
             {16, 0, 1, 1, 1 - 1.0f / 1024},
             {18, 0, 1, 1, 1},
             {21, 2, 4, 1.5f, 4},  // clamped
             {21, 2, 4, -1, 2},
             {22, 0, 1, 1, 1},
             {24, 0, 1, 0.5f, 0.765625f},
             {26, 0, 1, 0.5f, -0.0876975f},
             {27, 0, 1, 0.5f, 1.0876975f},
             {29, 3, 7, 0, 3},
             {30, 3, 7, 1, 7},
             {30, 3, 7, 0, 3},
             {31, 3, 7, 0.5f, 5},
             {31, 3, 7, 1, 7},
             {32, 3, 7, 0.5f, 0},
             {-1, 3, 7, 0.5f, 0},
         }) {
        EXPECT_NEAR(EasingFunction::Evaluate(static_cast<Ease>(c.Id), c.Start, c.End, c.Value), c.Expected, 1e-5f)
            << "ease " << c.Id << " at " << c.Value;
    }
    // At 2 the root is taken of 1 - 4, which is negative, so the result is NaN.
    EXPECT_TRUE(std::isnan(EasingFunction::EaseInCirc(0, 1, 2)));  // extrapolates where the root is not real
}

TEST(EasingFunction, EveryEaseGoesFromStartToEnd) {
    for (int id = 0; id < 32; ++id) {
        const auto ease = static_cast<Ease>(id);
        const float from = EasingFunction::Evaluate(ease, 3, 7, 0);
        const float to = EasingFunction::Evaluate(ease, 3, 7, 1);
        // The exponential eases miss an end by up to 1/1024 of the range. Over the range of 4 from
        // 3 to 7 that is about 0.0039, just inside 0.005.
        const float tolerance = id == 15 || id == 16 || id == 17 ? 0.005f : 1e-5f;
        EXPECT_NEAR(from, 3, tolerance) << id;
        EXPECT_NEAR(to, 7, tolerance) << id;
        EXPECT_EQ(EasingFunction::GetEasingFunction(ease)(3, 7, 0.3f), EasingFunction::Evaluate(ease, 3, 7, 0.3f));
        EXPECT_TRUE(EasingFunction::GetEasingFunctionDerivative(ease)) << id;
    }
    // Unknown ids yield an empty function, so a caller has to test the result before calling it.
    EXPECT_FALSE(EasingFunction::GetEasingFunction(static_cast<Ease>(99)));
    EXPECT_FALSE(EasingFunction::GetEasingFunctionDerivative(static_cast<Ease>(-1)));
}

TEST(EasingFunction, DerivativesAreThoseOfTheirTable) {
    const auto derivative = [](Ease ease, float v) {
        return EasingFunction::GetEasingFunctionDerivative(ease)(0, 2, v);
    };
    // Exact ones agree with a finite difference of their ease.
    for (const Ease ease : {Ease::EaseInQuad, Ease::EaseInCubic, Ease::EaseOutCubic, Ease::EaseOutSine,
                            Ease::EaseInBack, Ease::EaseOutBack, Ease::EaseOutBounce, Ease::EaseInExpo}) {
        // A central difference over 0.002. A smaller step would lose more float digits in the
        // subtraction, hence also the loose tolerance of 0.02.
        const float h = 1e-3f;
        const float v = 0.3f;
        const float numeric =
            (EasingFunction::Evaluate(ease, 0, 2, v + h) - EasingFunction::Evaluate(ease, 0, 2, v - h)) / (2 * h);
        EXPECT_NEAR(derivative(ease, v), numeric, 0.02f) << static_cast<int>(ease);
    }
    // Those that are not exact keep their listed values.
    EXPECT_FLOAT_EQ(derivative(Ease::EaseInSine, 1), 3.1415927f);  // twice the true slope
    EXPECT_FLOAT_EQ(derivative(Ease::EaseOutQuad, 0.5f), 2);
    EXPECT_FLOAT_EQ(derivative(Ease::EaseInOutCubic, 0.25f), 1.5f * 2 * 0.25f);  // half the true slope
    EXPECT_FLOAT_EQ(derivative(Ease::EaseInOutQuad, 0.75f), 1);
    EXPECT_FLOAT_EQ(derivative(Ease::EaseOutExpo, 0), 2 * 5 * EasingFunction::NATURAL_LOG_OF_2 * 2);
    // The slope of a line is its range at any position, so even 7, far outside 0 to 1, gives 2.
    EXPECT_FLOAT_EQ(derivative(Ease::Linear, 7), 2);
    EXPECT_FLOAT_EQ(derivative(Ease::EaseInBounce, 1), 0);
}

TEST(EasingFunctionsSingle, EndsAndMiddles) {
    EXPECT_EQ(S::EaseOutExpo(1), 1);
    EXPECT_EQ(S::EaseInExpo(0), 0);
    EXPECT_EQ(S::EaseInOutExpo(1), 1);
    EXPECT_EQ(S::EaseOutBack(1, 1.70158f), 1);
    EXPECT_NEAR(S::EaseOutBack(0.5f, 1.70158f), 1.0877f, 1e-4f);
    // The second argument is the overshoot s in 1 + (s + 1)(t - 1)^3 + s(t - 1)^2. With s = 3 and
    // t = 0.5 that is 1 - 0.5 + 0.75 = 1.25.
    EXPECT_NEAR(S::EaseOutBack(0.5f, 3), 1.25f, 1e-5f);
    EXPECT_EQ(S::SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(S::SmootherStep(0.5f), 0.5f);
    EXPECT_EQ(S::EaseInOutQuad(0.25f), 0.125f);
    EXPECT_EQ(S::EaseInBounce(0), 0);
    EXPECT_NEAR(S::EaseOutBounce(0.5f), 0.765625f, 1e-6f);
    EXPECT_NEAR(S::EaseInOutCirc(0.5f), 0.5f, 1e-6f);
    EXPECT_GT(S::EaseInQuad(1.5f), 2);  // not clamped
    // Exact equality is wanted here: the elastic formula alone would only come near 0 and 1 at its
    // ends.
    for (const float t : {0.0f, 1.0f}) {
        EXPECT_EQ(S::EaseInElastic(t), t);
        EXPECT_EQ(S::EaseOutElastic(t), t);
        EXPECT_EQ(S::EaseInOutElastic(t), t);
    }
    // A swing of period 0.3 with the phase that starts it on the axis.
    EXPECT_NEAR(S::EaseInElastic(0.5f), -std::exp2(-5.0f) * std::sin((-0.5f - 0.075f) * 6.2831855f / 0.3f), 1e-6f);
}

}  // namespace

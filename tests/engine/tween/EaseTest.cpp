/*
 * Checks the easing curves as plain functions of t: exact ends for every curve, known values in
 * between, and the overshoot parameter.
 */
#include <gtest/gtest.h>

#include "engine/base/Enum.h"
#include "engine/tween/Ease.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(EaseTest, EveryEaseIsExactlyZeroAtZeroAndOneAtOne) {
    for (const Ease ease : AllValues<Ease>()) {
        // Exact, because an error at t = 1 would leave an animated value beside its target.
        EXPECT_EQ(Evaluate(ease, 0), 0) << NameOf(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << NameOf(ease);
    }
}

TEST(EaseTest, KnownPointsInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. OutBounce first touches 1 at 1 / 2.75, and InBounce
    // mirrors it, so it touches 0 at 1 - 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1 / 3.0f, 0.5f},   {Ease::OutBounce, 1 / 2.75f, 1},    {Ease::InBounce, 1 - 1 / 2.75f, 0},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::OutElastic, 0.15f, 1.3535534f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << NameOf(c.ease);
}

TEST(EaseTest, OvershootShapesOnlyTheBackEases) {
    // Without overshoot the curve is a plain cube: 0.5^3 = 0.125.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_EQ(Evaluate(Ease::OutQuad, 0.5f, 5), 0.75f);
}

}  // namespace
}  // namespace Testing

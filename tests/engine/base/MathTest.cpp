/*
 * Checks rotations, conversions to int, curves, gradients and the random generator against values
 * worked out by hand. Each test stands alone and shares no state with the others.
 */
#include <gmock/gmock.h>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace {

using namespace Engine;

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    // A quarter turn about z takes x to y; then a quarter turn about y takes y to y and so keeps it.
    const Vec3 turned = Euler({0, 90, 90}) * Axis::Right;
    EXPECT_NEAR(turned.y, 1, 1e-5f);
    for (const Vec3& degrees : {Vec3(10, 20, 30), Vec3(80, 350, 5), Vec3(0, 180, 0)}) {
        const Vec3 back = EulerAngles(Euler(degrees));
        const Quat a = Euler(degrees);
        const Quat b = Euler(back);
        // Angles may come back as another triple for the same turn, so the rotations are compared.
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5f) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
}

TEST(Math, ConversionsToIntSaturate) {
    EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
}

TEST(Curve, StraightPiecesAreExactAndLevelBeyondTheirEnds) {
    const Curve curve = Curve::Linear({{0, 0}, {1, 10}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(Gradient, BlendsColourAndAlphaApart) {
    Gradient gradient;
    gradient.ColorKeys = {{Color::Black(), 0}, {Color::White(), 1}};
    gradient.AlphaKeys = {{1, 0}, {0, 0.5f}};
    const Color middle = gradient.Evaluate(0.25f);
    // At 0.25 the colour is a quarter of the way from black to white, while alpha, whose keys end
    // at 0.5, is already half way from 1 to 0.
    EXPECT_FLOAT_EQ(middle.R, 0.25f);
    EXPECT_FLOAT_EQ(middle.A, 0.5f);
}

TEST(Random, OneSeedGivesOneSequence) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        const int drawn = a.Range(0, 3);
        EXPECT_EQ(drawn, b.Range(0, 3));
        EXPECT_TRUE(drawn >= 0 && drawn < 3);
    }
    // The upper end is excluded, yet an empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace

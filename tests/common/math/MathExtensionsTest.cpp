/*
 * Covers the scalar math helpers at the inputs where they are easiest to break: empty or inverted
 * ranges, halves, integer overflow, NaN and infinity. Most checks are plain calls with literal
 * results and need no world. The last test uses a world fixture, because the ping-pong helper
 * reads the engine's game clock instead of taking a time.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "common/math/MathExtensions.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
namespace M = CodeBase::MathExtensions;

TEST(MathExtensions, RangesClampWhereTheyPromiseToAndExtrapolateElsewhere) {
    // A range of zero width gives 0 instead of dividing by zero.
    EXPECT_EQ(M::InverseLerp(5, 5, 5), 0);
    EXPECT_EQ(M::InverseLerp(-1, 0, 10), 0);
    EXPECT_EQ(M::InverseLerp(20, 0, 10), 1);
    // Without an easing function the fraction 20 / 10 = 2 passes through. With one, it is cut to 1
    // before the easing is applied.
    EXPECT_EQ(M::Remap(20.0f, 0.0f, 10.0f, 0.0f, 1.0f), 2);
    EXPECT_EQ(M::Remap(20.0f, 0.0f, 10.0f, 0.0f, 1.0f, [](float t) { return t; }), 1);
    EXPECT_EQ(M::Remap(5.0f, 0.0f, 10.0f, 0.0f, 4.0f, [](float t) { return t * 3; }),
              4);  // the eased fraction is clamped too
    // Integer input must not bring integer division: 5 / 10 has to be 0.5, not 0.
    EXPECT_EQ(M::Remap(5, 0, 10, 0.0f, 4.0f), 2);
    EXPECT_EQ(M::Lerp(2, 0, 10), 10);
    EXPECT_EQ(M::Lerp(-1, 0, 10), 0);
    EXPECT_EQ(M::Denormalize(0.5f, 10, 0), 5);
    // The two clamps test their bounds in opposite orders, which shows on an inverted range.
    EXPECT_EQ(M::Clamp(5.0f, 10.0f, 0.0f), 10);
    // Testing the upper bound 0 first pulls 5 down to 0, and (0 - 10) / (0 - 10) is 1. Testing the
    // lower bound first would give 0.
    EXPECT_EQ(M::Normalize(5, 10, 0, false, true), 1);
    EXPECT_EQ(M::Normalize(5, 0, 10, true), 0.5f);
    EXPECT_EQ(M::Max(1.0f, 3.0f, 2.0f), 3);
    EXPECT_EQ(M::Max(4.0f, 3.0f, 2.0f), 4);
}

// The value is scaled, rounded and scaled back: 1.25 to one digit becomes 12.5, then the even 12,
// then 1.2. The rows in tenths and hundredths show that the rule holds after scaling too.
TEST(MathExtensions, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float Value;
        int Digits;
        float Expected;
    };
    for (const Case& c : {Case{2.5f, 0, 2},
                          {3.5f, 0, 4},
                          {-2.5f, 0, -2},
                          {-3.5f, 0, -4},
                          {2.6f, 0, 3},
                          {-2.6f, 0, -3},
                          {1.25f, 1, 1.2f},
                          {1.35f, 1, 1.4f},
                          {0.125f, 2, 0.12f}}) {
        EXPECT_FLOAT_EQ(M::RoundToDecimalPlaces(c.Value, c.Digits), c.Expected) << c.Value << " to " << c.Digits;
    }
    EXPECT_EQ(M::Snap(0.5f, 1, 0), 0);
    EXPECT_EQ(M::Snap(1.5f, 1, 0), 2);
    // Snapping counts steps from the offset: (1.2 - 0.25) / 0.5 = 1.9 rounds to 2, and 0.25 + 2 *
    // 0.5 is 1.25.
    EXPECT_EQ(M::Snap(1.2f, 0.5f, 0.25f), 1.25f);
    EXPECT_EQ(M::Snap(Vec3(0.5f, 1.5f, 2.4f), 1.0f), Vec3(0, 2, 2));
}

TEST(MathExtensions, IntegerRules) {
    // Up means toward positive infinity, so -7 becomes -5 and not -10. Multiples of 5 stay as they
    // are.
    for (const auto& [num, expected] : {std::pair{10, 10}, {11, 15}, {-7, -5}, {0, 0}, {1, 5}}) {
        EXPECT_EQ(M::RoundUpTo5(num), expected) << num;
    }
    // The next multiple of 5, 2147483650, does not fit in an int, so the result stays at the
    // maximum.
    EXPECT_EQ(M::RoundUpTo5(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(M::Summation(4), 10);
    EXPECT_EQ(M::Summation(100000), std::numeric_limits<int>::max());  // saturates where 32 bits would wrap
    EXPECT_EQ(M::RoundToOne(0), 0);
    EXPECT_EQ(M::RoundToOne(-0.1f), -1);
    // Zero needs its own rule, since the usual bit test n & (n - 1) would accept it.
    EXPECT_FALSE(M::IsPowerOfTwo(0));
    EXPECT_FALSE(M::IsPowerOfTwo(-8));
    EXPECT_TRUE(M::IsPowerOfTwo(1));
    EXPECT_TRUE(M::IsPowerOfTwo(1024));
    EXPECT_FALSE(M::IsPowerOfTwo(12));
}

TEST(MathExtensions, LerpUlongWorksInDecimalsAndStaysInRange) {
    // 10 + (0 - 10) * 2 is -10, which an unsigned result cannot hold, so it stops at 0.
    EXPECT_EQ(M::LerpUlong(10, 0, 2), 0u);
    EXPECT_EQ(M::LerpUlong(0, 10, 0.25f), 2u);
    // 0.1f is 0.100000001 in binary; as a decimal it is 0.1 exactly, so no stray unit appears.
    EXPECT_EQ(M::LerpUlong(0, 1000000000, 0.1f), 100000000u);
    EXPECT_EQ(M::LerpUlong(100, 0, 0.999f), 0u);  // 0.1 truncates toward zero
    EXPECT_EQ(M::LerpUlong(100, 0, 0.995f), 0u);
    // In binary 0.99f is slightly above 0.99, which would leave just under 1 and truncate to 0.
    EXPECT_EQ(M::LerpUlong(100, 0, 0.99f), 1u);
    EXPECT_EQ(M::LerpUlong(5, 5, 123.0f), 5u);
    EXPECT_EQ(M::LerpUlong(0, 1, 1e-30f), 0u);
    EXPECT_EQ(M::LerpUlong(0, std::numeric_limits<std::uint64_t>::max(), 3), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(M::LerpUlong(0, 10, 1e7f), 100000000u);
    // A NaN position falls back to the start value.
    EXPECT_EQ(M::LerpUlong(7, 10, std::nanf("")), 7u);
    EXPECT_EQ(M::LerpUlong(7, 10, -std::numeric_limits<float>::infinity()), 0u);
}

TEST(MathExtensions, SmallCurvesAndTests) {
    // The tolerance is inclusive: a difference of exactly 0.5 passes.
    EXPECT_TRUE(M::Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(M::Approximately(1.0f, 1.5f, 0.4f));
    EXPECT_TRUE(M::Approximately(1.0, 1.0005));
    for (const float t : {0.0f, 1.0f}) {
        EXPECT_NEAR(M::Wobble01(t), 0, 1e-6f);
        EXPECT_NEAR(M::Bounce01(t), 0, 1e-6f);
    }
    EXPECT_GE(M::Bounce01(0.5f, 1), 0);
    for (const float value :
         {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(M::IsValid(value));
        EXPECT_FALSE(M::IsValid(static_cast<double>(value)));
    }
    EXPECT_TRUE(M::IsValid(std::numeric_limits<float>::max()));
    struct Angle {
        Vec2 Direction;
        float Expected;
    };
    // The pseudo angle grows counterclockwise from -1 at straight down, one unit per quarter turn.
    // The last row lies just short of a full turn and gives nearly 3, so the jump is at straight
    // down.
    for (const Angle& a : {Angle{{0, -1}, -1}, {{1, 0}, 0}, {{0, 1}, 1}, {{-1, 0}, 2}, {{-1e-6f, -1}, 3}}) {
        EXPECT_NEAR(M::GetPseudoAngle(a.Direction), a.Expected, 1e-5f);
    }
    EXPECT_TRUE(std::isnan(M::GetPseudoAngle({0, 0})));
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 and y is 3/8 + 3/8.
    const Vec2 mid = M::GetBezierPoint({0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 0.75f);
}

class PingPongTest : public Testing::WorldTest {};

TEST_F(PingPongTest, FollowsTheGameClock) {
    // Expects a clock still at zero, where the sine is 0 and the wave sits at its middle.
    EXPECT_FLOAT_EQ(M::PingPongSmooth(2, 1), 0.5f);
    Wait(1);
    EXPECT_NEAR(M::PingPongSmooth(2, 1), (std::sin(2 * Engine::Time().Time()) + 1) * 0.5f, 1e-6f);
    // Proves that the clock moved; with a clock stuck at zero the comparison above would pass as
    // well.
    EXPECT_GT(Engine::Time().Time(), 0.9f);
}

}  // namespace

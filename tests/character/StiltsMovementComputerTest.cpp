#include "character/movement/StiltsMovementComputer.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

#include "support/WorldTest.h"

namespace CodeBase {
namespace {

constexpr double Inner = 1.5;
constexpr double Outer = 1.87;
constexpr double Slack = 0.002;
/// The region's edges are chords, which cut a little inside an inner ring.
constexpr double ChordSlack = 0.05;

class StiltsMovementComputerTest : public Testing::WorldTest {
protected:
    StiltsMovementComputer& computer = NewObject().Add<StiltsMovementComputer>();
};

bool IsFinite(Vector2d v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// Within both rings (less the chords), between the feet and not below the lower one.
void ExpectReachable(Vector2d body, Vector2d a, double aLength, Vector2d b, double bLength, const std::string& where) {
    ASSERT_TRUE(IsFinite(body)) << where;
    const double toA = Vector2d::Distance(body, a);
    const double toB = Vector2d::Distance(body, b);
    EXPECT_GE(toA, Inner + aLength - ChordSlack) << where;
    EXPECT_LE(toA, Outer + aLength + Slack) << where;
    EXPECT_GE(toB, Inner + bLength - ChordSlack) << where;
    EXPECT_LE(toB, Outer + bLength + Slack) << where;
    EXPECT_GE(body.x, std::min(a.x, b.x) - Slack) << where;
    EXPECT_LE(body.x, std::max(a.x, b.x) + Slack) << where;
}

TEST_F(StiltsMovementComputerTest, TheBodyRestsNearTheTopOfWhatBothFeetReach) {
    Vector2d body;
    Vector2d a;
    Vector2d b;
    ASSERT_TRUE(computer.CalculatePosition({0, 0}, 0, {1, 0}, 0, body, a, b));
    ExpectReachable(body, {0, 0}, 0, {1, 0}, 0, "level feet");
    EXPECT_NEAR(body.x, 0.5, 1e-6) << "midway between level feet";
    // 98 % of the way from the inner rings' meeting point to the outer ones'.
    const double low = std::sqrt(Inner * Inner - 0.25);
    const double high = std::sqrt(Outer * Outer - 0.25);
    EXPECT_NEAR(body.y, low + (high - low) * 0.98, 1e-3);
    EXPECT_EQ(a, Vector2d(0, 0));
    EXPECT_EQ(b, Vector2d(1, 0));
}

TEST_F(StiltsMovementComputerTest, FeetOneAboveTheOtherOrAlmostStillGiveAReachableBody) {
    // Steps pass through these on every stride: the line through the feet is then too steep to tell above from below.
    for (const double dx : {0.0, 0.0005, 0.001, 0.0012, 0.0015, 0.0019, 0.002, 0.0025, 0.01}) {
        for (const double dy : {0.0, 0.3, -0.3}) {
            const Vector2d a{2, 1};
            const Vector2d b{2 + dx, 1 + dy};
            Vector2d body;
            Vector2d ignoredA;
            Vector2d ignoredB;
            const std::string where = fmt::format("dx {} dy {}", dx, dy);
            ASSERT_TRUE(computer.CalculatePosition(a, 1, b, 1, body, ignoredA, ignoredB)) << where;
            ExpectReachable(body, a, 1, b, 1, where);
            EXPECT_GT(body.y, std::max(a.y, b.y)) << where;
        }
    }
}

TEST_F(StiltsMovementComputerTest, FeetTooFarApartFailAndAreToldToCloseIn) {
    const Vector2d a{0, 0};
    const Vector2d b{10, 0};
    Vector2d body;
    Vector2d movedA;
    Vector2d movedB;
    EXPECT_FALSE(computer.CalculatePosition(a, 0, b, 0, body, movedA, movedB));
    EXPECT_GT(movedA.x, a.x);
    EXPECT_LT(movedB.x, b.x);
    // Either correction alone brings the rings into contact.
    EXPECT_TRUE(computer.CalculatePosition(movedA, 0, b, 0, body, movedA, movedB) ||
                Vector2d::Distance(movedA, b) <= 2 * Outer + Slack);
}

TEST_F(StiltsMovementComputerTest, AnySolvedBodyIsFiniteAndWithinReachOfBothFeet) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-6, 6);
    std::uniform_int_distribution<int> parts(0, 8);
    int solved = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vector2d a{place(random), place(random) / 3};
        // Many pairs nearly one above the other, which is where a solve goes wrong.
        const Vector2d b = i % 3 == 0 ? Vector2d(a.x + place(random) / 3000, place(random) / 3)
                                      : Vector2d(place(random), place(random) / 3);
        const double aLength = parts(random);
        const double bLength = i % 2 ? aLength : parts(random);
        Vector2d body;
        Vector2d movedA;
        Vector2d movedB;
        if (!computer.CalculatePosition(a, aLength, b, bLength, body, movedA, movedB)) {
            ASSERT_TRUE(IsFinite(movedA) && IsFinite(movedB)) << i;
            continue;
        }
        ++solved;
        ExpectReachable(body, a, aLength, b, bLength,
                        fmt::format("case {}: ({}, {}) {} ({}, {}) {}", i, a.x, a.y, aLength, b.x, b.y, bLength));
        if (HasFailure()) return;
    }
    EXPECT_GT(solved, 5000);
}

}  // namespace
}  // namespace CodeBase

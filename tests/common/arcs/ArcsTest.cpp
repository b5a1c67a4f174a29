/*
 * Checks the parabola and projectile formulas against values that can be worked out by hand,
 * mostly with a gravity of 10. Functions that may have no solution return false or an empty
 * optional. The aiming tests feed the computed flight time back into the matching trajectory
 * function and expect the target, so the two must agree. The drawing tests pass a plain struct in
 * place of a real line and inspect the points it receives.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/arcs/MathParabola.h"
#include "common/arcs/ProjectileMath.h"

namespace {

using namespace CodeBase;
namespace P = CodeBase::ProjectileMath;

/// What the drawing needs of a polyline.
struct Line {
    // Drawing replaces the contents, as the second DrawPath into the same line shows.
    std::vector<Vec3> Points;
    bool UsesWorldSpace = false;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathParabola, ArcsClampTheWayButNotTheRise) {
    // The rise is 4 * height * t * (1 - t): 1 at the middle, and 4 * 1.5 * -0.5 = -3 at 1.5, where
    // x stays clamped at the end.
    EXPECT_EQ(MathParabola::Parabola(Vec3(0), Vec3(2, 0, 0), 1.0f, 0.5f), Vec3(1, 1, 0));
    EXPECT_EQ(MathParabola::Parabola(Vec3(0), Vec3(2, 0, 0), 1.0f, 1.5f), Vec3(2, -3, 0));
    EXPECT_EQ(MathParabola::Parabola(Vec2(0), Vec2(2, 2), 1.0f, 0.5f), Vec2(1, 2));
    // Here the height is a vector, so the arc bulges along z. A zero vector leaves the straight
    // way instead of giving NaN.
    EXPECT_EQ(MathParabola::Parabola(Vec3(0), Vec3(2, 0, 0), Vec3(0, 0, 3), 0.5f), Vec3(1, 0, 3));
    EXPECT_EQ(MathParabola::Parabola(Vec3(0), Vec3(2, 0, 0), Vec3(0), 0.5f), Vec3(1, 0, 0));
    // A height of exactly zero has no finite length, which is why the flat arc below uses 0.01.
    EXPECT_FALSE(std::isfinite(MathParabola::ParabolaLength(Vec2(0), Vec2(4, 0), 0, 1)));
    // A flat arc is about as long as its base; a quarter of the way is a quarter of the length.
    EXPECT_NEAR(MathParabola::ParabolaLength(10, 0.01f, 1), 10, 1e-3f);
    EXPECT_NEAR(MathParabola::ParabolaLength(Vec2(5, 0), Vec2(-5, 0), 2, 0.25f),
                MathParabola::ParabolaLength(10, 2, 1) / 4, 1e-4f);
}

TEST(ProjectileMath, LaunchesAndReach) {
    // Straight up at 10 for one second: 10 * 1 - 10 / 2 = 5.
    const Vec2 top = P::CalculateTrajectoryPoint({0, 0}, 10, 1, 90, 10);
    EXPECT_NEAR(top.x, 0, 1e-5f);
    EXPECT_NEAR(top.y, 5, 1e-5f);
    float speed = -1;
    // At 45 degrees even a straight line is only 1 up at x = 1, so no speed reaches 2. The -1
    // shows that failure resets the result to 0.
    EXPECT_FALSE(P::InitialSpeed2D(Vec2(1, 2), 45, 10, speed));
    EXPECT_EQ(speed, 0);
    ASSERT_TRUE(P::InitialSpeed2D(Vec2(10, 0), 45, 10, speed));
    EXPECT_NEAR(speed, 10, 1e-4f);
    float high = -1;
    float low = -1;
    // Speed 10 carries at most 100 / 10 = 10 on level ground, far short of 100.
    EXPECT_FALSE(P::InitialAngle2D({100, 0}, 10, 10, high, low));
    EXPECT_EQ(high, 0);
    EXPECT_EQ(low, 0);
    // The sine of twice the angle is 5 * 10 / 100 = 0.5, so the angles are 15 and 75 degrees.
    ASSERT_TRUE(P::InitialAngle2D({5, 0}, 10, 10, high, low));
    EXPECT_GE(high, low);
    EXPECT_NEAR(high + low, 90, 1e-3f);  // on level ground the two angles are complementary
    // An apex of 5 takes one second up and one down. A target at 6 lies above it and has no time.
    EXPECT_NEAR(P::TimeFromStartToTarget(0.0f, 5.0f, 10.0f).value_or(0), 2, 1e-5f);
    EXPECT_FALSE(P::TimeFromStartToTarget(6.0f, 5.0f, 10.0f));
    EXPECT_NEAR(P::TimeFromStartToTarget(20, 10, 0, 10), 2, 1e-5f);
    EXPECT_NEAR(P::TimeFromStartToMaxHeight(10, 90, 10), 1, 1e-5f);
}

TEST(ProjectileMath, EveryWayOfAimingLandsOnTheTarget) {
    const Vec3 from{1, 2, 3};
    const Vec3 to{4, 2, 7};  // 5 away on the ground
    const float gravity = 9.81f;
    float time = 0;
    Vec3 point(0);
    ASSERT_TRUE(P::TimeFromStartToTargetByAngle(from, to, 45, gravity, time));
    ASSERT_TRUE(P::CalculateTrajectoryPointByAngle(from, to, time, 45, gravity, point));
    ExpectNear(point, to);
    // Speed 9 reaches about 8.3, more than the 5 needed, so both a high and a low angle exist.
    for (const P::AngleType type : {P::AngleType::High, P::AngleType::Low}) {
        ASSERT_TRUE(P::TimeFromStartToTargetBySpeed(from, to, 9, type, gravity, time));
        ASSERT_TRUE(P::CalculateTrajectoryPointBySpeed(from, to, time, 9, type, gravity, point));
        ExpectNear(point, to);
    }
    ASSERT_TRUE(P::TimeFromStartToTargetByHeight(from, to, 3, gravity, time));
    ASSERT_TRUE(P::CalculateTrajectoryPointByHeight(from, to, time, 3, gravity, point));
    ExpectNear(point, to);

    Vec3 velocity(0);
    ASSERT_TRUE(P::InitialVelocityByHeight(from, to, 3, gravity, velocity));
    EXPECT_NEAR(velocity.y * velocity.y / (2 * gravity), 3, 1e-4f);  // the apex is 3 up
    ASSERT_TRUE(P::InitialVelocityByAngle(from, to, 45, gravity, velocity));
    EXPECT_NEAR(velocity.y, glm::length(Vec2(velocity.x, velocity.z)), 1e-4f);
    // Speed 1 reaches only about 0.1. The velocity still holds the previous solution, so the zero
    // below proves that failure clears it.
    EXPECT_FALSE(P::InitialVelocityBySpeed(from, to, 1, P::AngleType::High, gravity, velocity));
    EXPECT_EQ(velocity, Vec3(0));

    Vec2 flat(0);
    ASSERT_TRUE(P::InitialVelocityByAngle(Vec2(0), Vec2(10, 0), 45, 10, flat));
    EXPECT_NEAR(flat.x, 10 * std::cos(glm::radians(45.0f)), 1e-4f);
    // The target is 5 up but the arc's height is 4, so there is no such path.
    EXPECT_FALSE(P::CalculateTrajectoryPointByHeight(Vec2(0), Vec2(3, 5), 1, 4, 10, flat));
}

TEST(ProjectileMath, PathsEndExactlyAtTheirTime) {
    Line line;
    // The samples fall at 0, 0.3, 0.6 and 1: the last step is stretched to the end time instead of
    // stopping at 0.9.
    P::DrawPath(line, 0.3f, 1, P::CalculatePoint2DFunc([](float t, Vec2& p) {
                    p = {t, 0};
                    return true;
                }));
    EXPECT_TRUE(line.UsesWorldSpace);
    ASSERT_EQ(line.Points.size(), 4u);
    EXPECT_EQ(line.Points.back(), Vec3(1, 0, 0));
    EXPECT_NEAR(line.Points[2].x, 0.6f, 1e-6f);
    // A step of 0 can't advance, so the path is just its end point.
    P::DrawPath(line, 0, 1, P::CalculatePoint3DFunc([](float t, Vec3& p) {
                    p = Vec3(t);
                    return true;
                }));
    EXPECT_THAT(line.Points, testing::ElementsAre(Vec3(1)));

    Line arc;
    P::DrawPathUsingHeight(arc, 0.1f, Vec3(0), Vec3(5, 0, 0), 2.0f, 10.0f);
    ASSERT_FALSE(arc.Points.empty());
    ExpectNear(arc.Points.back(), {5, 0, 0});
    Line none;
    // The same unreachable target as in the speed test: nothing is drawn, not even the start.
    P::DrawPathUsingAngle(none, 0.1f, Vec2(0), Vec2(1, 2), 45.0f, 10.0f);
    EXPECT_TRUE(none.Points.empty());
    P::DrawPathUsingSpeed(none, 0.1f, Vec2(0), Vec2(5, 0), 10.0f, P::AngleType::Low, 10.0f);
    ExpectNear(none.Points.back(), {5, 0, 0});
}

}  // namespace

/*
 * Checks the double-precision geometry, its vector types and the scalar maths below them. Points
 * that do not exist come back as NaN, so the tests pair a returned count with a look at the
 * outputs. Comparisons use a tight tolerance where rounding is expected and exact equality where a
 * rule fixes the result. Many cases sit on a boundary, such as touching circles, shared corners or
 * parallel lines, because that is where the choice of inclusive or exclusive shows. Some functions
 * also change the caller's list, which is checked separately.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "common/geometry/GeometryExtensionsDouble.h"
#include "common/geometry/Mathd.h"
#include "common/geometry/Vector3d.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
namespace G = CodeBase::GeometryExtensionsDouble;

// NaN never equals itself, so a missing point cannot be found by comparing with ==.
bool IsMissing(Vector2d v) { return std::isnan(v.x) && std::isnan(v.y); }

void ExpectNear(Vector2d actual, Vector2d expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(GeometryDouble, CircleCircleIntersections) {
    Vector2d a;
    Vector2d b;
    // Circles that touch from outside count as one crossing, yet both outputs hold the point.
    EXPECT_EQ(G::FindCircleCircleIntersections({0, 0}, 1, {2, 0}, 1, a, b), 1);
    ExpectNear(a, {1, 0});
    ExpectNear(b, {1, 0});
    // Here the smaller circle touches from inside, at distance 2 - 1 = 1; the count is 2 although
    // the points coincide.
    EXPECT_EQ(G::FindCircleCircleIntersections({0, 0}, 2, {1, 0}, 1, a, b), 2);
    ExpectNear(a, {2, 0});
    ExpectNear(b, {2, 0});
    EXPECT_EQ(G::FindCircleCircleIntersections({0, 0}, 2, {0, 0}, 1, a, b), 0);
    EXPECT_TRUE(IsMissing(a) && IsMissing(b));
    // Identical circles share every point, so there is no pair to return and the answer is the
    // same as for no crossing.
    EXPECT_EQ(G::FindCircleCircleIntersections({0, 0}, 1, {0, 0}, 1, a, b), 0);
    EXPECT_TRUE(IsMissing(a) && IsMissing(b));
    EXPECT_EQ(G::FindCircleCircleIntersections({0, 0}, 1, {1, 0}, 1, a, b), 2);
    // The centres are 1 apart, so the crossings lie halfway at x = 0.5 with y = -/+ sqrt(1 -
    // 0.25), the lower one first.
    ExpectNear(a, {0.5, -std::sqrt(0.75)});
    ExpectNear(b, {0.5, std::sqrt(0.75)});
}

TEST(GeometryDouble, TouchingCirclesNeverGiveNaNPoints) {
    // Where the tangent point's square rounds just below zero.
    Vector2d a;
    Vector2d b;
    for (int i = 1; i < 200; ++i) {
        const double r1 = 0.1 * i + 0.0123;
        const double r2 = 0.7 + 0.031 * i;
        const Vector2d centre{0.3 * i, -0.17 * i};
        // Puts the second centre r1 + r2 away in a direction that changes with i, so the circles
        // touch up to rounding.
        const Vector2d other = centre + Vector2d(std::cos(i), std::sin(i)) * (r1 + r2);
        const int count = G::FindCircleCircleIntersections(centre, r1, other, r2, a, b);
        // Rounding may leave the circles just apart; then no points are promised and NaN is
        // allowed.
        if (count == 0) continue;
        EXPECT_FALSE(std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) << i;
    }
}

TEST(GeometryDouble, LineCircleIntersections) {
    Vector2d a;
    Vector2d b;
    // Two equal points do not define a line, so nothing is found even though the circle is there.
    EXPECT_EQ(G::FindLineCircleIntersections({0, 0}, 1, {1, 1}, {1, 1}, a, b), 0);
    EXPECT_TRUE(IsMissing(a) && IsMissing(b));
    EXPECT_EQ(G::FindLineCircleIntersections({0, 0}, 1, {-1, 1}, {1, 1}, a, b), 1);
    ExpectNear(a, {0, 1});
    EXPECT_TRUE(IsMissing(b));
    // The line runs on beyond its two points.
    EXPECT_EQ(G::FindLineCircleIntersections({0, 0}, 1, {5, 0}, {6, 0}, a, b), 2);
    // The crossing further along the direction from (5, 0) to (6, 0) comes first.
    ExpectNear(a, {1, 0});
    ExpectNear(b, {-1, 0});
    EXPECT_EQ(G::FindLineCircleIntersections({0, 0}, 1, {-1, 2}, {1, 2}, a, b), 0);
}

TEST(GeometryDouble, SegmentAndPolygonCrossings) {
    // Segments that merely share an end point do cross.
    ExpectNear(G::FindSegmentSegmentIntersection({0, 0}, {1, 0}, {1, 0}, {1, 1}), {1, 0});
    ExpectNear(G::FindSegmentSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), {1, 1});
    // No crossing is reported as Vector2d::zero. That covers parallel segments, overlapping ones
    // on the same line, and ones that would meet only if extended.
    ExpectNear(G::FindSegmentSegmentIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}), Vector2d::zero);
    ExpectNear(G::FindSegmentSegmentIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}), Vector2d::zero);
    ExpectNear(G::FindSegmentSegmentIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}), Vector2d::zero);

    const std::vector<Vector2d> square{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    // Starts filled to show that old content is replaced: the line x = 2 crosses at y = 1 and y =
    // 3, and a kept (9, 9) would make three.
    std::vector<Vector2d> crossings{{9, 9}};
    EXPECT_TRUE(G::PolygonSegmentIntersectionsRef(square, {2, 0}, {2, 4}, crossings));
    EXPECT_EQ(crossings.size(), 2u);
    EXPECT_TRUE(G::PolygonSegmentIntersections(square, {0, 0}, {1, 1}, crossings));
    ASSERT_EQ(crossings.size(), 1u);  // a corner is on two edges but counts once
    ExpectNear(crossings[0], {1, 1});
    EXPECT_FALSE(G::PolygonSegmentIntersections(square, {5, 0}, {5, 4}, crossings));
}

TEST(GeometryDouble, ATooSmallPolygonIsRefusedWithAnError) {
    Testing::LogCapture log;
    std::vector<Vector2d> kept{{7, 7}};
    // Both forms refuse two points and log an error, but this one leaves the caller's list as it
    // was, while the other empties it.
    EXPECT_FALSE(G::PolygonSegmentIntersectionsRef({{0, 0}, {1, 1}}, {0, 0}, {1, 0}, kept));
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_FALSE(G::PolygonSegmentIntersections({{0, 0}, {1, 1}}, {0, 0}, {1, 0}, kept));
    EXPECT_TRUE(kept.empty());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("sortedPolygon is not a polygon"),
                                                       testing::HasSubstr("sortedPolygon is not a polygon")));
}

TEST(GeometryDouble, CentroidClosesThePolygonInTheCallersList) {
    // The squares run in opposite directions, so their signed areas differ in sign but the
    // centroid must not. The loop variable is a copy because Centroid adds the closing point to
    // it.
    for (std::vector<Vector2d> square : {std::vector<Vector2d>{{0, 0}, {2, 0}, {2, 2}, {0, 2}},
                                         std::vector<Vector2d>{{0, 2}, {2, 2}, {2, 0}, {0, 0}}}) {
        ExpectNear(G::Centroid(square), {1, 1});
        EXPECT_EQ(square.size(), 5u);
    }
    std::vector<Vector2d> line{{0, 0}, {1, 1}, {2, 2}};
    // Points on one line enclose no area, and dividing by that zero area gives a result that is
    // not finite.
    EXPECT_FALSE(std::isfinite(G::Centroid(line).x));
    std::vector<Vector2d> two{{0, 0}, {2, 4}};
    // Two points have no area to work with either, but here the mean is returned; an empty list
    // gives zero.
    ExpectNear(G::Centroid(two), {1, 2});
    std::vector<Vector2d> none;
    ExpectNear(G::Centroid(none), Vector2d::zero);
}

TEST(GeometryDouble, SortingAboutTheMeanGoesByRisingAngle) {
    std::vector<Vector2d> points{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    G::SortPolygonClockwise(points);
    // The mean is the origin, so the angles are -90, 0, 90 and 180 degrees.
    const std::vector<Vector2d> expected{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectNear(points[i], expected[i]);
}

TEST(GeometryDouble, PointTests) {
    EXPECT_TRUE(G::IsPointInsideCircle({0, 0}, 1, {0.5, 0}));
    EXPECT_TRUE(G::IsPointInsideCircle({0, 0}, 1, {1.0004, 0}));  // within 0.001 of the squared radius
    // The squares are compared: 1.0004 squared is about 1.0008 and passes, 1.01 squared is 1.0201
    // and does not.
    EXPECT_FALSE(G::IsPointInsideCircle({0, 0}, 1, {1.01, 0}));
    // A point on the circle counts as outside here and, through the tolerance, as inside in the
    // test above.
    EXPECT_TRUE(G::IsPointOutsideCircle({0, 0}, 1, {1, 0}));
    EXPECT_FALSE(G::IsPointOutsideCircle({0, 0}, 1, {0.5, 0}));
    // The radii may come in either order, and the outer bound belongs to the ring. Comparisons
    // with NaN are false, so a missing point is never inside.
    EXPECT_TRUE(G::IsPointBetweenTwoCircles({0, 0}, 2, 1, {1.5, 0}));
    EXPECT_TRUE(G::IsPointBetweenTwoCircles({0, 0}, 1, 2, {2, 0}));
    EXPECT_FALSE(G::IsPointBetweenTwoCircles({0, 0}, 1, 2, {0.5, 0}));
    EXPECT_FALSE(G::IsPointBetweenTwoCircles({0, 0}, 1, 2, {std::nan(""), std::nan("")}));
    EXPECT_TRUE(G::IsPointOnLine({0, 0}, {0, 5}, {0.0005, 3}));
    EXPECT_TRUE(G::IsPointOnLine({0, 0}, {2, 2}, {1, 1.0005}));
    EXPECT_FALSE(G::IsPointOnLine({0, 0}, {2, 2}, {1, 1.1}));
    // The last argument names the side asked about: true for left, false for right. A point on the
    // line passes for the right side too.
    EXPECT_TRUE(G::IsLeftPointToLine({0, 0}, {1, 0}, {0.5, 1}, true));
    EXPECT_FALSE(G::IsLeftPointToLine({0, 0}, {1, 0}, {0.5, 1}, false));
    EXPECT_TRUE(G::IsLeftPointToLine({0, 0}, {1, 0}, {0.5, 0}, false));
    ExpectNear(G::ClosestPointOnCircle({1, 1}, 2, {1, 1}), {1, 1});
    ExpectNear(G::ClosestPointOnCircle({0, 0}, 2, {0, 5}), {0, 2});
}

TEST(Vector2d, EqualityHasAToleranceAndEqualsHasNone) {
    const Vector2d tiny{1e-6, 0};
    // A vector this short has no usable direction, so it normalizes to zero instead of being
    // scaled up.
    EXPECT_EQ(tiny.normalized().x, 0);
    EXPECT_TRUE(tiny == Vector2d::zero);
    EXPECT_FALSE(tiny.Equals(Vector2d::zero));
    const Vector2d nan{std::nan(""), 0};
    // == follows the floating-point rule that NaN differs from itself, whereas Equals treats two
    // NaN values as the same.
    EXPECT_TRUE(nan != nan);
    EXPECT_TRUE(nan.Equals(nan));
    // 0.0 and -0.0 compare equal, so they must hash alike or lookups in hashed containers would
    // miss.
    EXPECT_EQ(Vector2d(0.0, 1).GetHashCode(), Vector2d(-0.0, 1).GetHashCode());
    Vector2d v{1, 2};
    v[1] = 5;
    EXPECT_EQ(v.y, 5);
    EXPECT_THROW(
        {
            try {
                (void)v[2];
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Invalid Vector2d index!");
                // Rethrows after checking the text, so that the outer assertion can still check
                // the type.
                throw;
            }
        },
        std::out_of_range);
    Vector3d w{1, 2, 3};
    // Setting two values leaves z alone.
    w.Set(7, 8);
    EXPECT_EQ(w.z, 3);
    EXPECT_THROW((void)w[3], std::out_of_range);
    EXPECT_NEAR(Vector2d::Angle({1, 0}, {0, 3}), 90, 1e-4);
    ExpectNear(Vector2d::MoveTowards({0, 0}, {10, 0}, 3), {3, 0});
    // (3, 4) has length 5, so limiting it to 1 divides both parts by 5.
    ExpectNear(Vector2d::ClampMagnitude({3, 4}, 1), {0.6, 0.8});
}

TEST(Mathd, ScalarRules) {
    EXPECT_EQ(Mathd::Sign(0), 1);
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Mathd::Round(2.5), 2);
    EXPECT_EQ(Mathd::Round(3.5), 4);
    EXPECT_EQ(Mathd::RoundToInt(-2.5), -2);
    EXPECT_EQ(Mathd::Repeat(-1, 360), 359);
    // A range of no width gives 0 instead of a division by zero. A reversed range works as usual:
    // (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathd::InverseLerp(5, 5, 7), 0);
    EXPECT_EQ(Mathd::InverseLerp(10, 0, 2.5), 0.75);
    // The short way round crosses 360, giving 20 and not -340.
    EXPECT_EQ(Mathd::DeltaAngle(350, 10), 20);
    // With length 2 the value climbs to 2 and comes back, so 3 lands on 1.
    EXPECT_EQ(Mathd::PingPong(3, 2), 1);
    // The curve works on the size and restores the sign: (2 / 4)^2 * 4 = 1, then -1.
    EXPECT_EQ(Mathd::Gamma(-2, 4, 2), -1);
    EXPECT_EQ(Mathd::Min(std::vector<double>{}), 0);
    EXPECT_EQ(Mathd::Max(std::vector<int>{3, 9, 2}), 9);
    // The tolerance grows with the values: 0.5 is tiny beside a million, while 0.001 beside 1 is
    // not.
    EXPECT_TRUE(Mathd::Approximately(1e6, 1e6 + 0.5));
    EXPECT_FALSE(Mathd::Approximately(1, 1.001));
    Vector2d result{9, 9};
    EXPECT_FALSE(Mathd::LineSegmentIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}, result));
    // A miss leaves the output untouched. The same points taken as endless lines meet at (2, 0).
    ExpectNear(result, {9, 9});
    EXPECT_TRUE(Mathd::LineIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}, result));
    ExpectNear(result, {2, 0});
}

TEST(Mathd, SmoothDampArrivesWithoutOvershooting) {
    double velocity = 0;
    double value = 0;
    double highest = 0;
    for (int i = 0; i < 200; ++i) {
        // The velocity is passed by reference and carries the motion from one call to the next.
        // The 200 steps cover about 3.3 seconds, eleven times the smoothing time.
        value = Mathd::SmoothDamp(value, 10, velocity, 0.3, Mathd::Infinity, 1.0 / 60);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_LE(highest, 10);
    velocity = 0;
    EXPECT_EQ(Mathd::SmoothDamp(5, 5, velocity, 0.3, 1, 0), 5);
    EXPECT_EQ(velocity, 0);  // not 0 / 0
    // The speed limit bounds a step.
    velocity = 0;
    EXPECT_GE(Mathd::SmoothDamp(0, 100, velocity, 0.1, 1, 0.1), -1e-9);
}

}  // namespace

/*
 * Checks helpers that lay out segments, grids and spots, and single-precision geometry on lines,
 * circles, boxes and polygons. The layout functions return nothing and report each place through a
 * callback, so two small adapters gather those calls into lists that can be compared. An offset of
 * 0 starts a layout at the origin and 0.5 centres it there. Geometry functions return a flag or a
 * count and write their points to output arguments, which have defined values on a miss too.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "common/geometry/GenerationExtensions.h"
#include "common/geometry/GeometryExtensions.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
namespace Gen = CodeBase::GenerationExtensions;
namespace G = CodeBase::GeometryExtensions;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

using Placed = std::vector<std::pair<float, float>>;

// Gathers the callback's centre and length pairs in the order they arrive, so a test checks the
// order as well as the values.
Placed Weighted(const std::vector<float>& weights, float maxLength, float spacing, float margin, float offset01) {
    Placed placed;
    Gen::IterateSegments(weights, maxLength, spacing, margin, offset01,
                         [&](float centre, float length) { placed.emplace_back(centre, length); });
    return placed;
}

// Hands the layout a callback that records its points; tests wrap the call in a lambda to bind the
// other arguments.
std::vector<Vec2> Points(const std::function<void(const Gen::PlacePoint&)>& layout) {
    std::vector<Vec2> points;
    layout([&](Vec2 p) { points.push_back(p); });
    return points;
}

TEST(Generation, WeightedSegments) {
    // Margins of 1 on both sides leave 8 of 10, shared 1:1:2 as 2, 2 and 4, so the centres are 2,
    // 4 and 7. An offset of 0.5 moves them back by half of 10.
    EXPECT_EQ(Weighted({1, 1, 2}, 10, 0, 1, 0), (Placed{{2, 2}, {4, 2}, {7, 4}}));
    EXPECT_EQ(Weighted({1, 1, 2}, 10, 0, 1, 0.5f), (Placed{{-3, 2}, {-1, 2}, {2, 4}}));
    // Weights that sum to zero are treated as equal: 10 less two margins and one gap of 2 leaves
    // 6, or 3 each.
    EXPECT_EQ(Weighted({0, 0}, 10, 2, 1, 0), (Placed{{2.5f, 3}, {7.5f, 3}}));
}

TEST(Generation, EqualAndSizedSegments) {
    std::vector<float> centres;
    // Items of 2 with gaps of 1 are 3 apart, and the middle one falls on 0.
    Gen::IterateSegments(3, 2, 1, 0.5f, [&](float c) { centres.push_back(c); });
    EXPECT_THAT(centres, ElementsAre(FloatNear(-3, 1e-6f), FloatNear(0, 1e-6f), FloatNear(3, 1e-6f)));
    Placed sized;
    Gen::IterateSegments({2, 4}, 1, 0, [&](float c, float s) { sized.emplace_back(c, s); });
    // The first segment covers 0 to 2 and, after a gap of 1, the second covers 3 to 7.
    EXPECT_EQ(sized, (Placed{{1, 2}, {5, 4}}));
    Placed filling;
    Gen::IterateSegments(2, 10, 2, 1, 0, [&](float c, float s) { filling.emplace_back(c, s); });
    EXPECT_EQ(filling, (Placed{{2.5f, 3}, {7.5f, 3}}));
    float position = 0;
    float length = 0;
    Gen::CalculateSegment(1, 2, 10, 2, 1, 0, position, length);
    EXPECT_EQ(position, 7.5f);
    EXPECT_EQ(length, 3);
}

TEST(Generation, ASingleItemGoesInTheMiddle) {
    float position = 0;
    float length = 0;
    // One item has no gap beside it, so the spacing of 2 is not taken off: 10 less the margins is
    // 8.
    Gen::CalculateSegment(0, 1, 10, 2, 1, 0, position, length);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(length, 8);
    std::vector<float> centres;
    Gen::IterateSegments(1, 2, 1, 0.5f, [&](float c) { centres.push_back(c); });
    EXPECT_THAT(centres, ElementsAre(0));
    EXPECT_THAT(Points([](auto& place) { Gen::IterateGrid(1, 1, 2, 2, 0, 0, 0.5f, 0.5f, place); }),
                ElementsAre(Vec2(0, 0)));
    std::vector<Vec2> cells;
    // The expanding grid divides a total size among its cells, so a single cell takes all of 4 by
    // 6.
    Gen::IterateGridExpand(1, 1, 4, 6, 0, 0, 0.5f, 0.5f, [&](Vec2 c, Vec2 size) {
        cells.push_back(c);
        EXPECT_EQ(size, Vec2(4, 6));
    });
    EXPECT_THAT(cells, ElementsAre(Vec2(0, 0)));
    // The spread spots keep a single row at the grid's height, and centre a single column.
    EXPECT_THAT(Points([](auto& place) { Gen::IterateSpots(1, 1, 4.0f, 0.5f, 0.0f, 0.0f, place); }),
                ElementsAre(Vec2(0, 0.5f)));
}

TEST(Generation, GridsAndSpots) {
    // In this form the two sizes are steps between spots. An axis with a single spot uses its step
    // as the coordinate, hence y = 5 here and x = 2 in the next case.
    EXPECT_THAT(Points([](auto& place) { Gen::IterateSpots(1, 3, 2, 5, place); }),
                ElementsAre(Vec2(-2, 5), Vec2(0, 5), Vec2(2, 5)));
    EXPECT_THAT(Points([](auto& place) { Gen::IterateSpots(2, 1, 2, 4, place); }),
                ElementsAre(Vec2(2, -2), Vec2(2, 2)));
    // This form takes total sizes: 4 less a margin of 1 on both sides leaves spots from -1 to 1.
    // Columns run fastest.
    EXPECT_THAT(Points([](auto& place) { Gen::IterateSpots(2, 2, 4.0f, 4.0f, 1.0f, 1.0f, place); }),
                ElementsAre(Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)));
    // Cells of 1 with gaps of 1 have their centres at 0.5 and 2.5.
    EXPECT_THAT(Points([](auto& place) { Gen::IterateGrid(2, 2, 1, 1, 1, 1, 0, 0, place); }),
                ElementsAre(Vec2(0.5f, 0.5f), Vec2(2.5f, 0.5f), Vec2(0.5f, 2.5f), Vec2(2.5f, 2.5f)));
}

TEST(GeometrySingle, TrianglesRaysAndLines) {
    // Three sides of 2 make an equilateral triangle of height sqrt(3); of the two mirrored
    // solutions the one above the base is returned.
    const Vec2 apex = G::GetThirdTrianglePoint({0, 0}, {2, 0}, 2, 2);
    EXPECT_NEAR(apex.x, 1, 1e-5f);
    EXPECT_NEAR(apex.y, std::sqrt(3.0f), 1e-5f);
    float t = -1;
    // A ray starting inside the sphere reports where it leaves, at 2; one starting outside at -5
    // reports where it enters, at 3.
    EXPECT_TRUE(G::RaySphereIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 2, t));
    EXPECT_FLOAT_EQ(t, 2);
    EXPECT_TRUE(G::RaySphereIntersection({-5, 0, 0}, {1, 0, 0}, {0, 0, 0}, 2, t));
    EXPECT_FLOAT_EQ(t, 3);
    // The sphere lies behind this ray, so the line's hits at negative distances do not count. A
    // miss also sets t to 0, as checked below.
    EXPECT_FALSE(G::RaySphereIntersection({5, 0, 0}, {1, 0, 0}, {0, 0, 0}, 2, t));
    EXPECT_FALSE(G::RaySphereIntersection({0, 5, 0}, {1, 0, 0}, {0, 0, 0}, 2, t));
    EXPECT_EQ(t, 0);
    EXPECT_FLOAT_EQ(G::DistanceFromPointToLine(Vec2(0, 0), Vec2(4, 0), Vec2(1, 3)), 3);
    EXPECT_FLOAT_EQ(G::DistanceFromPointToLine(Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(0, 2, 1)), 2);
    EXPECT_EQ(G::ProjectPointOnLine({3, 3, 0}, {0, 0, 0}, {5, 0, 0}), Vec3(3, 0, 0));
    // Equal end points give no direction to project on, so the point itself is returned.
    EXPECT_EQ(G::ProjectPointOnLine({3, 3, 0}, {1, 1, 1}, {1, 1, 1}), Vec3(1, 1, 1));
    EXPECT_EQ(G::GetPerpendicular({0, 0}, {1, 0}), Vec2(0, 1));
    EXPECT_TRUE(G::IsPointOnLine({0, 0}, {2, 2}, {1, 1.005f}));  // the looser tolerance of floats
    // The point is exactly on the line: the cheap form does not count it as left, the other one
    // does.
    EXPECT_FALSE(G::IsLeftPointToLineCheap({0, 0}, {2, 2}, {1, 1}, true));
    EXPECT_TRUE(G::IsLeftPointToLine({0, 0}, {2, 2}, {1, 1}, true));
    // Both lines run on without end, so x = 5 is still between them although the given points stop
    // at x = 1.
    EXPECT_TRUE(G::IsPointBetweenTwoParallelLines({0, 0}, {1, 0}, {0, 2}, {1, 2}, {5, 1}));
    EXPECT_FALSE(G::IsPointBetweenTwoParallelLines({0, 0}, {1, 0}, {0, 2}, {1, 2}, {5, 3}));
}

TEST(GeometrySingle, CirclesBoxesAndPolygons) {
    EXPECT_EQ(G::GetCenterPoint(std::vector<Vec3>{}), Vec3(0));
    std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(G::Centroid(square), Vec2(1, 1));
    // Centroid closes the polygon by adding a point to the caller's own list.
    EXPECT_EQ(square.size(), 5u);
    std::vector<Vec2> diamond{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    G::SortPolygonClockwise(diamond);
    // The order follows the rising angle about the centre: -90, 0, 90 and 180 degrees.
    EXPECT_THAT(diamond, ElementsAre(Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)));
    Vec2 a;
    Vec2 b;
    // The line y = 1 touches the unit circle at its top, so one point is found and the unused
    // output becomes NaN.
    EXPECT_EQ(G::FindLineCircleIntersections({0, 0}, 1, {-1, 1}, {1, 1}, a, b), 1);
    EXPECT_EQ(a, Vec2(0, 1));
    EXPECT_TRUE(std::isnan(b.x));
    EXPECT_EQ(G::FindLineCircleIntersections({0, 0}, 1, {-1, 0}, {1, 0}, a, b), 2);
    // From the centre no direction is nearer than another, and the centre itself is returned.
    EXPECT_EQ(G::ClosestPointOnCircle({0, 0}, 2, {0, 0}), Vec2(0, 0));
    EXPECT_TRUE(G::IsPointBetweenTwoCircles({0, 0}, 1, 2, {1.5f, 0}));

    std::vector<Vec2> crossings;
    EXPECT_TRUE(G::PolygonSegmentIntersections({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, {2, 0}, {2, 4}, crossings));
    EXPECT_THAT(crossings, ElementsAre(Vec2(2, 1), Vec2(2, 3)));
    // Captures the logged error so that it can be counted; one point is too few for a polygon.
    Testing::LogCapture log;
    EXPECT_FALSE(G::PolygonSegmentIntersections({{1, 1}}, {2, 0}, {2, 4}, crossings));
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    const Engine::Bounds box = Engine::Bounds::FromMinMax({0, 0, 0}, {4, 2, 2});
    EXPECT_EQ(G::ClosestPointOutsideBounds({1, 5, 1}, box), Vec3(0, 5, 1));
    // From inside, the point goes to the nearest face: z = 0 is 0.5 away, while the faces across x
    // and y are at least 1 away.
    EXPECT_EQ(G::ClosestPointOutsideBounds({3, 1, 0.5f}, box), Vec3(3, 1, 0));
    EXPECT_EQ(G::ClosestPointOutsideBounds({9, 1, 1}, box), Vec3(4, 1, 1));
}

}  // namespace

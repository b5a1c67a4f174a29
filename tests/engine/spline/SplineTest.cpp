/*
 * Checks evaluation, arc length, travel and projection of the spline kinds, open and closed. Each
 * spline sits on an object of its own: points go in as local coordinates, and results come out in
 * world space. Lengths and nearest points are compared with brute-force sampling done here, so
 * that an error in the spline's own table can't confirm itself.
 */
#include "engine/spline/Spline.h"

#include "support/WorldTest.h"

namespace {

using namespace Engine;

class SplineTest : public Testing::WorldTest {
protected:
    // The shape is set before the points because the points are checked against it: five points
    // suit a Catmull-Rom curve but are refused for an open Bezier one.
    Spline& MakeSpline(SplineKind kind, bool isClosed, std::vector<Vec3> points) {
        Spline& spline = NewObject("Spline").Add<Spline>();
        spline.SetShape(kind, isClosed);
        spline.SetLocalPoints(std::move(points));
        return spline;
    }

    /// Measured apart from the spline's own table, along a much finer polyline.
    static float ArcBetween(const Spline& spline, double from, double to) {
        // Adds up 200 straight chords between even steps of t. The sum falls slightly short of the
        // true arc, well within the tolerance of the callers.
        float arc = 0;
        for (int i = 0; i < 200; ++i) {
            arc += glm::distance(spline.Evaluate(from + (to - from) * i / 200),
                                 spline.Evaluate(from + (to - from) * (i + 1) / 200));
        }
        return arc;
    }

    const std::vector<Vec3> wave{{0, 0, 0}, {2, 3, 0}, {4, -1, 1}, {7, 2, 0}, {9, 0, 0}};
};

TEST_F(SplineTest, EveryKindStartsAndEndsOnItsEnds) {
    // Seven points make two cubic pieces that share (4, 0, 0): four for the first and three more
    // for the second.
    const std::vector<Vec3> bezier{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, -2, 0}, {7, -2, 0}, {8, 0, 0}};
    for (const auto& [kind, points] : {std::pair{SplineKind::CatmullRom, wave}, std::pair{SplineKind::BSpline, wave},
                                       std::pair{SplineKind::Bezier, bezier}}) {
        const Spline& spline = MakeSpline(kind, false, points);
        EXPECT_NEAR(glm::distance(spline.Evaluate(0), points.front()), 0, 1e-5f) << NameOf(kind);
        EXPECT_NEAR(glm::distance(spline.Evaluate(1), points.back()), 0, 1e-5f) << NameOf(kind);
        // A t below 0 is held at the start instead of extending the curve.
        EXPECT_NEAR(glm::distance(spline.Evaluate(-3), points.front()), 0, 1e-5f) << NameOf(kind);
        EXPECT_GT(spline.Length(), glm::distance(points.front(), points.back()));
    }
    // A Catmull-Rom curve passes through every point, at even steps of t.
    const Spline& catmull = MakeSpline(SplineKind::CatmullRom, false, wave);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(glm::distance(catmull.Evaluate(i / 4.0), wave[i]), 0, 1e-5f) << i;
}

TEST_F(SplineTest, PointsAndTangentsFollowTheObject) {
    Spline& spline = MakeSpline(SplineKind::CatmullRom, false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    spline.Self().SetPosition({0, 5, 0});
    spline.Self().SetEulerAngles({0, 0, 90});
    spline.Self().SetLocalScale(Vec3(2));
    // The local end (2, 0, 0) is scaled to (4, 0, 0), turned to (0, 4, 0) and moved to (0, 9, 0).
    EXPECT_NEAR(glm::distance(spline.Evaluate(1), Vec3(0, 9, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(spline.Tangent(0.3), Vec3(0, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(spline.Length(), 4, 1e-3f);
    // SetPoint takes a world position: 6 above the object, turned back onto x and halved by the
    // scale, gives the local (3, 0, 0).
    spline.SetPoint(2, {0, 11, 0});
    EXPECT_NEAR(glm::distance(spline.LocalPoint(2), Vec3(3, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(spline.Length(), 6, 1e-3f);
    // Length is in world units, so a change of the object's scale alone must update it, from 3 * 2
    // to 3.
    spline.Self().SetLocalScale(Vec3(1));
    EXPECT_NEAR(spline.Length(), 3, 1e-3f);
}

TEST_F(SplineTest, TravelByDistanceIsEven) {
    for (const bool isClosed : {false, true}) {
        const Spline& spline = MakeSpline(SplineKind::CatmullRom, isClosed, wave);
        const float length = spline.Length();
        const float step = length / 100;
        double t = 0;
        float worst = 0;
        for (int i = 0; i < 100; ++i) {
            const double next = spline.Travel(t, step);
            // On a closed spline the last step can wrap to a small t. The arc is then measured up
            // to 1, since ArcBetween does not wrap.
            worst = std::max(worst, std::abs(ArcBetween(spline, t, next > t ? next : 1.0) - step) / step);
            t = next;
        }
        EXPECT_LT(worst, 0.005f);
        // After a full round of a closed spline, rounding may leave t just above 0 or just below
        // 1, and both count as the start.
        EXPECT_NEAR(isClosed ? std::min(t, 1 - t) : t, isClosed ? 0 : 1, 1e-4);
        EXPECT_NEAR(spline.DistanceAt(spline.AtDistance(length * 0.3f)), length * 0.3f, 1e-3f);
    }
    const Spline& open = MakeSpline(SplineKind::CatmullRom, false, wave);
    EXPECT_EQ(open.Travel(0.5, 1000), 1);
    EXPECT_EQ(open.Travel(0.5, -1000), 0);
    const Spline& closed = MakeSpline(SplineKind::CatmullRom, true, wave);
    const float from = closed.DistanceAt(0.9);
    // A fifth of the length from 0.9 passes the seam, so one whole length comes off the distance.
    EXPECT_NEAR(closed.DistanceAt(closed.Travel(0.9, closed.Length() * 0.2f)),
                from + closed.Length() * 0.2f - closed.Length(), 1e-3f);
}

TEST_F(SplineTest, ProjectFindsTheNearestPointOfTheCurve) {
    const Spline& spline = MakeSpline(SplineKind::BSpline, false, wave);
    for (const Vec3& point : {Vec3(3, 5, 2), Vec3(-4, 0, 0), Vec3(20, 1, 0), Vec3(6, 0.5f, 0)}) {
        const double t = spline.Project(point);
        float best = Infinity;
        for (int i = 0; i <= 20000; ++i) best = std::min(best, glm::distance(spline.Evaluate(i / 20000.0), point));
        // Compares distances and not t, since two parts of the curve can be equally near to a
        // point.
        EXPECT_NEAR(glm::distance(spline.Evaluate(t), point), best, 1e-3f);
    }
    EXPECT_NEAR(spline.Project(spline.Evaluate(0.37)), 0.37, 1e-4);
}

TEST_F(SplineTest, ContentNamesTheKindAndRefusesPointsThatDoNotFit) {
    const Object& object = Spawn(R"({"components": {"Spline": {"Kind": "Bezier", "IsClosed": true,
        "Points": [[0, 0, 0], [1, 1, 0], [2, 1, 0], [3, 0, 0], [2, -1, 0], [1, -1, 0]]}}})");
    const Spline& spline = object.Get<Spline>();
    // A closed Bezier needs no repeated end: six points make two pieces, and the second runs back
    // to the first point.
    EXPECT_EQ(spline.Evaluate(1), spline.Evaluate(0));
    // Two points can't make a cubic piece. Bad content is reported as a DataError, and the direct
    // call below as an Error.
    EXPECT_THROW(Spawn(R"({"components": {"Spline": {"Kind": "Bezier", "Points": [[0, 0, 0], [1, 1, 0]]}}})"),
                 DataError);
    EXPECT_THROW(MakeSpline(SplineKind::Bezier, false, {}).SetLocalPoints(wave), Error);
}

}  // namespace

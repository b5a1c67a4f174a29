/*
 * Tests ray and box cast helpers together with the spline helpers. The ray test builds a small
 * scene and asks whether the first thing hit is on an accepted layer. The box tests are pure
 * geometry and need no world. The spline tests place a spline on an object, then read its points
 * and build an arc from three points.
 */
#include "common/physics/PhysicsExtensions.h"

#include "common/scene/SplineExtensions.h"
#include "engine/physics/Colliders.h"
#include "engine/spline/Spline.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::LayerMask;
namespace Boxcast = PhysicsBoxcastExtensions;

class PhysicsExtensionsTest : public Testing::WorldTest {
protected:
    Engine::Physics& physics = Service<Engine::Physics>();
};

TEST_F(PhysicsExtensionsTest, RaysTellTheRightGroundFromTheWrong) {
    Object& ground = NewObject("Ground");
    ground.SetLayer(3);
    ground.Add<Engine::BoxCollider>().SetSize({10, 1, 10});
    Object& wall = NewObject("Wall");
    wall.SetPosition({5, 5, 0});
    wall.Add<Engine::BoxCollider>();
    // The step comes after the colliders are placed and before the first cast.
    Step();
    struct Case {
        Vec3 from;
        LayerMask hits;
        eRaycastResult result;
    };
    const Case cases[] = {
        {{0, 5, 0}, LayerMask::Everything(), eRaycastResult::HitSuccess},
        {{5, 9, 0}, LayerMask::Everything(), eRaycastResult::HitFailure},
        {{5, 9, 0}, LayerMask::Of(3), eRaycastResult::HitSuccess},  // the wall is not on the mask
        {{20, 5, 0}, LayerMask::Everything(), eRaycastResult::HitNothing},
    };
    for (const Case& c : cases) {
        // The debug time must not influence the result, so each case runs with a negative and a
        // positive one.
        for (const float debugTime : {-1.0f, 2.0f}) {
            Engine::RaycastHit hit;
            EXPECT_EQ(RaycastExtensions::RaycastDown(physics, c.from, c.hits, LayerMask::Of(3), hit, debugTime),
                      c.result);
        }
    }
    Engine::RaycastHit hit;
    RaycastExtensions::Raycast(physics, {-20, 0, 0}, {1, 0, 0}, LayerMask::Everything(), {}, hit);
    // The ground is 10 wide around the origin, so its near face is at -5. The hit is filled in
    // even though no accepted layer was named.
    EXPECT_NEAR(hit.Point.x, -5, 1e-3f);
}

TEST(BoxcastTest, BoxesKeepFrontCornersAndMirrorTheBack) {
    // Centre, then half extents. Only front corners are stored: the back bottom right is the front
    // top left negated and moved by the centre, (1, -2, 3) + (1, 0, 0).
    Boxcast::Box box({1, 0, 0}, {1, 2, 3});
    EXPECT_EQ(box.frontTopLeft(), Vec3(0, 2, -3));
    EXPECT_EQ(box.backBottomRight(), Vec3(2, -2, 3));
    EXPECT_EQ(box.localBackTopRight(), Vec3(1, 2, 3));
    const Boxcast::Box turned({0, 0, 0}, {1, 1, 1}, glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    // The corner starts at (1, 1, -1), and a quarter turn about y takes it to (-1, 1, -1).
    EXPECT_NEAR(turned.localFrontTopRight.x, -1, 1e-5f);
    EXPECT_NEAR(turned.localFrontTopRight.z, -1, 1e-5f);

    EXPECT_EQ(Boxcast::CastCenterOnCollision({1, 1, 1}, {0, 0, 5}, 2), Vec3(1, 1, 3));
    // A direction this short normalizes to zero, so the centre stays at the origin of the cast.
    EXPECT_EQ(Boxcast::CastCenterOnCollision({1, 1, 1}, Vec3(1e-6f), 2), Vec3(1, 1, 1));
    const Vec3 p =
        Boxcast::RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    // The offset from the pivot, (1, 0, 0), turns to (0, 1, 0) and the pivot is added back.
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
}

class SplineExtensionsTest : public Testing::WorldTest {};

TEST_F(SplineExtensionsTest, ReadsPointsOfAPlacedSpline) {
    auto& spline = NewObject("Path").Add<Engine::Spline>();
    spline.SetLocalPoints({{0, 0, 0}, {1, 1, 5}, {2, 1, 0}, {3, 0, 0}});
    // A fraction before the start leads to the first point, and at the end the index wraps round
    // to 0.
    EXPECT_EQ(SplineExtensions::GetNextPoint(spline, -0.5), 0);
    EXPECT_EQ(SplineExtensions::GetNextPoint(spline, 0.1), 1);
    EXPECT_EQ(SplineExtensions::GetNextPoint(spline, 0.5), 2);
    EXPECT_EQ(SplineExtensions::GetNextPoint(spline, 1), 0);
    // Only x and y count: the step is (1, 1, 5), and its z of 5 would make the angle in space far
    // larger than 45.
    EXPECT_NEAR(SplineExtensions::GetPointAngleWithXAxis(spline, 0), 45, 1e-4f);
    EXPECT_NEAR(SplineExtensions::GetPointAngleWithXAxis(spline, 1), 0, 1e-4f);  // differs in z alone
    // The last point has no next one to aim at, so its angle is 0.
    EXPECT_EQ(SplineExtensions::GetPointAngleWithXAxis(spline, 3), 0);
}

TEST_F(SplineExtensionsTest, ThreePointSplinesBowAwayFromTheCentre) {
    Object& host = NewObject("Arc");
    const Engine::Spline& arc = SplineExtensions::GetThreePointSpline(host, {0, 0, 0}, {-2, 0, 0}, {0, 2, 0}, 1);
    ASSERT_EQ(arc.PointCount(), 3);
    EXPECT_EQ(arc.Kind(), Engine::SplineKind::BSpline);
    // The middle point lies on the line from the centre through the midpoint (-1, 1), at distance
    // 2 like both ends.
    EXPECT_NEAR(arc.Point(1).x, -std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(arc.Point(1).y, std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(arc.Point(2), Vec3(0, 2, 0));
    // With the centre halfway between the ends there is no way out: the middle point sits on it.
    SplineExtensions::GetThreePointSpline(host, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, 3);
    // The reference from the first call shows the new points, so a second call on the same host
    // reuses its spline.
    EXPECT_EQ(arc.Point(1), Vec3(1, 0, 0));
}

}  // namespace

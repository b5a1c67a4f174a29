/*
 * Asks the physics world for rays, casts, overlaps and closest points and compares the answers
 * with values worked out from the shapes. Queries answer from the current positions, sizes and
 * scales, so only the test that scales a box to zero steps the world. Hit lists are compared by
 * object name through Names, overlap results by collider address. Order counts in both, since
 * ElementsAre is strict about it.
 */
#include "PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class QueryTest : public PhysicsTest {
protected:
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.HitCollider->Self().Name());
        return names;
    }
};

TEST_F(QueryTest, ARayFindsTheNearestHitWithItsPointNormalAndDistance) {
    Box("Low", {0, -0.5f, 0}, {4, 1, 4});
    Box("High", {0, 2, 0}, {1, 1, 1});
    const std::optional<RaycastHit> hit = physics.Raycast({{0.2f, 5, 0}, Axis::Down});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider->Self().Name(), "High");
    EXPECT_NEAR(hit->Point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->Distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->Normal.y, 1, 1e-3f);
    // Low was created first, so High coming first shows that the hits are sorted by distance.
    EXPECT_THAT(Names(physics.RaycastAll({{0.2f, 5, 0}, Axis::Down})), ElementsAre("High", "Low"));
    // The upper box's top is at 2.5. This ray and the next line both stop at y 3, above it; the
    // last line goes 0.1 into the box.
    EXPECT_FALSE(physics.Raycast({{0.2f, 5, 0}, Axis::Down}, 2));
    EXPECT_FALSE(physics.Linecast({0.2f, 5, 0}, {0.2f, 3, 0}));
    EXPECT_TRUE(physics.Linecast({0.2f, 5, 0}, {0.2f, 2.4f, 0}));
}

TEST_F(QueryTest, LayersAndTriggersFilterWhatAQuerySees) {
    BoxCollider& ground = Box("Ground", {0, -0.5f, 0}, {4, 1, 4});
    ground.Self().SetLayer(3);
    Box("Zone", {0, 1, 0}, Vec3(1), true);
    const Ray down{{0, 5, 0}, Axis::Down};
    EXPECT_EQ(physics.Raycast(down)->HitCollider, &ground);
    EXPECT_EQ(physics.Raycast(down, Infinity, {.HitsTriggers = true})->HitCollider->Self().Name(), "Zone");
    EXPECT_FALSE(physics.Raycast(down, Infinity, {.Layers = LayerMask::Of(4)}));
    // The sphere reaches both boxes and may hit triggers, so it is the layer mask that leaves the
    // zone out.
    EXPECT_THAT(physics.OverlapSphere({0, 0, 0}, 2, {.Layers = LayerMask::Of(3), .HitsTriggers = true}),
                ElementsAre(&ground));
}

TEST_F(QueryTest, ARayThatStartsInsideAColliderIgnoresIt) {
    Box("Ground", {0, -0.5f, 0}, {4, 1, 4});
    Box("Deep", {0, -3, 0}, {4, 1, 4});
    EXPECT_EQ(physics.Raycast({{0, -0.5f, 0}, Axis::Down})->HitCollider->Self().Name(), "Deep");
    // From its very surface it is not inside.
    EXPECT_EQ(physics.Raycast({{0, 0.001f, 0}, Axis::Down})->HitCollider->Self().Name(), "Ground");
}

TEST_F(QueryTest, QueriesSeeCollidersMovedResizedAndScaledThisFrame) {
    BoxCollider& box = Box("Box", {0, 0, 0}, Vec3(1));
    const Ray down{{3, 5, 0}, Axis::Down};
    EXPECT_FALSE(physics.Raycast(down));
    box.Self().SetPosition({3, 0, 0});
    EXPECT_NEAR(physics.Raycast(down)->Point.y, 0.5f, 1e-3f);
    box.SetSize({1, 4, 1});
    EXPECT_NEAR(physics.Raycast(down)->Point.y, 2, 1e-3f);
    box.Self().SetLocalScale({1, 0.5f, 1});
    EXPECT_NEAR(physics.Raycast(down)->Point.y, 1, 1e-3f);
    // Scaled to nothing it is gone, and scaled back it is whole, not NaN.
    box.Self().SetLocalScale(Vec3(0));
    EXPECT_FALSE(physics.Raycast(down));
    // One frame runs with the collapsed shape in place, so the return to full scale is checked
    // after a simulated frame too.
    Step();
    box.Self().SetLocalScale(Vec3(1));
    const std::optional<RaycastHit> hit = physics.Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.y, 2, 1e-3f);
    EXPECT_TRUE(IsFinite(hit->Normal));
}

TEST_F(QueryTest, SphereAndBoxCastsHitTheFirstColliderInTheirPath) {
    Box("Wall", {5, 0, 0}, {1, 4, 4});
    Box("Far", {9, 0, 0}, {1, 4, 4});
    const std::optional<RaycastHit> sphere = physics.SphereCast({0, 0, 0}, 0.5f, Axis::Right);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->HitCollider->Self().Name(), "Wall");
    // Distance is how far the sphere's centre travels, 4.5 - 0.5 = 4, while Point lies on the
    // wall's near face at 4.5.
    EXPECT_NEAR(sphere->Distance, 4, 1e-2f);
    EXPECT_NEAR(sphere->Point.x, 4.5f, 1e-2f);
    // The size given is half the box: 4.5 - 0.5 = 4, where a full size of 0.5 would give 4.25.
    const std::optional<RaycastHit> box = physics.BoxCast({0, 1, 0}, Vec3(0.5f), {}, Axis::Right);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Distance, 4, 1e-2f);
    EXPECT_THAT(Names(physics.BoxCastAll({0, 0, 0}, Vec3(0.5f), {}, Axis::Right)), ElementsAre("Wall", "Far"));
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, 0.5f, Axis::Right, 3));
    // Starting inside the wall, the cast sees only what lies beyond.
    EXPECT_EQ(physics.SphereCast({5, 0, 0}, 0.2f, Axis::Right)->HitCollider->Self().Name(), "Far");
}

TEST_F(QueryTest, OverlapTestsFindExactShapes) {
    BoxCollider& plank = Box("Plank", {0, 0, 0}, {4, 0.1f, 1});
    plank.Self().SetEulerAngles({0, 0, 45});
    BoxCollider& cube = Box("Cube", {5, 0, 0}, Vec3(1));
    // (1, -1) is inside the plank's bounding box but about 1.41 away from the plank's middle line,
    // which runs along y = x.
    EXPECT_THAT(physics.OverlapSphere({1, -1, 0}, 0.3f), IsEmpty());
    EXPECT_THAT(physics.OverlapSphere({1, 1, 0}, 0.3f), ElementsAre(&plank));
    // Half extents again: the box starts at 5.85 - 0.4 = 5.45, just inside the cube's right face
    // at 5.5.
    EXPECT_THAT(physics.OverlapBox({5.85f, 0, 0}, Vec3(0.4f)), ElementsAre(&cube));
    EXPECT_THAT(physics.OverlapBox({0, 0, 0}, Vec3(10)), ElementsAre(&plank, &cube));
}

TEST_F(QueryTest, ClosestPointIsOnTheSurfaceOrThePointItselfWhenInside) {
    Object& object = NewObject();
    object.SetPosition({10, 0, 0});
    object.SetEulerAngles({0, 0, 90});
    object.SetLocalScale({2, 1, 1});
    auto& box = object.Add<BoxCollider>();
    auto& sphere = object.Add<SphereCollider>();
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.SetDirection(CapsuleAxis::X);
    auto& convex = object.Add<ConvexCollider>();
    // The last point is a tip at local z 0.5, which neither the turn about z nor the scale along x
    // moves, so a point straight in front of it maps to (10, 0, 0.5).
    convex.SetPoints({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0, 0.5f}});
    struct Case {
        Collider& Shape;
        Vec3 Point;
        Vec3 Closest;
    };
    // The object's x, scaled by 2, points along the world's y.
    const Case cases[] = {
        {box, {10, 3, 0}, {10, 1, 0}},        {box, {10.2f, 0.5f, 0}, {10.2f, 0.5f, 0}},
        {sphere, {10, 5, 0}, {10, 1, 0}},     {sphere, {10.3f, 0, 0}, {10.3f, 0, 0}},
        {capsule, {10, 0, 4}, {10, 0, 0.5f}}, {capsule, {10, 5, 0}, {10, 2, 0}},
        {convex, {10, 0, 3}, {10, 0, 0.5f}},  {convex, {10, 0, 0}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Point.x << " " << c.Point.y << " " << c.Point.z);
        const Vec3 closest = c.Shape.ClosestPoint(c.Point);
        EXPECT_NEAR(glm::distance(closest, c.Closest), 0, 2e-3f);
    }
    // The loop allows a small error; here a point inside the box has to come back exactly
    // unchanged.
    EXPECT_EQ(box.ClosestPoint({10.2f, 0.5f, 0}), Vec3(10.2f, 0.5f, 0));
    const Bounds bounds = box.WorldBounds();
    // The quarter turn swaps the half extents: the box's x, 0.5 * 2 = 1, now lies along the
    // world's y, and its y, 0.5, along the world's x.
    EXPECT_NEAR(glm::distance(bounds.Min(), Vec3(9.5f, -1, -0.5f)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(bounds.Max(), Vec3(10.5f, 1, 0.5f)), 0, 1e-4f);
}

}  // namespace
}  // namespace Testing

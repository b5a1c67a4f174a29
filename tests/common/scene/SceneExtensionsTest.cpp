/*
 * Covers the helpers for bounds, layer masks, colliders and cameras. Bounds and masks are tested
 * as plain values; colliders and cameras are components in a test world. The expected numbers
 * follow from default sizes, a camera placed 10 units back, and a 540 by 960 screen.
 */
#include <limits>

#include "common/scene/BoundsExtensions.h"
#include "common/scene/CameraExtensions.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::Bounds;
using Engine::LayerMask;

TEST(BoundsExtensionsTest, ExpandsOneSideAndKeepsTheOther) {
    using Expand = Bounds (*)(Bounds&, float);
    struct Case {
        // The functions change the box passed by reference and also return the result, so the loop
        // checks both.
        Expand expand;
        Vec3 center;
        Vec3 size;
    };
    const Case cases[] = {
        {BoundsExtensions::ExpandTop, {0, 1, 0}, {2, 4, 2}},
        {BoundsExtensions::ExpandBottom, {0, -1, 0}, {2, 4, 2}},
        {BoundsExtensions::ExpandLeft, {-1, 0, 0}, {4, 2, 2}},
        {BoundsExtensions::ExpandRight, {1, 0, 0}, {4, 2, 2}},
        {BoundsExtensions::ExpandForward, {0, 0, 1}, {2, 2, 4}},
        {BoundsExtensions::ExpandBack, {0, 0, -1}, {2, 2, 4}},
    };
    for (const Case& c : cases) {
        // The second argument is the half size, so the box is 2 wide. Growing one side by 2 makes
        // it 4 and moves the center by 1, which leaves the opposite side in place.
        Bounds box{Vec3(0), Vec3(1)};
        const Bounds returned = c.expand(box, 2);
        EXPECT_EQ(box.Center, c.center);
        EXPECT_EQ(box.Size(), c.size);
        EXPECT_EQ(returned.Center, box.Center);
    }
    Bounds box{Vec3(0), Vec3(1)};
    BoundsExtensions::ExpandTop(box, 1.5f);
    BoundsExtensions::ExpandBottom(box, 1.5f);
    // Equal growth up and down cancels out in the center, while the height becomes 2 + 1.5 + 1.5 =
    // 5.
    EXPECT_EQ(box.Center, Vec3(0));
    EXPECT_EQ(box.Size(), Vec3(2, 5, 2));
    EXPECT_EQ(BoundsExtensions::GetFaceCenterY(box), Vec3(0, 2.5f, 0));
}

TEST(LayerExtensionsTest, ReadsLayersOutOfMasks) {
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer({0b1000}, 3));
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer({0b1000}, 35));  // modulo 32
    EXPECT_FALSE(LayerExtensions::LayerMaskEqualsLayer({0b1000}, 2));
    // With several bits set the higher layer is reported: 6 is bits 1 and 2 and gives 2. An empty
    // mask gives the lowest int, which no real layer can equal.
    const std::pair<std::uint32_t, int> cases[] = {
        {1, 0}, {1u << 6, 6}, {6, 2}, {1u << 30, 30}, {0, std::numeric_limits<int>::min()}, {1u << 31, 0}};
    for (const auto& [bits, layer] : cases) EXPECT_EQ(LayerExtensions::GetLayer({bits}), layer) << bits;
}

class SceneExtensionsTest : public Testing::WorldTest {};

TEST_F(SceneExtensionsTest, WorldBoundsComeFromRenderersFirstAndNeverFallBack) {
    Object& crate = NewObject("Crate");
    Object& part = NewObject("Part");
    part.SetParent(&crate);
    // The part is already a child, so it moves along and its collider ends up around x = 3.
    crate.SetPosition({3, 0, 0});
    part.Add<Engine::BoxCollider>().SetSize(Vec3(2));
    Step();
    // Filled with stale values to show that a failed query resets the extents to zero.
    Bounds bounds{Vec3(9), Vec3(9)};
    // There is a collider but no renderer below the crate, and this request fails instead of
    // turning to the collider.
    EXPECT_FALSE(BoundsExtensions::TryGetWorldBounds(crate, bounds, eGetBoundsBy(3)));
    EXPECT_EQ(bounds.Extents, Vec3(0));
    ASSERT_TRUE(BoundsExtensions::TryGetWorldBounds(crate, bounds, eGetBoundsBy::Collider));
    EXPECT_NEAR(bounds.Center.x, 3, 1e-4f);
    EXPECT_NEAR(bounds.Extents.y, 1, 1e-3f);
    EXPECT_FALSE(BoundsExtensions::TryGetWorldBounds(crate, bounds, eGetBoundsBy(0)));
}

TEST_F(SceneExtensionsTest, BoxCollidersGrowOnOneSideAndKnowTheirSurface) {
    auto& box = NewObject().Add<Engine::BoxCollider>();
    // The default box is 1 high, so its top moves from 0.5 to 1.5 and the center rises by half the
    // growth.
    ColliderExtensions::ExpandTop(box, 1);
    EXPECT_EQ(box.Center(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(box.Size(), Vec3(1, 2, 1));
    EXPECT_TRUE(ColliderExtensions::IsPointOnSurfaceOrInside(box, {0, 1.5f, 0}));
    EXPECT_TRUE(ColliderExtensions::IsPointOnSurfaceOrInside(box, {0.2f, 0, 0.1f}));
    // Just 0.02 above the top already counts as outside, so the slack for surface points is
    // smaller than that.
    EXPECT_FALSE(ColliderExtensions::IsPointOnSurfaceOrInside(box, {0, 1.52f, 0}));
}

TEST_F(SceneExtensionsTest, CamerasSeeTheirEdgesAndConvertFieldsOfView) {
    Object& eye = NewObject("Eye");
    eye.SetPosition({0, 0, -10});
    auto& camera = eye.Add<Engine::Camera>();
    // From z = -10 this plane lies at z = 0. The corners begin at the bottom left, then the top
    // left, with 2 and 3 on the right.
    const auto corners = CameraExtensions::GetFrustumWorldCorners(camera, 10);
    EXPECT_TRUE(CameraExtensions::FindIfVisibleInMainCamera(camera, corners[0]));
    EXPECT_TRUE(CameraExtensions::FindIfVisibleInMainCamera(camera, corners[2]));
    EXPECT_TRUE(CameraExtensions::FindIfVisibleInMainCamera(camera, {0, 0, -10}));  // on the camera plane
    EXPECT_FALSE(CameraExtensions::FindIfVisibleInMainCamera(camera, corners[2] + Vec3(0.1f, 0, 0)));
    EXPECT_FALSE(CameraExtensions::FindIfVisibleInMainCamera(camera, {0, 0, -11}));
    EXPECT_LT(corners[0].x, corners[3].x);
    EXPECT_LT(corners[0].y, corners[1].y);

    // The 0 is a depth in the world, 10 units ahead of the camera, so the size must match the one
    // measured at distance 10.
    const Vec2 plane = CameraExtensions::GetCameraPlane(camera, 0);
    EXPECT_NEAR(plane.x, CameraExtensions::CameraWidthInWorldSpace(camera, 10), 1e-3f);
    EXPECT_NEAR(plane.y, corners[1].y - corners[0].y, 1e-3f);

    // On the default 540 by 960 screen a view 40 degrees wide is about 66 degrees high.
    EXPECT_NEAR(CameraExtensions::VerticalToHorizontalFOV(40), 65.8f, 0.1f);
    // Half of the width 10 is 5, scaled by the screen's height over its width to about 8.89.
    EXPECT_NEAR(CameraExtensions::VerticalToHorizontalOrthographicSize(10), 960.0f / 540 * 5, 1e-4f);
    // The middle of the screen lands on the camera's axis, and the depth comes from the last
    // argument, 4, not from the 7 in the point.
    const Vec3 local = CameraExtensions::ScreenToLocalCamPos(camera, {270, 480, 7}, 4);
    EXPECT_NEAR(local.z, 4, 1e-4f);
    EXPECT_NEAR(local.x, 0, 1e-4f);
}

}  // namespace

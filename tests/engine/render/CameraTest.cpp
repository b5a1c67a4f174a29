/*
 * Checks the conversions between world and screen, the view frustum and the choice of the main
 * camera. The tests place cameras through one helper and compare points with the default screen of
 * 540 by 960, whose middle is (270, 480).
 */
#include "engine/render/Camera.h"

#include "support/WorldTest.h"

namespace {

using namespace Engine;

class CameraTest : public Testing::WorldTest {
protected:
    // Each camera made here carries the MainCamera tag and so competes to be Camera::Main, unless
    // the test tags it otherwise.
    Camera& MakeCamera(Vec3 position, Vec3 degrees) {
        Object& object = NewObject("Camera");
        object.SetPosition(position);
        object.SetEulerAngles(degrees);
        object.SetTag("MainCamera");
        return object.Add<Camera>();
    }
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    for (const bool isOrthographic : {false, true}) {
        Camera& camera = MakeCamera({2, 3, -10}, {10, 20, 0});
        camera.IsOrthographic = isOrthographic;
        // A viewport over part of the screen makes both directions account for its offset and
        // size.
        camera.Viewport = {{0.1f, 0}, {0.9f, 0.5f}};
        for (const Vec3& world : {Vec3(0, 0, 0), Vec3(4, 1, 5), Vec3(-3, 6, 20)}) {
            const Vec3 screen = camera.WorldToScreenPoint(world);
            const Vec3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0, 1e-3f) << isOrthographic;
        }
        // The step after Destroy lets the object go, so the orthographic round starts without the
        // perspective camera.
        camera.Self().Destroy();
        Step();
    }
}

TEST_F(CameraTest, TheMiddleOfTheScreenLooksAlongForward) {
    Camera& camera = MakeCamera({0, 5, -10}, {30, 0, 0});
    const Ray ray = camera.ScreenPointToRay({270, 480});
    EXPECT_NEAR(glm::distance(ray.Direction, camera.Self().Forward()), 0, 1e-4f);
    const Vec3 ahead = camera.Self().Position() + camera.Self().Forward() * 7.0f;
    // The z of a screen point is the distance along the camera's forward axis, here the 7 units
    // walked ahead. ScreenToWorldPoint needs it to find the way back.
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).z, 7, 1e-4f);
    // The right of the screen is the world's right for a camera that looks along +z.
    const Camera& straight = MakeCamera({0, 0, -10}, {0, 0, 0});
    EXPECT_GT(straight.WorldToScreenPoint({1, 0, 0}).x, 270);
    EXPECT_GT(straight.WorldToScreenPoint({0, 1, 0}).y, 480);
}

TEST_F(CameraTest, FrustumPlanesHoldWhatItSees) {
    const Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    const auto inside = [&camera](Vec3 point) {
        for (const Vec4& plane : camera.FrustumPlanes()) {
            // A plane holds its normal in xyz and its offset in w, with the normal pointing
            // inwards. A negative result for any one plane puts the point outside.
            if (glm::dot(Vec3(plane), point) + plane.w < 0) return false;
        }
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 10}));
    EXPECT_FALSE(inside({0, 0, -1}));
    EXPECT_FALSE(inside({0, 0, 600}));
    EXPECT_FALSE(inside({50, 0, 10}));
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWithTheLowestDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& far = MakeCamera({}, {});
    far.Depth = 5;
    Camera& near = MakeCamera({}, {});
    near.Depth = -1;
    MakeCamera({}, {}).Self().SetTag("Untagged");
    // Depth -1 beats depth 5, and the untagged camera does not take part.
    EXPECT_EQ(Camera::Main(), &near);
}

}  // namespace

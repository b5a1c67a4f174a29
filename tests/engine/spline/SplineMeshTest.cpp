/*
 * Checks the radius of a tube built along a spline and that its mesh follows the spline. The
 * fixture puts both components on one moved object, and a frame step comes before the mesh bounds
 * are read, both after setup and after an edit. The bounds are local to the object, while the
 * edited point is given in world space.
 */
#include "engine/spline/SplineMesh.h"

#include "engine/render/MeshShape.h"
#include "engine/spline/Spline.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class SplineMeshTest : public Testing::WorldTest {
protected:
    /// A straight spline from the origin to x 10, under an object that is moved, with a tube along it.
    SplineMesh& MakeTube(std::vector<SplineMeshSizeKey> keys) {
        Object& object = NewObject("Tube");
        object.SetPosition({5, 2, 0});
        Spline& spline = object.Add<Spline>();
        spline.SetLocalPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        SplineMesh& tube = object.Add<SplineMesh>();
        tube.Radius = 0.5f;
        tube.SizeKeys = std::move(keys);
        Step();
        return tube;
    }
};

TEST_F(SplineMeshTest, ASizeKeyScalesItsRangeAndFadesOverItsFeather) {
    const SplineMesh& tube = MakeTube({{.From = 0.4f, .To = 0.6f, .Size = -0.5f, .Feather = 0.2f}});
    // With a radius of 0.5, the full size of -0.5 leaves 0.25 inside the range. At 0.3 half the
    // feather is left: 0.5 * (1 - 0.25) = 0.375. At 0.2 and 0.8 it has faded out.
    const std::pair<float, float> cases[] = {{0, 0.5f}, {0.2f, 0.5f}, {0.3f, 0.375f}, {0.5f, 0.25f}, {0.8f, 0.5f}};
    for (const auto& [t, radius] : cases) EXPECT_NEAR(tube.RadiusAt(t), radius, 1e-4f) << "at " << t;
    // Unclamped, this would give 0.5 * (1 - 3) = -1.
    const SplineMesh& gone = MakeTube({{.Size = -3}});
    EXPECT_GT(gone.RadiusAt(0.5f), 0) << "thinned to a thread, never turned inside out";
}

TEST_F(SplineMeshTest, ItFollowsItsSplineInItsObjectsSpaceWhenAPointMoves) {
    SplineMesh& tube = MakeTube({});
    const Bounds before = tube.Self().Get<MeshShape>().LocalBounds();
    EXPECT_NEAR(before.Center.x, 5, 0.05f) << "local to the object, which stands at x 5";
    EXPECT_NEAR(before.Extents.y, 0.5f, 0.02f);

    // Less the object's position (5, 2, 0), this is the local point (10, 4, 0), so only the height
    // of the end changes.
    tube.Self().Get<Spline>().SetPoint(2, {15, 6, 0});  // In the world: 4 above the object.
    Step();
    const Bounds after = tube.Self().Get<MeshShape>().LocalBounds();
    EXPECT_GT(after.Center.y + after.Extents.y, 4) << "rebuilt up to the moved end";
}

}  // namespace

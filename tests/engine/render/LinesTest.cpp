/*
 * Checks the strips that lines and trails build for a given camera, reading vertices straight from
 * the mesh without drawing. A line takes its points as they are set; a trail collects them from
 * its object's position, one per step, and drops them by age.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class LinesTest : public Testing::WorldTest {
protected:
    LinesTest() { camera = &NewObject("Camera").Add<Camera>(); }

    Camera* camera = nullptr;
};

TEST_F(LinesTest, ALineFacesTheCameraWithItsWidthsAndColours) {
    camera->Self().SetPosition({0, 0, -10});
    LineRenderer& line = NewObject().Add<LineRenderer>();
    line.Points = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    line.Widths = {0.2f, 0.6f};
    line.WidthMultiplier = 2;
    line.SetColor(Color{1, 0, 0, 1});
    const Mesh& mesh = *line.DrawnMesh(*camera);
    // Every point gives two vertices, one on each side, and every stretch between points two
    // triangles: 3 x 2 = 6 and 2 x 2 = 4.
    ASSERT_EQ(mesh.Positions.size(), 6u);
    EXPECT_EQ(mesh.TriangleCount(), 4u);
    EXPECT_NEAR(glm::distance(mesh.Positions[0], mesh.Positions[1]), 0.4f, 1e-5f);
    // There are two widths for three points, so the third point reuses 0.6; times the multiplier
    // of 2 that is 1.2. The first point gets 0.2 x 2 = 0.4.
    EXPECT_NEAR(glm::distance(mesh.Positions[4], mesh.Positions[5]), 1.2f, 1e-5f) << "the last width holds";
    EXPECT_NEAR(mesh.Positions[0].z, 0, 1e-5f) << "the strip lies across the view, not along it";
    EXPECT_EQ(mesh.Colors[3], (Color32{255, 0, 0, 255}));
}

TEST_F(LinesTest, ATrailFollowsItsObjectAndForgetsWhatIsOlderThanItsTime) {
    Object& mover = NewObject();
    TrailRenderer& trail = mover.Add<TrailRenderer>();
    trail.Time = 0.5f;
    for (int i = 0; i < 30; ++i) {
        mover.SetPosition({i * 0.1f, 0, 0});
        Step();
    }
    // Thirty steps at 60 a second last exactly the trail's Time of 0.5, so no point has expired
    // yet.
    EXPECT_EQ(trail.PointCount(), 30u) << "half a second of points at 60 a second";
    const Mesh& mesh = *trail.DrawnMesh(*camera);
    // The strip starts at the object, with the newest point, and narrows towards the oldest one at
    // the end.
    EXPECT_NEAR(glm::distance(mesh.Positions[0], mesh.Positions[1]), trail.Width, 1e-4f) << "full width at the object";
    EXPECT_LT(glm::distance(mesh.Positions[mesh.Positions.size() - 2], mesh.Positions.back()), 0.02f)
        << "nothing at the end";
    // The last position is 29 x 0.1 = 2.9, and the bounds add half the width around it.
    EXPECT_NEAR(trail.WorldBounds().Max().x, 2.9f + trail.Width / 2, 1e-4f);
    // Forty steps take about 0.67 seconds, longer than Time, so every point from the movement has
    // expired.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(trail.PointCount(), 1u) << "standing still leaves only where it is";
}

}  // namespace

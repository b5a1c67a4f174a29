/*
 * Checks which renderers a camera would draw, in what order, and the world bounds this rests on.
 * Boxes are spawned from JSON around a camera at z -10, and Graphics::Visible returns the culled
 * and sorted list, so no frame has to be drawn.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

class CullingTest : public Testing::WorldTest {
protected:
    CullingTest() {
        Object& object = NewObject("Camera");
        object.SetPosition({0, 0, -10});
        camera = &object.Add<Camera>();
        AddAsset("materials/Glass.material.json", R"({"Blending": "Transparent"})");
    }

    // The extra text is pasted between the position and the components, so it must be whole JSON
    // members that end in a comma.
    Renderer& Box(Vec3 at, std::string_view extra = "") {
        const std::string json = fmt::format(
            R"({{"position": [{}, {}, {}], {} "components": {{"MeshShape": {{"Kind": "Box"}}, "MeshRenderer": {{}}}}}})",
            at.x, at.y, at.z, extra);
        return Spawn(json).Get<MeshRenderer>();
    }

    std::vector<Renderer*> Visible() { return world.Services().Resolve<Graphics>().Visible(*camera); }

    Camera* camera = nullptr;
};

TEST_F(CullingTest, KeepsWhatTheCameraSeesOnItsLayersAndNothingElse) {
    Renderer& ahead = Box({0, 0, 5});
    Box({0, 0, -20});                          // behind the camera
    Box({200, 0, 5});                          // far to the side
    Box({0, 0, 5}, R"("layer": "Scenery",)");  // on a layer the camera leaves out
    // The mask keeps every layer but Scenery, so the last box is left out although it stands
    // exactly where the visible one does.
    camera->CullingMask = ~LayerMask::Of(LayerNamed("Scenery"));
    EXPECT_THAT(Visible(), testing::ElementsAre(&ahead));

    Renderer& edge = Box({0, 0, 5});
    // Puts the box's centre 0.45 beyond the right edge of the view, 15 units ahead. A test of the
    // centre alone would drop it; the bounds still reach in.
    edge.Self().SetPosition(camera->ViewportToWorldPoint({1, 0.5f, 15}) + Vec3(0.45f, 0, 0));
    EXPECT_THAT(Visible(), testing::Contains(&edge)) << "a box that reaches into the view is drawn";
    edge.SetEnabled(false);
    EXPECT_THAT(Visible(), testing::Not(testing::Contains(&edge)));
}

TEST_F(CullingTest, BoundsFollowTheObjectAndItsShapeWithoutAGpu) {
    Renderer& box = Box({1, 2, 3});
    box.Self().SetLocalScale({2, 1, 1});
    box.Get<MeshShape>().Size = {1, 4, 1};
    // Size was written directly, so the shape has to be told before the bounds are read.
    box.Get<MeshShape>().Changed();
    const Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(glm::distance(bounds.Center, Vec3(1, 2, 3)), 0, 1e-5f);
    // Scale and size multiply per axis: 2 x 1, 1 x 4 and 1 x 1.
    EXPECT_NEAR(glm::distance(bounds.Size(), Vec3(2, 4, 1)), 0, 1e-4f);

    LineRenderer& line = NewObject().Add<LineRenderer>();
    line.Self().SetPosition({50, 0, 0});
    line.Points = {{0, 0, 0}, {4, 0, 0}};
    line.Widths = {0.5f};
    // The middle of the points 0 and 4 is 2; adding the object's own x of 50 would give 52.
    EXPECT_NEAR(line.WorldBounds().Center.x, 2, 1e-5f) << "points in the world ignore the object's place";
}

TEST_F(CullingTest, DrawsOpaqueThingsFirstThenBlendedOnesFromTheBack) {
    Renderer& nearGlass = Box({0, 0, 2}, R"("name": "Near",)");
    nearGlass.SetSharedMaterial(Service<Assets>().Load<Material>("Glass"));
    Renderer& farGlass = Box({0, 0, 9});
    farGlass.SetSharedMaterial(nearGlass.SharedMaterial());
    Renderer& solid = Box({0, 0, 20});
    // The solid box comes first although it is farthest away. The glass follows from back to
    // front, 9 before 2, so that nearer panes blend over farther ones.
    EXPECT_THAT(Visible(), testing::ElementsAre(&solid, &farGlass, &nearGlass));
    // Sorting order outranks distance among blended things, so the near pane now comes before the
    // far one, still after the solid box.
    nearGlass.SortingOrder = -1;
    EXPECT_THAT(Visible(), testing::ElementsAre(&solid, &nearGlass, &farGlass));
}

}  // namespace

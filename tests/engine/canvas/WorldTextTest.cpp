/*
 * Tests text that stands in the world and is drawn as a canvas mesh. BuildMesh projects it through
 * a camera into screen pixels, which the first test measures directly. The other two follow the
 * meshes that a Step hands to Graphics, where they are listed as pointers beside those of the
 * screen's canvases.
 */
#include "CanvasFixture.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

class WorldTextTest : public CanvasTest {
protected:
    // The camera stands 10 in front of the origin, where texts spawn by default, so they appear at
    // the middle of the screen.
    WorldTextTest() {
        Object& object = NewObject("Camera");
        object.SetPosition({0, 0, -10});
        object.SetTag("MainCamera");
        camera = &object.Add<Camera>();
    }

    /// The screen box of what a text draws.
    static Rect Extent(const CanvasMesh& mesh) {
        // Any vertex replaces these starting corners. A mesh without vertices leaves the box
        // inside out, so the size of an empty one means nothing.
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (const CanvasVertex& vertex : mesh.Vertices) {
            box.Min = glm::min(box.Min, vertex.Position);
            box.Max = glm::max(box.Max, vertex.Position);
        }
        return box;
    }

    Camera* camera = nullptr;
};

TEST_F(WorldTextTest, ItStandsOnItsObjectAndTurnsToTheCameraOnlyWhenAsked) {
    Object& label = Spawn(R"({"rotation": [0, 80, 0], "components": {"WorldText": {"Text": "12", "Size": 1}}})");
    WorldText& text = label.Get<WorldText>();
    Step();
    // Extent returns its box by value, so this one stays as the measure while the same text is
    // built again with other settings.
    const Rect facing = Extent(text.BuildMesh(*camera));
    EXPECT_NEAR(facing.Center().x, 270, 4) << "centred on its object";
    EXPECT_NEAR(facing.Center().y, 480, 20);
    EXPECT_GT(facing.Size().x, 40);

    text.FacesCamera = false;
    const Rect edgeOn = Extent(text.BuildMesh(*camera));
    // At 80 degrees the width shrinks to about cos 80 = 0.17 of what it was, and perspective adds
    // a little.
    EXPECT_LT(edgeOn.Size().x, facing.Size().x * 0.3f) << "turned almost edge on, it narrows";
    EXPECT_NEAR(edgeOn.Size().y, facing.Size().y, facing.Size().y * 0.1f) << "as tall, but for perspective";

    text.FacesCamera = true;
    text.Size = 2;
    EXPECT_NEAR(Extent(text.BuildMesh(*camera)).Size().x, facing.Size().x * 2, 2);

    // This is 10 behind the camera, which stands at -10.
    label.SetPosition({0, 0, -20});
    EXPECT_TRUE(text.BuildMesh(*camera).Indices.empty()) << "nothing behind the camera";
}

TEST_F(WorldTextTest, ItIsHandedToTheDrawingSideUnderTheScreensCanvases) {
    Spawn(R"({"components": {"WorldText": {"Text": "<color=#FF0000>7</color>", "OutlineWidth": 0.1}}})");
    SpawnCanvas(R"({"components": {"Image": {"SizeDelta": [10, 10]}}})");
    Step();
    const std::vector<const CanvasMesh*>& meshes = Service<Graphics>().CanvasMeshes;
    ASSERT_EQ(meshes.size(), 2u);
    // The order of the list is left open; the lower SortOrder tells which mesh is the world
    // text's, as it is drawn beneath the canvas.
    const CanvasMesh& world = *(meshes[0]->SortOrder < meshes[1]->SortOrder ? meshes[0] : meshes[1]);
    ASSERT_EQ(world.Draws.size(), 1u);
    EXPECT_EQ(world.Draws[0].Shade, CanvasShade::Text);
    EXPECT_GT(world.Draws[0].OutlineWidth, 0);
    ASSERT_FALSE(world.Vertices.empty());
    EXPECT_EQ(world.Vertices[0].Tint.ToColor(), Color(1, 0, 0, 1)) << "tags read as on a label";
}

TEST_F(WorldTextTest, OneDestroyedInTheFrameIsNotHandedOnToBeDrawn) {
    Object& label = Spawn(R"({"components": {"WorldText": {"Text": "3.0s"}}})");
    Step();
    // A reference to the service's own list, so the check after the second Step sees that frame's
    // contents. A pointer left in it would outlive the mesh of the destroyed object.
    const std::vector<const CanvasMesh*>& meshes = Service<Graphics>().CanvasMeshes;
    ASSERT_EQ(meshes.size(), 1u);
    // Gone at the end of the frame, after the layout has handed its mesh over and before the frame is drawn.
    label.Get<WorldText>().Tweens().DelayedCall(0, [&label] { label.Destroy(); });
    Step();
    EXPECT_TRUE(meshes.empty());
}

}  // namespace

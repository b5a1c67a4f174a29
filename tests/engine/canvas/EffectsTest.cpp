/*
 * Builds canvas meshes from images that carry effects and reads the vertices, clips and saturation
 * that come out. The effects act while the mesh is built, so a test plays a frame and then calls
 * BuildMesh. After a change to a material it builds the mesh again without another frame.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Effects.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

TEST_F(CanvasTest, EffectsChangeWhatTheMeshHolds) {
    Object& root = SpawnCanvas(R"({"name": "Badge", "components": {"Image": {"SizeDelta": [100, 40]},
                                     "Shadow": {"Offset": [4, -4], "Color": "#00000080"}, "Desaturate": {"Amount": 1},
                                     "Reveal": {"Amount": 0.25, "From": "Right"}}})");
    Step();
    const CanvasMesh& mesh = root.Get<Canvas>().BuildMesh();
    // Four vertices for the shadow and four for the image, all in a single draw.
    ASSERT_EQ(mesh.Vertices.size(), 8u);
    // The shadow comes first, so that it is drawn behind.
    EXPECT_EQ(mesh.Vertices[0].Position, mesh.Vertices[4].Position + Vec2(4, -4));
    EXPECT_EQ(mesh.Vertices[0].Tint, (Color32{0, 0, 0, 128}));
    ASSERT_EQ(mesh.Draws.size(), 1u);
    EXPECT_EQ(mesh.Draws[0].Saturation, 0);
    // Only the right quarter of the badge shows: 295 to 320 across.
    EXPECT_NEAR(mesh.Draws[0].Clip.Min.x, 295, 1e-3f);
    EXPECT_NEAR(mesh.Draws[0].Clip.Max.x, 320, 1e-3f);
}

TEST_F(CanvasTest, AGraphicsMaterialGreysItByItsSaturation) {
    AddAsset("materials/Greyed.material.json", R"({"Shading": "Unlit", "Properties": {"_Saturation": 0.25}})");
    Object& root = SpawnCanvas(R"({"name": "Icon", "components": {"Image": {"Material": "Greyed"},
                                     "Desaturate": {"Amount": 0.5}}})");
    Step();
    // The material's 0.25 times the half that the effect leaves gives 0.125.
    EXPECT_FLOAT_EQ(root.Get<Canvas>().BuildMesh().Draws.at(0).Saturation, 0.125f) << "the effect greys it further";
    CanvasGraphic& icon = root.FindObject("Icon")->Get<Image>();
    icon.Material->SetFloat("_Saturation", 2);
    // The material's 2 is cut to 1 before the effect halves it.
    EXPECT_FLOAT_EQ(root.Get<Canvas>().BuildMesh().Draws.at(0).Saturation, 0.5f) << "never more than full colour";
    icon.Material = nullptr;
    EXPECT_FLOAT_EQ(root.Get<Canvas>().BuildMesh().Draws.at(0).Saturation, 0.5f);
}

TEST_F(CanvasTest, AGlintSweepsAcrossAndRestsBetweenSweeps) {
    Object& root = SpawnCanvas(R"({"name": "Button", "components": {"Image": {"SizeDelta": [200, 60]},
                                     "Glint": {"Sweep": 0.5, "Period": 2}}})");
    const Glint& glint = root.FindObject("Button")->Get<Glint>();
    EXPECT_LT(glint.PositionAt(0.1f), glint.PositionAt(0.4f));
    // The sweep takes the first 0.5 seconds of each period of 2. At 1.0 the band rests beyond the
    // right edge; 2.25 is a quarter of a second into the next sweep, so it is half way across.
    EXPECT_GT(glint.PositionAt(1.0f), 1 + glint.Width);
    EXPECT_NEAR(glint.PositionAt(2.25f), 0.5f, 1e-4f);
    Wait(2.25f);
    const CanvasMesh& mesh = root.Get<Canvas>().BuildMesh();
    // The wait ends in the middle of a sweep, so the band adds a draw of its own after the
    // button's.
    ASSERT_EQ(mesh.Draws.size(), 2u);
    // The band is clipped to the button.
    EXPECT_EQ(mesh.Draws[1].Clip, root.FindObject("Button")->Get<CanvasRect>().ScreenRect());
}

}  // namespace

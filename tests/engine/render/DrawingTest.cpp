/*
 * Renders small scenes offscreen and reads single pixels back to check lighting, fog, culling,
 * batching, canvases, text, outlines, icons, blits and depth. A typical test places a camera and
 * boxes, calls Step, then Capture, and finds the pixel of a world point through the same camera.
 * Where light or blending shapes a colour, the checks use limits; exact values are kept for unlit
 * and flat colours.
 */
#include "engine/canvas/CanvasMesh.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Icons.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Outline.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

constexpr int Width = 96;
constexpr int Height = 128;

/// Draws offscreen, with the same pixels a window would show.
class DrawingTest : public Testing::WorldTest {
protected:
    // The display is declared before the graphics reference and so exists before any drawing. The
    // screen gets the same size, because cameras compute screen points from it and At uses those
    // points as pixels.
    DrawingTest() : display(DisplayMode::Offscreen, Width, Height) {
        Screen& screen = world.Services().Resolve<Screen>();
        screen.Width = Width;
        screen.Height = Height;
    }
    // A destructor's body runs before the members are destroyed, so the GPU objects are released
    // while the display still exists.
    ~DrawingTest() override { graphics.ReleaseGpu(); }

    Camera& LookFrom(Vec3 position, Vec3 degrees) {
        Object& object = NewObject("Camera");
        object.SetPosition(position);
        object.SetEulerAngles(degrees);
        object.SetTag("MainCamera");
        Camera& camera = object.Add<Camera>();
        // On a solid black background, a pixel that nothing covers adds no brightness or tint to a
        // check.
        camera.Clear = CameraClear::SolidColor;
        camera.Background = Color::Black();
        return camera;
    }

    Object& Box(Vec3 at, Vec3 size, std::string_view color = "#FFFFFF") {
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{
            "MeshShape": {{"Kind": "Box", "Size": [{}, {}, {}]}},
            "MeshRenderer": {{"Properties": {{"_Color": "{}"}}}}}}}})",
                                 at.x, at.y, at.z, size.x, size.y, size.z, color));
    }

    /// The colour drawn where a world point lands.
    Color At(const Bitmap& picture, const Camera& camera, Vec3 world) const {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        // Screen y counts up from the bottom while bitmap rows count down from the top: with a
        // height of 128, a y of 0.5 reads row 127. The point must land inside the picture.
        return picture.At(static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y)).ToColor();
    }

    Display display;
    Graphics& graphics = world.Services().Resolve<Graphics>();
};

// The sum of three channels, so it runs from 0 to 3 and not to 1.
float Brightness(Color c) { return c.R + c.G + c.B; }
float Distance(Color a, Color b) { return glm::distance(Vec3(a.R, a.G, a.B), Vec3(b.R, b.G, b.B)); }

TEST_F(DrawingTest, AShadowedPointIsDarkerThanALitOneButTintedNotBlack) {
    Camera& camera = LookFrom({0, 7, -7}, {45, 0, 0});
    // Turned by 90 degrees the sun shines straight down. The plate, 2.5 wide at height 3, then
    // shades the ground from -1.25 to 1.25, so x 0 lies in shadow and x 4 in the light. The
    // ground's top is at y 0.
    NewObject("Sun").Add<Environment>().Self().SetEulerAngles({90, 0, 0});
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({0, 3, 0}, {2.5f, 0.2f, 2.5f});
    Step();
    const Bitmap picture = graphics.Capture();
    const Color shadowed = At(picture, camera, {0, 0, 0});
    const Color lit = At(picture, camera, {4, 0, 0});
    EXPECT_LT(Brightness(shadowed), Brightness(lit) * 0.8f);
    EXPECT_GT(Brightness(shadowed), 0.6f) << "shadows are tinted, never black";
    EXPECT_GT(shadowed.B, shadowed.R) << "and cool";
}

TEST_F(DrawingTest, FogTurnsTheDistanceTowardsTheHorizonsColour) {
    Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
    Environment& air = NewObject("Sun").Add<Environment>();
    // The camera stands at z -10, so the near box's face at z 1 is 11 away, barely past the start,
    // and the far one's at z 149 is 159 away, well past the end.
    air.FogStart = 10;
    air.FogEnd = 90;
    air.Horizon = {0.9f, 0.6f, 0.9f, 1};
    Box({-3, 0, 2}, {2, 2, 2}, "#2080FF");
    Box({10, 0, 150}, {30, 30, 2}, "#2080FF");
    Step();
    const Bitmap picture = graphics.Capture();
    const Color close = At(picture, camera, {-3, 0, 1});
    const Color far = At(picture, camera, {10, 0, 149});
    EXPECT_LT(Distance(far, air.Horizon), 0.25f);
    EXPECT_GT(Distance(close, air.Horizon), 0.5f);
}

TEST_F(DrawingTest, WhatTheCameraCannotSeeCostsNoDraw) {
    LookFrom({0, 0, -10}, {0, 0, 0});
    Box({0, 0, 0}, {1, 1, 1});
    Step();
    graphics.Capture();
    // Copied, because the next Capture replaces the statistics of the last frame.
    const DrawStats alone = graphics.LastFrame();
    Object& outOfView = Box({0, 0, -30}, {1, 1, 1});
    // These stand at x 300 to 447, far to the side. With the box behind the camera they make the
    // 51 culled below.
    for (int i = 0; i < 50; ++i) Box({300.0f + i * 3, 0, 0}, {1, 1, 1});
    Step();
    graphics.Capture();
    EXPECT_EQ(graphics.LastFrame().Draws, alone.Draws);
    EXPECT_EQ(graphics.LastFrame().Culled, 51);
    outOfView.SetPosition({1, 0, 0});
    Step();
    graphics.Capture();
    // The same object costs a draw once it is in view, which shows that it was position that kept
    // it out before.
    EXPECT_GT(graphics.LastFrame().Draws, alone.Draws);
}

TEST_F(DrawingTest, StaticPlatformsThatLookAlikeShareADraw) {
    Camera& camera = LookFrom({0, 0, -30}, {0, 0, 0});
    std::vector<Object*> platforms;
    // Eight columns and five rows; i / 8 is an integer division that gives the row. The boxes are
    // 1 wide and 2 apart, so none hides another.
    for (int i = 0; i < 40; ++i) platforms.push_back(&Box({(i % 8) * 2.0f - 8, (i / 8) * 2.0f - 4, 0}, {1, 1, 1}));
    Step();
    graphics.Capture();
    const int separate = graphics.LastFrame().Draws;
    EXPECT_GE(separate, 40);

    for (Object* platform : platforms) platform->Get<MeshRenderer>().IsStatic = true;
    Step();
    const Bitmap before = graphics.Capture();
    // Forty draws that shrink by at least 38 leave at most two for all the platforms. Comparing
    // with the earlier count keeps other draws of the frame out of the sum.
    EXPECT_LE(graphics.LastFrame().Draws, separate - 38);

    // Moving one rebuilds the batch, so it is drawn where it now is.
    const Vec3 from = platforms[0]->Position();
    platforms[0]->SetPosition({20, 20, 0});
    Step();
    const Bitmap after = graphics.Capture();
    // The old place was covered before the move and must now show something else; a stale batch
    // would still draw the platform there.
    EXPECT_NE(At(before, camera, from), At(after, camera, from));
}

TEST_F(DrawingTest, CanvasesDrawOverTheWorldInSortOrderWithinTheirClip) {
    LookFrom({0, 0, -10}, {0, 0, 0});
    Box({0, 0, 0}, {50, 50, 1});
    // Builds a quad over the whole screen, so only the clip decides which part of it shows.
    const auto quad = [](Color32 tint, Rect clip, int order) {
        CanvasMesh mesh;
        mesh.Vertices = {{{0, 0}, {0, 0}, tint},
                         {{Width, 0}, {1, 0}, tint},
                         {{Width, Height}, {1, 1}, tint},
                         {{0, Height}, {0, 1}, tint}};
        mesh.Indices = {0, 1, 2, 0, 2, 3};
        mesh.Draws.push_back({.Clip = clip, .FirstIndex = 0, .IndexCount = 6});
        mesh.SortOrder = order;
        return mesh;
    };
    // The red clip is the left half and the blue one the lower half, as canvas y counts from the
    // bottom. They overlap at the lower left, where order 2 must cover order 1.
    const CanvasMesh top = quad({255, 0, 0, 255}, {{0, 0}, {Width / 2.0f, Height}}, 2);
    const CanvasMesh under = quad({0, 0, 255, 255}, {{0, 0}, {Width, Height / 2.0f}}, 1);
    // Holds pointers, so both meshes must outlive the Capture. The top one is listed first to show
    // that SortOrder decides and not the place in the list.
    graphics.CanvasMeshes = {&top, &under};
    const Bitmap picture = graphics.Capture();
    EXPECT_EQ(picture.At(10, Height - 10), (Color32{255, 0, 0, 255})) << "the higher order on top";
    EXPECT_EQ(picture.At(Width - 10, Height - 10), (Color32{0, 0, 255, 255}));
    const Color world = picture.At(Width - 10, 10).ToColor();
    EXPECT_GT(Brightness(world), 1) << "outside both clips the lit world shows";
    EXPECT_GT(world.R, 0.3f) << "and not the blue canvas";
}

TEST_F(DrawingTest, TextInTheWorldDrawsItsGlyphsAndOutlineOverTheScene) {
    Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
    Box({0, 0, 2}, {50, 50, 1}, "#2080FF");
    Spawn(R"({"components": {"WorldText": {"Text": "I", "Size": 6, "Color": "#FFFF00", "OutlineWidth": 0.15,
                                           "OutlineColor": "#000000"}}})");
    Step();
    const Bitmap picture = graphics.Capture();
    // The stroke's middle, where a capital stands above the line's centre; its side, where only the outline is.
    const Color stroke = At(picture, camera, {0, 0.4f, 0});
    EXPECT_GT(stroke.R, 0.8f);
    EXPECT_GT(stroke.G, 0.8f);
    EXPECT_LT(stroke.B, 0.3f);
    // Starts at 3, the brightest sum there can be. Scanning from 0.2 to 1.2 in small steps finds
    // the dark outline without relying on the exact width of the stroke.
    float darkest = 3;
    for (float x = 0.2f; x < 1.2f; x += 0.05f)
        darkest = std::min(darkest, Brightness(At(picture, camera, {x, 0.4f, 0})));
    EXPECT_LT(darkest, 0.3f) << "the outline beside the stroke";
    EXPECT_GT(At(picture, camera, {3.5f, 0.4f, 0}).B, 0.5f) << "the world around it";
}

TEST_F(DrawingTest, EachSubMeshTakesItsOwnMaterialAndABlockCanTintOneOfThem) {
    Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
    AddAsset("materials/Red.material.json", R"({"Shading": "Unlit", "Properties": {"_Color": "#FF0000"}})");
    AddAsset("materials/Green.material.json", R"({"Shading": "Unlit", "Properties": {"_Color": "#00FF00"}})");
    Object& object = Spawn(R"({"components": {"MeshShape": {},
                                               "MeshRenderer": {"Materials": ["Red", "Green"]}}})");
    Mesh mesh;
    // Two quads side by side, from x -2 to 0 and from 0 to 2, facing the camera at -z.
    for (const float left : {-2.0f, 0.0f}) {
        const Vec3 normal{0, 0, -1};
        // Add returns the index of its vertex. The four calls may run in any order, as C++ leaves
        // that open for arguments, but each index still reaches its own corner.
        mesh.AddQuad(mesh.Add({left, -1, 0}, normal, {0, 0}), mesh.Add({left, 1, 0}, normal, {0, 1}),
                     mesh.Add({left + 2, 1, 0}, normal, {1, 1}), mesh.Add({left + 2, -1, 0}, normal, {1, 0}));
    }
    // Each quad is two triangles, so six indices: the first sub-mesh starts at index 0 and the
    // second at 6.
    mesh.SubMeshes = {{0, 6}, {6, 6}};
    object.Get<MeshShape>().SetMesh(mesh);
    Renderer& renderer = object.Get<MeshRenderer>();
    ASSERT_EQ(renderer.MaterialCount(), 2);
    Step();
    Bitmap picture = graphics.Capture();
    // Both materials are unlit, so the colours can be compared exactly.
    EXPECT_EQ(At(picture, camera, {-1, 0, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(At(picture, camera, {1, 0, 0}), Color(0, 1, 0, 1));

    PropertyBlock blue;
    blue.SetColor("_Color", Color(0, 0, 1, 1));
    // The block applies to material 1 alone. It overrides the colour for this renderer and leaves
    // the shared Green material as it was.
    renderer.SetPropertyBlock(blue, 1);
    picture = graphics.Capture();
    EXPECT_EQ(At(picture, camera, {-1, 0, 0}), Color(1, 0, 0, 1)) << "the other material keeps its colour";
    EXPECT_EQ(At(picture, camera, {1, 0, 0}), Color(0, 0, 1, 1));

    renderer.SetSharedMaterials({});
    picture = graphics.Capture();
    // The mesh still has two sub-meshes, but with an empty list there is no second material to
    // tell them apart.
    EXPECT_EQ(At(picture, camera, {-1, 0, 0}), At(picture, camera, {1, 0, 0})) << "one material draws it all";
}

TEST_F(DrawingTest, AnOutlineFillsAndRingsWhatIsSeenAndWhatIsHiddenInTheirOwnColours) {
    Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
    Object& target = Spawn(R"({"components": {"MeshShape": {"Kind": "Sphere", "Radius": 1}, "MeshRenderer": {}}})");
    // The wall reaches from x 0 to 3 and stands between the camera and the sphere, so the split
    // runs through the sphere's middle.
    Box({1.5f, 0, -3}, {3, 6, 0.2f}, "#808080");  // hides the right half of the target
    Step();
    // Taken before the outline is added, as the measure for how much the back fill changes the
    // wall. The point is on the hidden half of the sphere, yet the pixel shows the wall.
    const Color plainWall = At(graphics.Capture(), camera, {0.5f, 0, -0.85f});

    Outline& outline = target.Add<Outline>();
    outline.Tint = {1, 0, 0, 1};
    outline.BackTint = {0, 1, 0, 1};
    outline.FrontFill = {0, 0, 1, 0.5f};
    outline.BackFill = {1, 1, 0, 0.5f};
    outline.Width = 0.3f;
    Step();
    const Bitmap picture = graphics.Capture();
    const Color seen = At(picture, camera, {-0.5f, 0, -0.85f});
    EXPECT_GT(seen.B, seen.R + 0.2f) << "the front fill over the seen half";
    const Color hidden = At(picture, camera, {0.5f, 0, -0.85f});
    // The back fill is half-clear yellow: over the grey wall it raises red and green and leaves
    // blue behind, which the next check relies on.
    EXPECT_GT(hidden.R, plainWall.R + 0.1f) << "the back fill shows through the wall";
    EXPECT_GT(hidden.G, hidden.B + 0.2f);
    // The sphere's edge is at 1 and the band is 0.3 wide, so 1.15 falls in its middle. On the left
    // it is in plain view and takes Tint; on the right it lies behind the wall and takes BackTint.
    const Color frontBand = At(picture, camera, {-1.15f, 0, 0});
    EXPECT_GT(frontBand.R, 0.9f);
    EXPECT_LT(frontBand.G + frontBand.B, 0.1f);
    const Color backBand = At(picture, camera, {1.15f, 0, 0});
    EXPECT_GT(backBand.G, 0.9f);
    EXPECT_LT(backBand.R + backBand.B, 0.1f);
    const Color farWall = At(picture, camera, {2.5f, 0, -3});
    // The wall is grey, so red and blue stay equal unless a fill or a band has reached this far.
    EXPECT_NEAR(farWall.R, farWall.B, 0.1f) << "the wall away from the target is untouched";

    // Fills and bands each count towards visibility, so all four have to be clear.
    outline.FrontFill = outline.BackFill = outline.Tint = outline.BackTint = Color::Clear();
    EXPECT_FALSE(outline.IsVisible()) << "all clear draws nothing";
}

TEST_F(DrawingTest, ACameraRendersAloneIntoATextureForIcons) {
    Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
    // Limits the camera to one layer. If the mask were ignored, the red box in front would cover
    // the middle of the icon.
    camera.CullingMask = LayerMask::Of(LayerNamed("Preview"));
    Box({0, 0, 0}, {4, 4, 1}, "#00FF00").SetLayer(LayerNamed("Preview"));
    Box({0, 0, -2}, {1, 1, 1}, "#FF0000");  // in front, but on another layer
    Step();
    // The size differs from the screen's 96 by 128, so drawing has to work at another size for a
    // while. The last check makes sure the screen has its own width again.
    const auto icon = graphics.RenderToTexture(camera, 64, 64);
    ASSERT_EQ(icon->Width(), 64);
    const Color middle = icon->Pixels().At(32, 32).ToColor();
    EXPECT_GT(middle.G, 0.5f);
    EXPECT_LT(middle.R, 0.3f);
    EXPECT_EQ(world.Services().Resolve<Screen>().Width, Width) << "the screen is given back";
}

}  // namespace

namespace {

TEST_F(DrawingTest, AnIconShowsTheWholeTemplateOnAClearBackgroundAndLeavesNothingBehind) {
    AddAsset("templates/Crate.json", R"({"components": {
        "MeshShape": {"Kind": "Box", "Size": [3, 1, 1], "Bevel": 0.1},
        "MeshRenderer": {"Properties": {"_Color": "#20E040"}}}})");
    // The test places no camera or light: framing and background are up to RenderIcon.
    const auto icon = RenderIcon("Crate", 48, 48);
    ASSERT_EQ(icon->Height(), 48);
    const Color middle = icon->Pixels().At(24, 24).ToColor();
    EXPECT_GT(middle.G, middle.R + 0.2f);
    EXPECT_EQ(icon->Pixels().At(1, 1).A, 0) << "the corners are clear";
    int widest = 0;
    // Counts the columns of the middle row that hold anything. The crate is three times as wide as
    // high, so its width fills the frame; 31 to 47 of 48 columns means large, with some margin
    // left.
    for (int x = 0; x < 48; ++x) {
        if (icon->Pixels().At(x, 24).A > 0) ++widest;
    }
    EXPECT_GT(widest, 30) << "framed to fill the icon";
    EXPECT_LT(widest, 48) << "and not cut off";
    // The world is checked after one more step, when neither the template's renderer nor a camera
    // may be left in it.
    Step();
    EXPECT_TRUE(world.AllScenes().FindAll<MeshRenderer>().empty());
    EXPECT_TRUE(graphics.Cameras().empty());
}

/// Two by two, rows from the top: red, green; blue, white.
std::shared_ptr<Texture> Quarters() {
    Bitmap pixels{.Width = 2, .Height = 2};
    pixels.Pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = Texture::FromBitmap(std::move(pixels));
    // Without smoothing each quarter keeps its pure colour instead of mixing with its neighbours.
    texture->IsSmooth = false;
    return texture;
}

bool IsNear(Color32 a, Color32 b) {
    // Two steps out of 255 allow for rounding: half of 255 is 127.5, which may be stored as 127 or
    // 128.
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    return near(a.R, b.R) && near(a.G, b.G) && near(a.B, b.B) && near(a.A, b.A);
}

TEST_F(DrawingTest, AMaterialPassDrawsAnImageOverAWholeTextureTheRightWayUp) {
    struct Case {
        const char* Name;
        Blending Blend;
        Color Tint;
        bool HasImage;
        Color32 TopLeft;
        Color32 BottomRight;
    };
    // Opaque multiplies image and tint, so red 255 x 0.5 gives 128 and the grey below is lost.
    // Blended at alpha 0.5 over grey 100, red becomes 127.5 + 50 = 178 and the other channels 0 +
    // 50 = 50. Red at the top left and white at the bottom right also show that the image is not
    // flipped.
    const Case cases[] = {
        {"opaque replaces", Blending::Opaque, {0.5f, 0.5f, 0.5f, 1}, true, {128, 0, 0, 255}, {128, 128, 128, 255}},
        {"blended mixes", Blending::Transparent, {1, 1, 1, 0.5f}, true, {178, 50, 50, 255}, {178, 178, 178, 255}},
        {"no image is white", Blending::Opaque, {0, 1, 0, 1}, false, {0, 255, 0, 255}, {0, 255, 0, 255}},
    };
    for (const Case& test : cases) {
        Bitmap grey{.Width = 2, .Height = 2};
        grey.Pixels.assign(16, 100);
        // Every fourth byte is an alpha, so this makes the four grey pixels opaque.
        for (int i = 3; i < 16; i += 4) grey.Pixels[i] = 255;
        const auto destination = Texture::FromBitmap(std::move(grey));
        // Read before the blit, since a changed version is what marks the texture's pixels as new.
        const std::uint32_t version = destination->Version();
        Material material;
        material.Blending = test.Blend;
        material.SetColor("_Color", test.Tint);
        if (test.HasImage) material.SetTexture("_MainTex", Quarters());
        graphics.Blit(material, destination);
        EXPECT_TRUE(IsNear(destination->Pixels().At(0, 0), test.TopLeft)) << test.Name;
        EXPECT_TRUE(IsNear(destination->Pixels().At(1, 1), test.BottomRight)) << test.Name;
        EXPECT_NE(destination->Version(), version) << "uploaded again when next drawn";
    }
    Material material;
    EXPECT_THROW(graphics.Blit(material, Texture::FromBitmap({.Width = 1, .Height = 1, .Pixels = {0, 0, 0, 0}}), 1),
                 Error);
}

TEST_F(DrawingTest, ACameraThatKeepsItsDepthReadsBackTheDistanceOfItsOpaqueSurfaces) {
    AddAsset("materials/Glass.material.json", R"({"Blending": "Transparent"})");
    for (const bool orthographic : {false, true}) {
        Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
        camera.IsOrthographic = orthographic;
        camera.Near = 0.5f;
        camera.Far = 60;
        // Depth is kept only for a camera that asks, and ReadDepth gives an empty list otherwise.
        camera.DepthTexture = true;
        Object& wall = Box({-2, 0, 5}, {3, 6, 0.1f});  // Its face towards the camera is 14.95 away.
        // Glass in front hides nothing from the depth that blended surfaces read.
        Object& glass = Spawn(R"({"position": [-2, 0, 0], "components": {"MeshShape": {"Kind": "Box"},
            "MeshRenderer": {"Material": "Glass"}}})");
        Step();
        graphics.Capture();
        const std::vector<float> depth = graphics.ReadDepth();
        ASSERT_EQ(depth.size(), static_cast<std::size_t>(Width * Height));
        const auto at = [&](Vec3 world) {
            const Vec3 screen = camera.WorldToScreenPoint(world);
            // One value per pixel in rows from the top, so the row is flipped as in At and then
            // multiplied by the width.
            return depth[(Height - 1 - static_cast<int>(screen.y)) * Width + static_cast<int>(screen.x)];
        };
        const char* kind = orthographic ? "orthographic" : "perspective";
        EXPECT_NEAR(at({-2, 0, 4.95f}), 14.95f, 0.05f) << kind;
        // Depth is measured along the view direction and not along the ray. The ray to this point
        // is about 15.28 long, which would miss the tolerance.
        EXPECT_NEAR(at({-2.8f, 1.5f, 4.95f}), 14.95f, 0.05f) << kind << ": a flat wall is one distance across";
        // The wall ends at x -0.5, so this pixel is empty and holds the camera's Far of 60.
        EXPECT_NEAR(at({1.5f, 0, 4.95f}), 60, 0.05f) << kind << ": nothing there reads as far";
        // Everything goes before the second round, so that its picture comes from the orthographic
        // camera alone.
        camera.Self().Destroy();
        wall.Destroy();
        glass.Destroy();
        Step();
    }
}

TEST_F(DrawingTest, NoDepthTextureIsMadeUnlessACameraAsksForOne) {
    LookFrom({0, 0, -10}, {0, 0, 0});
    Box({0, 0, 5}, {3, 3, 0.1f});
    Step();
    graphics.Capture();
    EXPECT_FALSE(graphics.HasDepthTexture());
    // Without a depth texture the result is empty, so a caller has to check the size before it
    // indexes.
    EXPECT_TRUE(graphics.ReadDepth().empty());
}

}  // namespace

/*
 * Checks that a camera draws into the pixels of a canvas rectangle, also after the screen turns,
 * and that the viewport stays within the screen. ViewportFitter reads the rectangle beside it in
 * each Step and sets its Target camera. The arithmetic is tested alone through the static
 * ViewportOf, without a world.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/ViewportFitter.h"
#include "engine/render/Camera.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

TEST_F(CanvasTest, AFittedCameraDrawsIntoItsRectangleWhateverTheScreen) {
    Object& root = SpawnCanvas(R"(
        {"name": "Area", "components": {"CanvasRect": {"AnchorMin": [0, 0.5], "AnchorMax": [1, 1], "SizeDelta": [-40, -80],
                                                       "AnchoredPosition": [0, -20]},
                                        "ViewportFitter": {}}})");
    Camera& camera = Spawn(R"({"components": {"Camera": {}}})").Get<Camera>();
    root.FindObject("Area")->Get<ViewportFitter>().Target = camera;
    Step();
    // 20 in from each side; the upper half less 80, its middle 20 below the half's: 500 to 900 from the bottom.
    const Rect pixelsTall = camera.PixelRect();
    EXPECT_NEAR(pixelsTall.Min.x, 20, 0.01f);
    EXPECT_NEAR(pixelsTall.Min.y, 500, 0.01f);
    EXPECT_NEAR(pixelsTall.Max.x, 520, 0.01f);
    EXPECT_NEAR(pixelsTall.Max.y, 900, 0.01f);

    TheScreen().Width = 960;
    TheScreen().Height = 540;
    Step();
    // On the turned screen the scale is 540 / 960 = 0.5625, so the area's 500 to 900 units become
    // about 281 to 506 pixels.
    const Rect area = root.FindObject("Area")->Get<CanvasRect>().ScreenRect();
    const Rect pixelsWide = camera.PixelRect();
    EXPECT_NEAR(pixelsWide.Min.x, area.Min.x, 0.01f) << "it follows the rectangle as the screen turns";
    EXPECT_NEAR(pixelsWide.Max.y, area.Max.y, 0.01f);
    EXPECT_LE(pixelsWide.Max.y, 540.01f);
}

TEST(ViewportFitterTest, KeepsToTheScreen) {
    // Pixels are divided by the screen's size, here 100 by 50, and cut to 0 to 1: 25 / 100 = 0.25
    // and 10 / 50 = 0.2. In the last case the maximum is raised to the minimum, which gives an
    // empty viewport rather than a negative size.
    const struct {
        Rect Pixels;
        Rect Viewport;
    } cases[] = {
        {{{0, 0}, {100, 50}}, {{0, 0}, {1, 1}}},
        {{{25, 10}, {75, 40}}, {{0.25f, 0.2f}, {0.75f, 0.8f}}},
        {{{-50, -10}, {150, 60}}, {{0, 0}, {1, 1}}},           // swollen past the edges
        {{{80, 30}, {60, 20}}, {{0.8f, 0.6f}, {0.8f, 0.6f}}},  // turned inside out: nothing
    };
    for (const auto& c : cases) EXPECT_EQ(ViewportFitter::ViewportOf(c.Pixels, {100, 50}), c.Viewport);
}

}  // namespace

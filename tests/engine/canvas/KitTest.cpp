/*
 * Loads one scene and lays it out again at three window sizes, checking the labels, the buttons
 * and the two counters after each change. A Step follows each resize, because the rectangles and
 * text layouts are read from the frame that it lays out. The objects are found by name under the
 * first root of the active scene, so renaming one there fails the test.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

// Strict comparisons let boxes that merely share an edge pass: spans 0 to 10 and 10 to 20 do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// The kit's window and counters at the three window shapes that we look at.
TEST_F(CanvasTest, TheKitFitsEveryWindowShapeWithoutClippingOrOverlap) {
    world.AllScenes().LoadNow("UiPreview");
    for (const auto [width, height] : {std::pair{540, 960}, {540, 1200}, {768, 1024}}) {
        TheScreen().Width = width;
        TheScreen().Height = height;
        Step();
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        const Rect screen{{0, 0}, TheScreen().Size()};
        const float factor = world.AllScenes().FindAll<Canvas>().front()->ScaleFactor();
        for (Label* label : world.AllScenes().FindAll<Label>()) {
            const TextLayout& layout = label->Layout();
            EXPECT_TRUE(layout.Fits) << label->Self().Path() << " at " << shape;
            // An empty label has nothing to read, so its font size is not held to the minimum.
            if (!label->Text().empty()) EXPECT_GE(layout.FontSize, 16) << label->Self().Path();
        }
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const char* name : {"Close", "Claim", "Video", "Skip"}) {
            Object* button = world.AllScenes().Active().Roots().front()->FindObject(name);
            ASSERT_TRUE(button) << name;
            const Rect box = button->Get<CanvasRect>().ScreenRect();
            // Dividing by the scale factor turns pixels into canvas units: at a factor of 1.5, a
            // box 72 pixels wide counts as 48.
            EXPECT_GE(box.Size().x / factor, 48) << name;
            EXPECT_GE(box.Size().y / factor, 48) << name;
            EXPECT_TRUE(CanvasGraphic::Contains(screen, box.Min) && CanvasGraphic::Contains(screen, box.Max)) << name;
            // The press lands on the button itself, not on its caption or on something over it.
            const auto hits = RaycastCanvases(box.Center());
            ASSERT_FALSE(hits.empty());
            EXPECT_TRUE(hits.front().Graphic->Self().IsAtOrBelow(*button) ||
                        button->IsAtOrBelow(hits.front().Graphic->Self()))
                << name << " under " << hits.front().Graphic->Self().Path();
            // The box joins the list after this loop, so each pair is compared once and no button
            // is compared with itself.
            for (const auto& [other, otherBox] : buttons) EXPECT_FALSE(Overlap(box, otherBox)) << name << other;
            buttons.emplace_back(name, box);
        }
        Object& hud = *world.AllScenes().Active().Roots().front()->FindObject("Hud");
        const Rect gems = hud.FindObject("HudGems")->Get<CanvasRect>().ScreenRect();
        const Rect coins = hud.FindObject("HudCoins")->Get<CanvasRect>().ScreenRect();
        EXPECT_FALSE(Overlap(gems, coins)) << shape;
        EXPECT_LE(gems.Max.y, screen.Max.y);
    }
}

}  // namespace

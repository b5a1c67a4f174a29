/*
 * Checks where canvas rectangles end up, from plain anchors to rows, grids and pins, against
 * numbers worked out by hand. The default screen is 540 by 960 with y growing upwards, and most
 * expected values are pixels on it. SpawnCanvas builds a tree from JSON, the test changes a
 * rectangle or the screen, and ScreenRect gives the result. Layout components and screen changes
 * take effect in a Step, while a rectangle's own setters show without one.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Layouts.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

TEST_F(CanvasTest, AnchorsPivotsAndOffsetsPlaceARectangleInItsParent) {
    struct Case {
        Vec2 AnchorMin, AnchorMax, Pivot, SizeDelta, Position;
        Rect Expected;  // screen pixels; the parent spans (70, 280) to (470, 680)
    };
    // In the first case both anchors are the parent's middle, (270, 480), and half of 100 by 50
    // lies on each side. In the fourth the anchors span the whole parent, so SizeDelta is added to
    // its 400 by 400: 380 wide and 360 high. The fifth hangs from the top edge at 680: its pivot
    // is 5 lower, at 675, and the rectangle reaches 60 down to 615.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {{220, 455}, {320, 505}}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {{80, 300}, {180, 350}}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {{360, 610}, {460, 660}}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {{80, 300}, {460, 660}}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -5}, {{70, 615}, {470, 675}}},
        {{0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {{170, 280}, {370, 480}}},
    };
    Object& root = SpawnCanvas(R"({"name": "Parent", "components": {"CanvasRect": {"SizeDelta": [400, 400]}},
                                   "children": [{"name": "Child", "components": {"CanvasRect": {}}}]})");
    auto& child = root.FindObject("Parent/Child")->Get<CanvasRect>();
    // One child serves all the cases, so each case sets all five values and nothing is left over
    // from the one before.
    for (const Case& c : cases) {
        child.SetAnchors(c.AnchorMin, c.AnchorMax);
        child.SetPivot(c.Pivot);
        child.SetSizeDelta(c.SizeDelta);
        child.SetAnchoredPosition(c.Position);
        // No Step comes between the setters and this read, so the rectangle has to be up to date
        // without waiting for a frame.
        const Rect rect = child.ScreenRect();
        EXPECT_NEAR(glm::distance(rect.Min, c.Expected.Min), 0, 1e-3f) << c.AnchorMin.x << "," << c.Pivot.x;
        EXPECT_NEAR(glm::distance(rect.Max, c.Expected.Max), 0, 1e-3f) << c.AnchorMin.x << "," << c.Pivot.x;
        // The object sits on the pivot, so its world position is the pivot's.
        const Vec2 pivot = rect.Min + rect.Size() * c.Pivot;
        EXPECT_NEAR(glm::distance(Vec2(child.Self().Position()), pivot), 0, 1e-3f);
    }
}

TEST_F(CanvasTest, MovingTheObjectMovesTheRectangle) {
    Object& root =
        SpawnCanvas(R"({"name": "Icon", "components": {"CanvasRect": {"AnchorMin": [1, 1], "AnchorMax": [1, 1],
                                   "AnchoredPosition": [-50, -50]}}})");
    Object& icon = *root.FindObject("Icon");
    auto& rect = icon.Get<CanvasRect>();
    // Code that flies an icon sets its world position, here screen pixels, and layout keeps it there.
    icon.SetPosition({100, 200, 0});
    // The anchors are the parent's top right corner, (540, 960), so the new position is stored as
    // the offset (-440, -760) from it.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100 - 540, 200 - 960));
    Step();
    EXPECT_EQ(Vec2(icon.Position()), Vec2(100, 200));
    // It still hangs from its anchors when the parent changes.
    TheScreen().Height = 1000;
    Step();
    // The width still holds the scale at 1, so the extra 40 pixels only raise the top edge: 1000 -
    // 760 = 240.
    EXPECT_EQ(Vec2(icon.Position()), Vec2(100, 240));
}

TEST_F(CanvasTest, TheRootKeepsTheReferenceInsideTheSafeArea) {
    struct Case {
        int Width, Height;
        Vec2 InsetMin, InsetMax;
        float Factor;
        Vec2 Size;
    };
    // The factor is the smaller of safe width / 540 and safe height / 960, so the whole reference
    // fits and the other side gains room. For 768 by 1024 the height decides, 1024 / 960, and the
    // width becomes 768 / 1.0667 = 720 units. In the last case the insets leave 1080 by 1920 of
    // 2100, which gives exactly 2.
    const Case cases[] = {
        {540, 960, {0, 0}, {0, 0}, 1, {540, 960}},
        {540, 1200, {0, 0}, {0, 0}, 1, {540, 1200}},
        {768, 1024, {0, 0}, {0, 0}, 1024.0f / 960, {720, 960}},
        {1080, 2100, {0, 60}, {0, 120}, 2, {540, 960}},
    };
    // A square of 10 units at the canvas's bottom left corner shows both where that corner falls
    // and how many pixels a unit takes: at a factor of 2 it is 20 pixels wide.
    Object& root = SpawnCanvas(R"({"name": "Corner", "components": {"CanvasRect": {"AnchorMin": [0, 0],
                                   "AnchorMax": [0, 0], "Pivot": [0, 0], "SizeDelta": [10, 10]}}})");
    for (const Case& c : cases) {
        TheScreen().Width = c.Width;
        TheScreen().Height = c.Height;
        TheScreen().SafeInsetMin = c.InsetMin;
        TheScreen().SafeInsetMax = c.InsetMax;
        Step();
        const Canvas& canvas = root.Get<Canvas>();
        EXPECT_NEAR(canvas.ScaleFactor(), c.Factor, 1e-4f) << c.Width << "x" << c.Height;
        EXPECT_NEAR(glm::distance(root.Get<CanvasRect>().Size(), c.Size), 0, 0.01f) << c.Width << "x" << c.Height;
        // The bottom left corner of the canvas is that of the safe area.
        const Rect corner = root.FindObject("Corner")->Get<CanvasRect>().ScreenRect();
        EXPECT_NEAR(glm::distance(corner.Min, c.InsetMin), 0, 1e-3f);
        EXPECT_NEAR(corner.Size().x, 10 * c.Factor, 1e-3f);
    }
}

TEST_F(CanvasTest, RowsColumnsAndGridsPlaceTheirChildren) {
    // The inactive child lies between A and B, so a column that counted it would grow by another
    // 50 and a second gap. The row's children are 10 high in a row of 40, which lets StretchAcross
    // show.
    Object& root = SpawnCanvas(R"(
        {"name": "Column", "components": {"CanvasRect": {"SizeDelta": [200, 10]},
           "ColumnLayout": {"Spacing": 10, "Padding": [5, 5, 20, 20], "Alignment": "Top", "FitHeight": true}},
         "children": [{"name": "A", "components": {"CanvasRect": {"SizeDelta": [100, 50]}}},
                      {"name": "Hidden", "active": false, "components": {"CanvasRect": {"SizeDelta": [100, 50]}}},
                      {"name": "B", "components": {"CanvasRect": {"SizeDelta": [60, 30]}}}]},
        {"name": "Row", "components": {"CanvasRect": {"SizeDelta": [300, 40], "AnchoredPosition": [0, -300]},
           "RowLayout": {"Spacing": 4, "StretchAcross": true, "Alignment": "Right"}},
         "children": [{"name": "C", "components": {"CanvasRect": {"SizeDelta": [50, 10]}}},
                      {"name": "D", "components": {"CanvasRect": {"SizeDelta": [20, 10]}}}]},
        {"name": "Grid", "components": {"CanvasRect": {"SizeDelta": [230, 10], "AnchoredPosition": [0, 300]},
           "GridLayout": {"CellSize": [100, 40], "Spacing": [10, 5], "FitHeight": true}},
         "children": [{"name": "G0", "components": {"CanvasRect": {}}}, {"name": "G1", "components": {"CanvasRect": {}}},
                      {"name": "G2", "components": {"CanvasRect": {}}}]})");
    Step();
    const auto screen = [&root](const char* path) { return root.FindObject(path)->Get<CanvasRect>().ScreenRect(); };
    // The column grows to 20 + 50 + 10 + 30 + 20 = 130 around the middle of the screen, 415 to 545.
    EXPECT_NEAR(root.FindObject("Column")->Get<CanvasRect>().Height(), 130, 1e-3f);
    // The column's top is 545; 20 of padding puts A's top at 525 and its bottom at 475. B follows
    // 10 lower, from 465 to 435, and both are centred on 270.
    EXPECT_EQ(screen("Column/A"), (Rect{{220, 475}, {320, 525}}));
    EXPECT_EQ(screen("Column/B"), (Rect{{240, 435}, {300, 465}}));
    // The row's children fill its height and sit at its right end: 50 + 4 + 20 ends at 420.
    EXPECT_EQ(screen("Row/C"), (Rect{{346, 160}, {396, 200}}));
    EXPECT_EQ(screen("Row/D"), (Rect{{400, 160}, {420, 200}}));
    // Two columns fit 230 units; the third cell starts the second row.
    EXPECT_NEAR(root.FindObject("Grid")->Get<CanvasRect>().Height(), 85, 1e-3f);
    const Rect grid = screen("Grid");
    // A cell of 100 and a gap of 10 put the second column 110 in. A third column would need 320 of
    // the 230 units.
    EXPECT_EQ(screen("Grid/G1").Min, Vec2(grid.Min.x + 110, grid.Max.y - 40));
    EXPECT_EQ(screen("Grid/G2").Min, Vec2(grid.Min.x, grid.Max.y - 85));
}

// Row sizes itself to its visible children, so hiding First both moves and lowers Button. Pin and
// Ring have to see the new place within that same Step; working from the rectangle of the frame
// before would leave them one frame behind.
TEST_F(CanvasTest, APinPutsItsChildrenOnItsTargetInTheFrameThatARowMovesIt) {
    Object& root = SpawnCanvas(R"(
        {"name": "Row", "components": {"CanvasRect": {"AnchorMin": [0.5, 0], "AnchorMax": [0.5, 0], "Pivot": [0.5, 0],
            "AnchoredPosition": [0, 40]}, "RowLayout": {"Spacing": 10, "FitWidth": true, "FitHeight": true}},
         "children": [{"name": "First", "components": {"CanvasRect": {"SizeDelta": [100, 80]}}},
                      {"name": "Button", "components": {"CanvasRect": {"SizeDelta": [120, 60]}}}]},
        {"name": "Pin", "components": {"CanvasRect": {"AnchorMin": 0, "AnchorMax": 1, "SizeDelta": 0},
                                       "PinLayout": {"Target": "Button", "Point": [0.5, 1]}},
         "children": [{"name": "Hand", "components": {"CanvasRect": {"SizeDelta": [40, 50], "Pivot": [0.5, 0]}}}]},
        {"name": "Ring", "components": {"CanvasRect": {"SizeDelta": [10, 10], "AnchoredPosition": [99, 99]},
                                        "PinLayout": {"Target": "Button", "FitTarget": true, "Margin": 6}},
         "children": [{"name": "Frame", "components": {"CanvasRect": {}}}]})");
    const auto screen = [&root](const char* path) { return root.FindObject(path)->Get<CanvasRect>().ScreenRect(); };
    struct Case {
        bool FirstShown;
        Rect Button;  // a row of 230 or 120 wide centred on 270, its children at its top
    };
    // With First shown the row is 100 + 10 + 120 = 230 wide, from 155 to 385, and Button takes the
    // last 120. Its height is First's 80 above the offset of 40, so Button's top is at 120.
    // Without First the row shrinks to Button itself, 120 by 60.
    for (const Case& c : {Case{true, {{265, 60}, {385, 120}}}, Case{false, {{210, 40}, {330, 100}}}}) {
        root.FindObject("First")->SetActive(c.FirstShown);
        Step();
        ASSERT_EQ(screen("Button"), c.Button);
        // Hand's pivot is its bottom middle and the pin's point is the target's top middle, so it
        // stands on the button, 20 to each side.
        EXPECT_EQ(screen("Hand"),
                  (Rect{{c.Button.Center().x - 20, c.Button.Max.y}, {c.Button.Center().x + 20, c.Button.Max.y + 50}}));
        // FitTarget gives the child the target's box, and the margin widens it by 6 on each side:
        // 210 to 330 becomes 204 to 336.
        EXPECT_EQ(screen("Frame"), (Rect{c.Button.Min - Vec2(6), c.Button.Max + Vec2(6)}));
    }
    // A target that goes leaves the pinned where they were.
    const Rect frame = screen("Frame");
    root.FindObject("Button")->SetActive(false);
    Step();
    EXPECT_EQ(screen("Frame"), frame);
}

}  // namespace

#include "common/scene/UIExtensions.h"

#include "common/rendering/RenderingExtensions.h"
#include "common/rendering/TweenExtensions.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using Engine::CanvasRect;

/// On the default 540 by 960 screen, where a canvas unit is a pixel: a view 200 high in the middle over a list
/// `listHeight` high, centred on it, with a row at `rowY` from the list's centre.
class UIExtensionsTest : public Testing::WorldTest {
protected:
    /// `top` hangs the list from the view's top edge by its own, in place of centring it.
    Engine::ScrollView& MakeList(float listHeight, float rowY, bool top = false) {
        const char* hung = top ? R"("AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1], "Pivot": [0.5, 1], )" : "";
        Object& root = Spawn(fmt::format(R"({{"components": {{"CanvasRect": {{}}, "Canvas": {{}}}}, "children": [
            {{"name": "View", "components": {{"Image": {{"SizeDelta": [200, 200]}}, "ScrollView": {{"Content": "List",
              "Movement": "Unrestricted", "Inertia": false}}}},
              "children": [{{"name": "List", "components": {{"CanvasRect": {{{}"SizeDelta": [300, {}]}}}},
                "children": [{{"name": "Row", "components": {{"Image": {{"SizeDelta": [100, 50],
                               "AnchoredPosition": [40, {}]}}}}}}]}}]}}]}})",
                                         hung, listHeight, rowY));
        return root.FindObject("View")->Get<Engine::ScrollView>();
    }
    static Object& Row(Engine::ScrollView& view) { return *view.Self().FindObject("List/Row"); }
    static Vec2 ListAt(Engine::ScrollView& view) { return view.Content->AnchoredPosition(); }
};

TEST_F(UIExtensionsTest, SnapsAnItemToTheMiddleWithinTheListsReach) {
    struct Case {
        float listHeight;
        float rowY;
        float snapped;
        bool top = false;
    };
    // The reach is half the list less half the view: 400 for 1000, and -50 for a list shorter than the view, which
    // sends anything below 50 to 50 and the rest to -50. A list hung from the top of the view has its middle 400
    // below the view's at rest, so the same snaps lie 400 further up.
    const Case cases[] = {{1000, -300, 300}, {1000, -450, 400},       {1000, 450, -400},       {100, 0, 50},
                          {100, -60, -50},   {1000, -300, 700, true}, {1000, -450, 800, true}, {1000, 450, 0, true}};
    for (const Case& c : cases) {
        Engine::ScrollView& view = MakeList(c.listHeight, c.rowY, c.top);
        view.Content->SetAnchoredPosition({25, 0});
        UIExtensions::SnapVerticallyNow(view, Row(view));
        EXPECT_EQ(ListAt(view), Vec2(0, c.snapped)) << c.listHeight << " " << c.rowY << " " << c.top;
    }
}

TEST_F(UIExtensionsTest, AnimatedSnapsReplaceEachOtherAndKeepX) {
    Engine::ScrollView& view = MakeList(1000, -300);
    view.Content->SetAnchoredPosition({25, 0});
    UIExtensions::SnapVerticallyAnimated(view, Row(view), 1, Engine::Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(ListAt(view).y, 150, 10);
    const Tween second = UIExtensions::SnapVerticallyAnimated(view, Row(view), 0.2f, Engine::Ease::Linear);
    Wait(0.3f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(ListAt(view), Vec2(25, 300));
    Wait(1);
    EXPECT_EQ(ListAt(view), Vec2(25, 300));
}

TEST_F(UIExtensionsTest, SnapsSidewaysOrFreelyAndMeasuresFromTheTop) {
    Engine::ScrollView& view = MakeList(1000, -450);
    UIExtensions::SnapHorizontallyNow(view, Row(view).Get<CanvasRect>());
    EXPECT_EQ(ListAt(view), Vec2(-40, 0));
    UIExtensions::SnapNow(view, Row(view).Get<CanvasRect>());
    EXPECT_EQ(ListAt(view), Vec2(-40, 450));  // past the reach of 400: no limit

    Row(view).SetLocalScale(Vec3(2));
    const Engine::Rect rect = UIExtensions::GetScreenSpaceRect(Row(view).Get<CanvasRect>());
    const Vec3 at = Row(view).Position();
    EXPECT_EQ(rect.Size(), Vec2(200, 100));
    EXPECT_EQ(rect.Min, Vec2(at.x - 100, 960 - at.y - 50));
}

TEST_F(UIExtensionsTest, GraphicsFadeAndBlink) {
    Engine::ScrollView& view = MakeList(1000, 0);
    auto& image = Row(view).Get<Engine::Image>();
    image.SetTint({1, 0.5f, 0, 1});
    RenderingExtensions::ChangeAlpha(image, 0.2f, -1);
    EXPECT_EQ(image.Tint().A, 1);
    RenderingExtensions::ChangeAlpha(image, 0.2f, 5);
    EXPECT_NEAR(image.Tint().A, 0.2f, 1e-6f);
    EXPECT_EQ(image.Tint().WithAlpha(1), (Color{1, 0.5f, 0, 1}));
    RenderingExtensions::ChangeAlpha(image, 0.6f);
    EXPECT_EQ(image.Tint().A, 0.6f);

    // The rest colour is the one at the call, not whatever it is when the blink ends.
    const Color start = image.Tint();
    TweenExtensions::DOBlink(image, 0.3f, Color::White());
    Wait(0.1f);
    image.SetTint(Color::Black());
    Wait(0.3f);
    EXPECT_EQ(image.Tint(), start);
    TweenExtensions::DOBlink(image, 0.3f, Color::White(), Color::Black());
    Wait(0.4f);
    EXPECT_EQ(image.Tint(), Color::Black());
}

}  // namespace

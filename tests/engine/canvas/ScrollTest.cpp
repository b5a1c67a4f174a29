#include "CanvasFixture.h"
#include "engine/canvas/ScrollView.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

/// A view 200 high over a list 1000 high, its top at the view's top.
class ScrollTest : public CanvasTest {
protected:
    ScrollView& MakeList() {
        Object& root = SpawnCanvas(R"({"name": "View", "components": {"Image": {"SizeDelta": [200, 200]},
                                         "RectMask": {}, "ScrollView": {"Content": "List"}},
            "children": [{"name": "List", "components": {"CanvasRect": {"AnchorMin": [0, 1], "AnchorMax": [1, 1],
                          "Pivot": [0.5, 1], "SizeDelta": [0, 1000]}},
                          "children": [{"name": "Row", "components": {"Image": {"SizeDelta": [180, 40]}}}]}]})");
        return root.FindObject("View")->Get<ScrollView>();
    }

    float ListY(ScrollView& view) { return view.Content->AnchoredPosition().y; }

    /// Drags up by `step` pixels a frame, `frames` times, from the middle of the view.
    void Fling(float step, int frames) {
        Vec2 at(270, 480);
        Touch(PointerPhase::Down, at);
        for (int i = 0; i < frames; ++i) {
            at.y += step;
            Touch(PointerPhase::Move, at);
            Step();
        }
        Touch(PointerPhase::Up, at);
    }
};

TEST_F(ScrollTest, AFlingGlidesOnAndSlowsDown) {
    ScrollView& view = MakeList();
    Step();
    // A press on a row that takes no drags scrolls the list it is in.
    Fling(10, 10);
    const float released = ListY(view);
    EXPECT_NEAR(released, 100 - 10, 1) << "the first 10 pixels only pass the drag threshold";
    EXPECT_GT(view.Velocity().y, 300);
    Step();
    const float speed = view.Velocity().y;
    EXPECT_GT(ListY(view), released);
    Wait(1);
    EXPECT_LT(view.Velocity().y, speed * 0.2f);
    Wait(3);
    EXPECT_EQ(view.Velocity().y, 0);
    const float stopped = ListY(view);
    Step(10);
    EXPECT_EQ(ListY(view), stopped);
    EXPECT_GT(stopped, released + 50);
}

TEST_F(ScrollTest, PullingPastAnEndGivesLessAndSpringsBack) {
    ScrollView& view = MakeList();
    Step();
    Fling(-20, 10);  // downwards, past the top
    const float pulled = ListY(view);
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -170) << "the rubber band gives less than the finger moved";
    Wait(1);
    EXPECT_NEAR(ListY(view), 0, 0.5f);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-3f);

    view.Movement = ScrollMovement::Clamped;
    Fling(-20, 10);
    EXPECT_NEAR(ListY(view), 0, 1e-3f);
    view.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ListY(view), 800, 1e-3f);
}

}  // namespace

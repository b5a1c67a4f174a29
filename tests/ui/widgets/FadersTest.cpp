/*
 * Checks fades and tints laid over other content: the UIShowHide panel, the two dimmers and the
 * desaturator. Each test spawns a small canvas, calls the widget and reads alpha or active state
 * between waits, some of which stop mid-fade on purpose. For the panel, alpha is not enough, so a
 * tap in the middle also shows whether presses get through to the object behind.
 */
#include "engine/canvas/Effects.h"
#include "ui/widgets/Dimmers.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/widgets/WidgetsTest.h"

namespace {

using namespace CodeBase;
using Engine::CanvasGroup;
using Engine::Image;
using Engine::Object;

class FadersTest : public Testing::WidgetsTest {
protected:
    /// Whether a tap in the middle gets past the panel to the button behind it.
    bool TapReachesBehind() {
        // Forgets earlier taps, so the answer speaks for this tap alone.
        behind->Heard.clear();
        Tap(Middle);
        return !behind->Heard.empty();
    }

    // Points into the spawned canvas and must be set before TapReachesBehind is called.
    Testing::PointerRecorder* behind = nullptr;
};

TEST_F(FadersTest, AFaderBlocksPressesOnlyOnceShownAndStopsAtOnceWhenHiding) {
    Object& root = SpawnCanvas(R"(
        {"name": "Behind", "components": {"Image": {}, "PointerRecorder": {}}},
        {"name": "Panel", "components": {"CanvasRect": {"SizeDelta": 300}, "CanvasGroup": {},
                                         "UIShowHide": {"_hideOnStart": true}},
         "children": [{"name": "Glass", "components": {"Image": {}}}]})");
    behind = &root.FindObject("Behind")->Get<Testing::PointerRecorder>();
    auto& fader = root.FindObject("Panel")->Get<UIShowHide>();
    auto& group = root.FindObject("Panel")->Get<CanvasGroup>();
    Step();
    EXPECT_FALSE(fader.IsShown());
    EXPECT_EQ(group.Alpha, 0);
    EXPECT_TRUE(TapReachesBehind());

    fader.Show(false);
    // Three frames are enough to start the fade but not to finish it, so alpha lies strictly
    // between 0 and 1.
    Step(3);
    EXPECT_GT(group.Alpha, 0);
    EXPECT_LT(group.Alpha, 1);
    EXPECT_TRUE(TapReachesBehind()) << "still fading in";
    Wait(0.2f);
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_FALSE(TapReachesBehind());

    // Serves as a marker: a show that did anything would overwrite 0.4 with its own alpha.
    group.Alpha = 0.4f;
    fader.Show(true);
    EXPECT_EQ(group.Alpha, 0.4f) << "already shown, so even an immediate show does nothing";

    fader.Hide(false);
    EXPECT_TRUE(TapReachesBehind()) << "a hide lets presses through from its start";
    Step(2);
    EXPECT_LT(group.Alpha, 0.4f);
    fader.Show(true);
    Wait(0.3f);
    // A hide still running would have pulled alpha down again during the 0.3 seconds waited.
    EXPECT_EQ(group.Alpha, 1) << "the hide's fade was ended, not left to finish";
    EXPECT_FALSE(TapReachesBehind());
}

TEST_F(FadersTest, TheDimmerStartsHiddenAndFadesToItsAuthoredAlpha) {
    // The authored alpha is the 99 at the end of "#00000099", hexadecimal for 153, and 153 / 255 =
    // 0.6. That is where the fade must end, not at 1.
    auto& dimmer = SpawnOn<UIDimmer>(R"({"components": {"CanvasRect": {},
            "UIDimmer": {"backgroundDimmer": "Back", "black": "Black"}},
        "children": [{"name": "Back", "components": {"Image": {"Color": "#00000099"}}},
                     {"name": "Black", "active": false, "components": {"Image": {"Color": "#000000"}}}]})");
    Object& back = *dimmer.Self().FindObject("Back");
    Wait(0.25f);
    EXPECT_FALSE(back.IsActiveSelf());
    EXPECT_FALSE(dimmer.IsDimmed());

    dimmer.ShowDimmer();
    EXPECT_TRUE(back.IsActiveSelf());
    Wait(0.25f);
    EXPECT_NEAR(back.Get<Image>().Alpha(), 0.6f, 1e-6f);
    EXPECT_TRUE(dimmer.IsDimmed());

    dimmer.HideDimmer();
    // Black is turned on while the background is still fading out, and the fade must finish all
    // the same.
    dimmer.BlackOn();
    Wait(0.25f);
    EXPECT_FALSE(back.IsActiveSelf());
    EXPECT_FALSE(dimmer.IsDimmed());
    EXPECT_TRUE(dimmer.Self().FindObject("Black")->IsActiveSelf());
}

TEST_F(FadersTest, TheScrollDimmerFollowsThePositionPastBothEnds) {
    // Unrestricted movement lets the list be placed outside 0 to 1, which the first and last
    // positions below need.
    Object& root = SpawnCanvas(R"({"name": "List", "components": {"CanvasRect": {"SizeDelta": [300, 400]},
            "ScrollView": {"Content": "Content", "Movement": "Unrestricted"}},
        "children": [{"name": "Content", "components": {"CanvasRect": {"AnchorMin": [0, 1], "AnchorMax": [1, 1],
                                                                       "Pivot": [0.5, 1], "SizeDelta": [0, 1400]}}},
                     {"name": "Shade", "components": {"Image": {"Color": "#000000"},
                         "ScrollRectVerticalDimmerActivator": {"_visibleAt": [0.2, 0.8]}}}]})");
    auto& list = root.FindObject("List")->Get<Engine::ScrollView>();
    auto& shade = root.FindObject("Shade")->Get<Image>();
    // Alpha is the position's place within 0.2 to 0.8 and is not clamped: (0.5 - 0.2) / 0.6 = 0.5,
    // (-0.4 - 0.2) / 0.6 = -1 and (1.4 - 0.2) / 0.6 = 2.
    for (const auto [position, alpha] :
         {std::pair{-0.4f, -1.0f}, {0.2f, 0.0f}, {0.5f, 0.5f}, {0.8f, 1.0f}, {1.4f, 2.0f}}) {
        list.SetNormalizedPosition({0, position});
        Step();
        EXPECT_NEAR(shade.Alpha(), alpha, 1e-4f) << "at " << position;
    }
}

TEST_F(FadersTest, TheDesaturatorGreysItsImagesWhileEnabled) {
    auto& greying = SpawnOn<UIImageDesaturator>(R"({"components": {"Image": {}, "UIImageDesaturator": {}},
        "children": [{"name": "Icon", "components": {"Image": {}}},
                     {"name": "Hidden", "active": false, "components": {"Image": {}}}]})");
    Object& self = greying.Self();
    Step();
    EXPECT_EQ(self.Get<Engine::Desaturate>().Amount, 1);
    EXPECT_EQ(self.FindObject("Icon")->Get<Engine::Desaturate>().Amount, 1);
    EXPECT_EQ(self.FindObject("Hidden")->Find<Engine::Desaturate>(), nullptr) << "only active images are taken";
    greying.SetEnabled(false);
    // The effect component stays on the icon after disabling, with its amount back at 0.
    EXPECT_EQ(self.FindObject("Icon")->Get<Engine::Desaturate>().Amount, 0);
}

}  // namespace

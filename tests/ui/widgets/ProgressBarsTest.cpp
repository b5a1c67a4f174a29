/*
 * Checks three kinds of progress bar and a width constraint. AdvancedProgressBar fills an image
 * under a mask and writes a number, ProgressBar moves anchors or a radial fill depending on its
 * direction, and ProgressBarElements builds its segments from a template asset. Calls that act
 * immediately are read back straight away, while animated ones are read after a few frames and
 * again once their time has passed.
 */
#include <string>
#include <vector>

#include "ui/widgets/WidgetsTest.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/progress/ProgressBarElements.h"

namespace {

using namespace CodeBase;
using Engine::Image;
using Engine::Label;
using Engine::Object;

class ProgressBarsTest : public Testing::WidgetsTest {
protected:
    ProgressBarsTest() {
        // Stored in the constructor so that the "_elementTemplate" path "test/Segment" can be
        // resolved when a segmented bar is set up.
        AddAsset("test/Segment.json", R"({"components": {"Image": {"SizeDelta": 20},
            "ProgressBarElement": {"_image": ".", "_activeColor": "#00FF00", "_inactiveColor": "#333333"}}})");
    }

    // Gives every direction the same hierarchy. The fill time is 0.5 seconds, so a wait of 0.6
    // sees an animated fill finished.
    ProgressBar& SpawnBar(const std::string& direction) {
        return SpawnOn<ProgressBar>(R"({"components": {"CanvasRect": {"SizeDelta": [300, 30]}, "CanvasGroup": {},
                "ProgressBar": {"fill": "Fill", "fillTime": 0.5, "direction": ")" +
                                    direction + R"("}},
            "children": [{"name": "Area", "components": {"CanvasRect": {"AnchorMin": 0, "AnchorMax": 1, "SizeDelta": 0}},
                "children": [{"name": "Fill", "components": {"Image": {"AnchorMin": 0, "AnchorMax": [0, 1],
                                                                       "SizeDelta": 0, "Kind": "Filled"}}}]}]})");
    }

    // Writes one digit per segment in element order, so "11000" means the first two of five are
    // lit.
    static std::string Lit(const ProgressBarElements& bar) {
        std::string lit;
        for (const auto& element : bar.Elements()) lit += element->IsActive() ? '1' : '0';
        return lit;
    }
};

TEST_F(ProgressBarsTest, TheMaskedBarShowsItsFillAndItsNumber) {
    auto& bar = SpawnOn<AdvancedProgressBar>(R"({"components": {"Image": {"SizeDelta": [300, 30]},
            "AdvancedProgressBar": {"_fillText": "Number", "_textFillMultiplier": 100, "_textFormat": "{0:0}%"}},
        "children": [{"name": "Fill", "components": {"Image": {"Kind": "Filled", "FillAmount": 0}, "RectMask": {}}},
                     {"name": "Number", "components": {"Label": {}}}]})");
    const Image& fill = bar.Self().FindObject("Fill")->Get<Image>();
    const Label& number = bar.Self().FindObject("Number")->Get<Label>();
    bar.SetFillNow(0.456f);
    EXPECT_FLOAT_EQ(fill.FillAmount, 0.456f) << "the image under the mask was found by itself";
    // 0.456 times the multiplier of 100 is 45.6, which the format "{0:0}%" rounds to a whole
    // number.
    EXPECT_EQ(number.Text(), "46%");

    int completions = 0;
    bar.SetFillAnimated(1, [&completions] { ++completions; });
    // The reported fill jumps to the target while the image and the number are still on their way,
    // so it cannot be used to tell whether the animation has ended.
    EXPECT_EQ(bar.CurrentFill01(), 1) << "the target, at once";
    Step(2);
    EXPECT_GT(fill.FillAmount, 0.456f);
    EXPECT_LT(fill.FillAmount, 1);
    Wait(0.25f);
    EXPECT_EQ(fill.FillAmount, 1);
    EXPECT_EQ(number.Text(), "100%");
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressBarsTest, ABarWithoutAMaskImageIsAContentFault) {
    SpawnOn<AdvancedProgressBar>(R"({"components": {"CanvasRect": {}, "AdvancedProgressBar": {}}})");
    // Taking the errors also removes them from the log, and the match requires exactly one.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("needs a mask image")));
}

TEST_F(ProgressBarsTest, DirectionalFillsClampOnlyWhenImmediate) {
    ProgressBar& bar = SpawnBar("LeftToRight");
    auto& fill = bar.Self().FindObject("Fill")->Get<Image>();
    bar.UpdateFillNow(1.5f);
    // The immediate call stops at 1, while the animated one below runs on to 1.5 and leaves the
    // fill wider than its area.
    EXPECT_EQ(fill.AnchorMax().x, 1);
    bar.UpdateFillAnimated(1.5f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.5f);

    bar.Self().SetActive(false);
    // Both calls are made while the bar is inactive and must not be kept for later: once active
    // again, the bar still shows 1.5 from before.
    bar.UpdateFillNow(0.3f);
    bar.StartBlinking(0.2f, 0);
    bar.Self().SetActive(true);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.5f) << "an inactive bar ignores fills";
    EXPECT_EQ(bar.Get<Engine::CanvasGroup>().Alpha, 1) << "and blinks";

    ProgressBar& rightToLeft = SpawnBar("RightToLeft");
    rightToLeft.UpdateFillNow(0.25f);
    // This direction moves the left edge instead of the right: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(rightToLeft.Self().FindObject("Fill")->Get<Image>().AnchorMin().x, 0.75f);

    ProgressBar& radial = SpawnBar("Radial");
    auto& round = radial.Self().FindObject("Fill")->Get<Image>();
    radial.UpdateFillNow(0.8f);
    radial.UpdateFillAnimated(0.9f);
    Step();
    // After one frame the amount is below 0.5 although 0.8 was set just before, so the animation
    // cannot have started from 0.8.
    EXPECT_LT(round.FillAmount, 0.5f) << "a radial bar fills from empty every time";
    Wait(0.6f);
    EXPECT_FLOAT_EQ(round.FillAmount, 0.9f);
}

TEST_F(ProgressBarsTest, AnImmediateShowOutrunsAHideUnderWay) {
    ProgressBar& bar = SpawnBar("LeftToRight");
    const auto& group = bar.Get<Engine::CanvasGroup>();
    bar.Hide(false);
    Step(3);
    EXPECT_LT(bar.Self().LocalScale().x, 1);
    bar.Show(true);
    // Long enough for a hide left running to show itself by lowering alpha or scale again.
    Wait(0.3f);
    EXPECT_EQ(bar.Self().LocalScale(), Vec3(1));
    EXPECT_EQ(group.Alpha, 1);

    bar.Hide(true);
    EXPECT_EQ(group.Alpha, 0);
    // The animated show now starts from a fully hidden bar and has to restore both alpha and
    // scale.
    bar.Show(false);
    Wait(0.4f);
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_NEAR(bar.Self().LocalScale().x, 1, 1e-6f);
}

TEST_F(ProgressBarsTest, SegmentsLightFromTheirEndAndShrinkFromTheLast) {
    auto& bar = SpawnOn<ProgressBarElements>(R"({"components": {"CanvasRect": {},
            "ProgressBarElements": {"_elementTemplate": "test/Segment"}},
        "children": [{"name": "Placeholder"}, {"name": "SegmentsContent", "components": {"CanvasRect": {}},
                      "children": [{"name": "Preview"}]}]})");
    Object& content = *bar.Self().FindObject("SegmentsContent");
    // All three rows use 2 of 5. LeftRight lights the first two, LeftRightInverted leaves those
    // two dark and lights the rest, and RightLeft leaves the last two dark, so it lights 5 - 2 = 3
    // from the front.
    for (const auto [type, lit] : {std::pair{ProgressBarFillType::LeftRight, "11000"},
                                   {ProgressBarFillType::LeftRightInverted, "00111"},
                                   {ProgressBarFillType::RightLeft, "11100"}}) {
        bar.SetFillType(type);
        bar.Setup(2, 5);
        EXPECT_EQ(Lit(bar), lit) << Engine::NameOf(type);
    }
    // The preview object is counted out only after a frame has passed.
    Step();
    EXPECT_EQ(content.Children().size(), 5u) << "the preview in the content made way for the segments";
    EXPECT_EQ(content.Children().front()->Get<Image>().Tint(), (Color{0, 1, 0, 1}));

    // A copy, because the next Setup shortens the bar's own list. It keeps references to all five
    // segments for the comparison below.
    const std::vector<Ref<ProgressBarElement>> before = bar.Elements();
    bar.SetFillType(ProgressBarFillType::LeftRight);
    bar.Setup(1, 3);
    // The three remaining segments are the same objects as before, not new ones, so references to
    // them outlive a smaller Setup.
    EXPECT_TRUE(std::equal(bar.Elements().begin(), bar.Elements().end(), before.begin()));
    EXPECT_EQ(Lit(bar), "100");
    Step();
    EXPECT_EQ(content.Children().size(), 3u);
    // A reference to a removed segment tests false after the step, which shows that the last two
    // are gone and not merely hidden.
    EXPECT_FALSE(before[3]);
    EXPECT_FALSE(before[4]);
}

TEST_F(ProgressBarsTest, AWidthConstraintFollowsOnlyChanges) {
    Object& root = SpawnCanvas(R"({"name": "Target", "components": {"CanvasRect": {"SizeDelta": [200, 40]}}},
        {"name": "Follower", "components": {"CanvasRect": {}, "UIWidthConstrain": {"target": "Target", "offset": 20}}})");
    auto& target = root.FindObject("Target")->Get<Engine::CanvasRect>();
    auto& follower = root.FindObject("Follower")->Get<Engine::CanvasRect>();
    Step();
    // The target's width of 200 plus the offset of 20.
    EXPECT_EQ(follower.SizeDelta().x, 220);
    follower.SetSizeDeltaX(50);
    Step();
    // The constraint does not force its width every frame, so a size set by hand lasts until the
    // target's width changes.
    EXPECT_EQ(follower.SizeDelta().x, 50) << "the target has not changed";
    target.SetSizeDeltaX(300);
    Step();
    EXPECT_EQ(follower.SizeDelta().x, 320);
}

}  // namespace

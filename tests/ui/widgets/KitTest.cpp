/*
 * Loads the KitPreview scene and checks its authored layout with real values: that long amounts
 * fit their labels and that the progress bars respond to their owners.
 */
#include "engine/scene/Scenes.h"
#include "ui/widgets/WidgetsTest.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"
#include "ui/widgets/progress/ProgressBarElements.h"

namespace {

using namespace CodeBase;
using Engine::Label;
using Engine::Object;

class KitTest : public Testing::WidgetsTest {
protected:
    Object& LoadPreview() {
        world.AllScenes().LoadNow("KitPreview");
        Step();
        return *world.AllScenes().Active().Roots().front();
    }
};

TEST_F(KitTest, TheLongestAmountsFitTheCountersAtFullSize) {
    // The amounts are set before the scene loads, so the counters meet them on their first frame.
    // Gold gets the largest value a 32-bit int can hold.
    Progress().GetCurrencyData(eCurrency::Gems).SetValue(99'999'999);
    Progress().GetCurrencyData(eCurrency::Gold).SetValue(2'147'483'647);
    Progress().CurrentLevelNumber.SetValue(9999);
    Object& preview = LoadPreview();
    Wait(3);
    for (const char* counter : {"Gems", "Gold"}) {
        auto& value = preview.FindObject(counter)->FindObject("Value")->Get<Label>();
        const Engine::TextLayout& layout = value.Layout();
        EXPECT_TRUE(layout.Fits) << counter;
        // Fitting alone could also come from shrinking the text, so the laid out size must equal
        // the authored one. The level label further down may shrink, but not below 30.
        EXPECT_EQ(layout.FontSize, value.FontSize) << counter << " shows " << value.Text();
    }
    auto& level = preview.FindObject("Hud/Level/Level")->Get<Label>();
    EXPECT_EQ(level.Text(), "LEVEL 9999");
    EXPECT_TRUE(level.Layout().Fits);
    EXPECT_GE(level.Layout().FontSize, 30);
}

TEST_F(KitTest, TheBarsOfTheKitFillFromTheirOwners) {
    Object& preview = LoadPreview();
    auto& goal = preview.FindObject("Goal")->Get<AdvancedProgressBar>();
    goal.SetFillNow(0.25f);
    EXPECT_EQ(preview.FindObject("Goal")->FindObject("Number")->Get<Label>().Text(), "25%");

    Object& steps = *preview.FindObject("Steps");
    auto& segments = steps.Get<ProgressBarElements>();
    segments.Setup(4, 6);
    Step();
    Object& content = *steps.FindObject("Content");
    // Asserted rather than expected, because the lines below index into the children. With 4 of 6
    // lit, index 3 is the last lit segment and index 4 the first dark one.
    ASSERT_EQ(content.Children().size(), 6u) << "the template's own segments made way";
    EXPECT_EQ(content.Children()[3]->Get<Engine::Image>().Tint(),
              Engine::Color(0x7B / 255.0f, 0xD6 / 255.0f, 0x3C / 255.0f, 1));
    EXPECT_FALSE(content.Children()[4]->Get<ProgressBarElement>().IsActive());
}

}  // namespace

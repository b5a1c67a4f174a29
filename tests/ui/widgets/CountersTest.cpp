/*
 * Checks the texts that follow numbers: currency counters, the level label and the loading dots. A
 * test writes to the progress record, the widget reacts, and the label's text is read back, either
 * at once or frame by frame through Shown. What a counter shows at first depends on the amount set
 * before it is spawned, so the order of those two steps matters.
 */
#include <string>
#include <vector>

#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/UICurrencyUpdater.h"
#include "ui/widgets/WidgetsTest.h"

namespace {

using namespace CodeBase;
using Engine::Label;
using Engine::Object;

class CountersTest : public Testing::WidgetsTest {
protected:
    // The extra fields are spliced into the JSON right after "_currency", so a non-empty string
    // must begin with a comma.
    Label& SpawnCounter(const std::string& fields = "") {
        auto& counter = SpawnOn<UICurrencyUpdater>(R"({"components": {"CanvasRect": {},
                "UICurrencyUpdater": {"_currency": "Gems")" +
                                                   fields + R"(}},
            "children": [{"name": "Value", "components": {"Label": {}}}]})");
        return counter.Self().FindObject("Value")->Get<Label>();
    }

    ReactiveInt& Gems() { return Progress().GetCurrencyData(eCurrency::Gems); }

    /// What the label shows on each frame until it has held still for a while.
    std::vector<int> Shown(const Label& label) {
        std::vector<int> shown{std::stoi(label.Text())};
        // Ends after a quarter of a second without change, for example 15 equal frames in a row at
        // 60 a second or 7 at 30. A pause in the counting longer than that would cut the list
        // short.
        for (int still = 0; still < framesPerSecond / 4;) {
            Step();
            const int now = std::stoi(label.Text());
            // Must come before the push below, which makes the last entry equal to the current
            // number.
            still = now == shown.back() ? still + 1 : 0;
            if (now != shown.back()) shown.push_back(now);
        }
        return shown;
    }
};

TEST_F(CountersTest, ACountUpEndsOnTheExactAmountAtAnyFrameRate) {
    struct Case {
        int From, To;
    };
    for (const int rate : {30, 60, 120}) {
        framesPerSecond = rate;
        // A float cannot tell neighbouring integers apart near 99'999'999 and rounds 2'147'483'647
        // up to 2'147'483'648, so the last two rows catch a count that takes its end from a float.
        for (const Case c :
             {Case{0, 1}, {0, 7}, {0, 100}, {0, 12345}, {12345, 7}, {99'999'990, 99'999'999}, {0, 2'147'483'647}}) {
            Gems().SetValue(c.From);
            Label& label = SpawnCounter();
            EXPECT_EQ(label.Text(), std::to_string(c.From));
            Gems().SetValue(c.To);
            const std::vector<int> shown = Shown(label);
            EXPECT_EQ(shown.back(), c.To) << c.From << " to " << c.To << " at " << rate;
            // Sorted one way or the other means the count neither overshoots nor turns back. The
            // row from 12345 to 7 runs downwards.
            EXPECT_TRUE(std::ranges::is_sorted(shown) || std::ranges::is_sorted(shown, std::greater{}));
            // Holds for the rows ending in 12345 and 2'147'483'647. The one from 0 to 100 differs
            // by exactly 100 and is left out.
            if (c.To - c.From > 100) EXPECT_GT(shown.size(), 3u) << "counts rather than jumps";
        }
    }
}

TEST_F(CountersTest, AHiddenLabelJumpsAndAQuickSecondChangeRestartsFromTheEarlierStart) {
    Label& label = SpawnCounter(R"(, "_animationDuration": 0.15)");
    // Hides the label's own object while the counter above it stays active and keeps reacting.
    label.Self().SetActive(false);
    Gems().SetValue(500);
    EXPECT_EQ(label.Text(), "500") << "no count-up on a label that is not shown";

    Object& counter = *label.Self().Parent();
    counter.SetActive(false);
    label.Self().SetActive(true);
    // Changed while the counter is inactive, so the 0 can reach the label only when the counter is
    // enabled again.
    Gems().SetValue(0);
    counter.SetActive(true);
    EXPECT_EQ(label.Text(), "0");
    Gems().SetValue(100);
    Wait(0.05f);
    const int before = std::stoi(label.Text());
    EXPECT_GT(before, 0);
    Gems().SetValue(200);
    // Read without a step in between: the second change itself puts the text back towards 0, below
    // what the first count had reached.
    EXPECT_LT(std::stoi(label.Text()), before) << "the second count-up starts from the amount cached before the first";
    EXPECT_EQ(Shown(label).back(), 200);
}

TEST_F(CountersTest, AbbreviatedAmountsStayShort) {
    Label& label = SpawnCounter(R"(, "_useAbbreviations": true)");
    Gems().SetValue(250'000);
    Wait(0.3f);
    EXPECT_EQ(label.Text(), "250k");
}

TEST_F(CountersTest, TheLevelLabelFillsItsOwnTextAndFollowsChangesUnlessOnlyOnStart) {
    for (const bool onlyOnStart : {false, true}) {
        Progress().CurrentLevelNumber.SetValue(7);
        auto& updater = SpawnOn<UILevelUpdater>(std::string(R"({"components": {"Label": {"Text": "LEVEL {0}"},
            "UILevelUpdater": {"_onlyOnStart": )") +
                                                (onlyOnStart ? "true" : "false") + "}}}");
        const Label& label = updater.Get<Label>();
        EXPECT_EQ(label.Text(), "LEVEL 7");
        Progress().CurrentLevelNumber.SetValue(8);
        EXPECT_EQ(label.Text(), onlyOnStart ? "LEVEL 7" : "LEVEL 8");
        updater.Self().SetActive(false);
        updater.Self().SetActive(true);
        // Enabling again fills the text anew in both modes, even where the change to 8 was ignored
        // before.
        EXPECT_EQ(label.Text(), "LEVEL 8");
    }
}

TEST_F(CountersTest, DotsGrowEveryIntervalThenStartAgain) {
    auto& dots = SpawnOn<TextDotsAnimation>(R"({"components": {"Label": {"Text": "LOADING{0}"},
        "TextDotsAnimation": {}}})");
    const Label& label = dots.Get<Label>();
    EXPECT_EQ(label.Text(), "LOADING") << "the placeholder is never shown";
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Wait(0.5f);
        seen.push_back(label.Text());
    }
    // The cycle has four states, from no dots to three, so the fifth sample repeats the first.
    EXPECT_THAT(seen, testing::ElementsAre("LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."));
}

}  // namespace

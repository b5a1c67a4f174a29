/*
 * Checks the press rules shared by the buttons: when a press ends as a click, when it fails and
 * when it goes unheard, along with interactivity announcements, drags handed to a scrolling list
 * and toggle groups. The press rules run as one parameterised test over a table, where an entry
 * gives the button's JSON fields, a gesture and the events expected. Record starts the listening
 * and Heard returns the events and clears them, so the place of both calls decides what a
 * comparison covers.
 */
#include <functional>

#include "ButtonFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"

namespace {

using namespace CodeBase;
using Engine::PointerPhase;
using Engine::Vec2;
using Strings = std::vector<std::string>;
using Testing::ButtonTest;

constexpr Vec2 Off{270, 300};      // below the button
constexpr Vec2 Dragged{300, 480};  // still on it, but past the drag threshold

// Declared ahead because the two types need each other: a case's gesture takes the test, and the
// test is parameterised by the case.
class PressTest;

struct PressCase {
    const char* Name;
    std::string Fields;
    std::function<void(PressTest&, AdvancedButton&)> Press;
    Strings Expected;
};

// Widens Tap and Touch to public, since the gestures in the table are lambdas outside the class.
class PressTest : public ButtonTest, public testing::WithParamInterface<PressCase> {
public:
    using ButtonTest::Tap;
    using ButtonTest::Touch;
};

TEST_P(PressTest, EndsAsTheButtonSays) {
    AdvancedButton& button = SpawnButton("AdvancedButton", GetParam().Fields);
    // The step comes before Record, so the announcement made at start stays out of the expected
    // events.
    Step();
    Record(button);
    GetParam().Press(*this, button);
    EXPECT_EQ(Heard(), GetParam().Expected);
    // Whatever happened, the next tap is a click.
    button.interactable(true);
    // Turning the button back on may itself be announced, as in the last case, and must not count
    // towards the tap.
    Heard();
    Tap();
    EXPECT_EQ(Heard(), (Strings{"down", "up"}));
}

const PressCase pressCases[] = {
    {"Click", "{}", [](PressTest& test, AdvancedButton&) { test.Tap(); }, {"down", "up"}},
    {"LeftAndCameBack",
     "{}",
     [](PressTest& test, AdvancedButton&) {
         test.Touch(PointerPhase::Down);
         test.Touch(PointerPhase::Move, Off);
         // Leaving already spoils the press, so coming back and releasing on the button still ends
         // as "failed".
         test.Touch(PointerPhase::Move, Vec2(270, 470));
         test.Touch(PointerPhase::Up, Vec2(270, 470));
     },
     {"down", "failed"}},
    {"DraggedOnIt",
     "{}",
     [](PressTest& test, AdvancedButton&) {
         test.Touch(PointerPhase::Down);
         test.Touch(PointerPhase::Move, Dragged);
         test.Touch(PointerPhase::Up, Dragged);
     },
     {"down", "failed"}},
    {"DraggedWithoutTheCheck",
     R"({"_dragCheck": false})",
     [](PressTest& test, AdvancedButton&) {
         test.Touch(PointerPhase::Down);
         test.Touch(PointerPhase::Move, Dragged);
         test.Touch(PointerPhase::Up, Dragged);
     },
     {"down", "up"}},
    {"BegunWhileNonInteractive",
     R"({"_isInteractive": false})",
     [](PressTest& test, AdvancedButton& button) {
         test.Touch(PointerPhase::Down);
         // The press began while the button was off, so it was not taken up; turning the button on
         // halfway gives neither "down" nor "up" for it.
         button.interactable(true);  // say a video became available meanwhile
         test.Touch(PointerPhase::Up);
     },
     {"interactive"}},
    {"TurnedNonInteractiveDuringThePress",
     "{}",
     [](PressTest& test, AdvancedButton& button) {
         test.Touch(PointerPhase::Down);
         // This ends the press for good: the release afterwards brings neither "up" nor "failed".
         button.interactable(false);
         test.Touch(PointerPhase::Up);
     },
     {"down", "non-interactive"}},
};

// The name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Presses, PressTest, testing::ValuesIn(pressCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ButtonTest, AnnouncesItsInteractivityAtStartAndOnEveryChange) {
    AdvancedButton& button = SpawnButton("AdvancedButton", R"({"_isInteractive": false})");
    // Here Record comes before the first step, because the start announcement is what is being
    // tested.
    Record(button);
    std::vector<bool> changes;
    button.OnIntractabilityChanged.Add(&owner, [&changes](bool value) { changes.push_back(value); });
    Step();
    EXPECT_EQ(Heard(), (Strings{"non-interactive"})) << "announced once before the first frame";
    button.interactable(false);
    EXPECT_EQ(Heard(), Strings{}) << "the same value is no change";
    button.interactable(true);
    button.UpdateInteractivityImpl();
    EXPECT_EQ(Heard(), (Strings{"interactive", "interactive"})) << "an update announces even an unchanged answer";
    // The event carries the same three announcements as the recorded list: off at start, on by the
    // change, and on again by the forced update.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true}));
}

TEST_F(ButtonTest, HandsDragsToItsScrollingList) {
    // The list is 1000 high in a view of 300, which leaves 700 to scroll, far more than the drags
    // below use. Inertia is off so that the list stops where the finger does.
    Engine::Object& canvas = SpawnCanvas(R"({"name": "View", "components": {"Image": {"SizeDelta": [300, 300]},
            "RectMask": {}, "ScrollView": {"Content": "List", "Inertia": false}},
        "children": [{"name": "List", "components": {"CanvasRect": {"AnchorMin": [0, 1], "AnchorMax": [1, 1],
                      "Pivot": [0.5, 1], "SizeDelta": [0, 1000]}},
            "children": [{"name": "Row", "components": {"Image": {"SizeDelta": [200, 240], "AnchorMin": [0.5, 1],
                          "AnchorMax": [0.5, 1], "AnchoredPosition": [0, -150]},
                          "AdvancedButton": {"_autoSetParentScrollRect": true}}}]}]})");
    auto& list = canvas.FindObject("List")->Get<Engine::CanvasRect>();
    auto& button = canvas.FindObject("Row")->Get<AdvancedButton>();
    Step();
    Record(button);
    const auto drag = [this](float by) {
        Touch(PointerPhase::Down);
        // Moves in ten equal parts, 6 pixels each for a drag of 60, so the threshold is crossed
        // partway as with a real finger.
        for (int i = 1; i <= 10; ++i) Touch(PointerPhase::Move, Centre + Vec2(0, by * static_cast<float>(i) / 10));
        Touch(PointerPhase::Up, Centre + Vec2(0, by));
        Step();
    };
    drag(60);
    // The drag starts at the second move, 12 pixels on, past the threshold of 10.
    EXPECT_NEAR(list.AnchoredPosition().y, 48, 0.5f) << "the list follows the finger";
    EXPECT_EQ(Heard(), (Strings{"down", "failed"}));

    // A button that cannot be pressed still lets its list scroll.
    button.interactable(false);
    Heard();
    // Adds another 48 to the 48 already scrolled, giving 96, while the button stays silent.
    drag(60);
    EXPECT_NEAR(list.AnchoredPosition().y, 96, 0.5f);
    EXPECT_EQ(Heard(), Strings{});

    // Without a list the button keeps its drags.
    button.interactable(true);
    button.SetScrollRect(nullptr);
    Heard();
    // The list must stay at 96, and the press fails as an ordinary drag on the button.
    drag(60);
    EXPECT_NEAR(list.AnchoredPosition().y, 96, 0.5f);
    EXPECT_EQ(Heard(), (Strings{"down", "failed"}));
}

TEST_F(ButtonTest, ATogglesGroupLeavesOneOn) {
    // Only A switches its siblings. B starts on and C off, so the first change has one sibling to
    // turn off and one that is off already.
    Engine::Object& canvas = SpawnCanvas(R"({"name": "Tabs", "components": {"CanvasRect": {}}, "children": [
        {"name": "A", "components": {"Image": {}, "AdvancedToggle": {"_unToggleSiblings": true}}},
        {"name": "B", "components": {"Image": {}, "AdvancedToggle": {"_isOn": true}}},
        {"name": "C", "components": {"Image": {}, "AdvancedToggle": {}}}]})");
    Strings changes;
    for (const char* name : {"A", "B", "C"}) {
        canvas.FindObject(name)->Get<AdvancedToggle>().OnChanged.Add(
            &owner, [&changes, name](bool on) { changes.push_back(std::string(name) + (on ? " on" : " off")); });
    }
    auto& a = canvas.FindObject("A")->Get<AdvancedToggle>();
    a.Set(true);
    EXPECT_EQ(changes, (Strings{"A on", "B off", "C off"})) << "every sibling hears it, even one already off";
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(canvas.FindObject("B")->Get<AdvancedToggle>().IsOn());
    changes.clear();
    // Switching A off also sends "off" to the siblings; A does not hand its state to one of them.
    a.Set(false);
    EXPECT_EQ(changes, (Strings{"A off", "B off", "C off"}));

    // The siblings were cached: a toggle added later is not one of them.
    Engine::Object& late = canvas.FindObject("Tabs")->CreateChild("D");
    late.Add<Engine::Image>();
    // Turned on before A is set again, so its staying on shows that A did not reach it.
    late.Add<AdvancedToggle>().Set(true);
    changes.clear();
    a.Set(true);
    EXPECT_EQ(changes, (Strings{"A on", "B off", "C off"}));
    EXPECT_TRUE(late.Get<AdvancedToggle>().IsOn());
}

}  // namespace

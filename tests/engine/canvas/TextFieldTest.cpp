/*
 * Drives text fields both directly and through the shared TextEntry service, with taps deciding
 * which one has the focus. A focused field takes what is typed, and it loses the focus to a tap
 * elsewhere, to a submit from the keyboard or by being hidden. The value is UTF-8, but the limit
 * and erasing count characters, not bytes.
 */
#include "CanvasFixture.h"
#include "engine/canvas/TextField.h"
#include "engine/input/TextEntry.h"

namespace {

using namespace Engine;
using Testing::CanvasTest;

TEST_F(CanvasTest, ATextFieldTakesTypingWhileFocused) {
    Object& root = SpawnCanvas(R"({"name": "Field", "components": {"Image": {"SizeDelta": [300, 60]},
                                     "TextField": {"Text": "Field/Value", "Placeholder": "Field/Hint", "CharacterLimit": 4}},
        "children": [{"name": "Value", "components": {"Label": {"AnchorMin": 0, "AnchorMax": 1, "SizeDelta": 0}}},
                     {"name": "Hint", "components": {"Label": {"Text": "Your name"}}}]})");
    TextField& field = root.FindObject("Field")->Get<TextField>();
    std::vector<std::string> submitted;
    field.OnSubmit.Add(&field, [&submitted](const std::string& value) { submitted.push_back(value); });
    Step();
    // Typing before the focus is dropped, not kept for later.
    field.Type("ignored");
    EXPECT_EQ(field.Value(), "") << "not focused";

    Tap({270, 480});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_FALSE(root.FindObject("Field/Hint")->IsActiveSelf());
    field.Type("Zo\xC3\xAB\nxyz");
    // The two bytes of the third letter count as one character and the line break as none, so x is
    // the fourth and y and z are refused.
    EXPECT_EQ(field.Value(), "Zo\xC3\xABx") << "four characters, the break left out";
    field.Erase();
    EXPECT_EQ(field.Value(), "Zo\xC3\xAB");
    field.Erase();
    EXPECT_EQ(field.Value(), "Zo") << "a whole character goes";
    field.Type("<b>");
    // The label has to show typed tags as they are, so its rich text is off.
    EXPECT_FALSE(root.FindObject("Field/Value")->Get<Label>().IsRich);

    Tap({270, 100});
    EXPECT_FALSE(field.IsFocused()) << "a press elsewhere lets it go";
    field.Focus();
    field.Submit();
    // The single entry also shows that losing the focus to the tap did not submit. Of the three
    // characters typed after Zo, the limit of 4 let two in.
    EXPECT_THAT(submitted, testing::ElementsAre("Zo<b"));
    EXPECT_EQ(root.FindObject("Field/Value")->Get<Label>().Text(), "Zo<b");
}

TEST_F(CanvasTest, TheFocusedTextFieldAloneTakesTheKeyboard) {
    Object& root = SpawnCanvas(R"({"name": "A", "components": {"Image": {"SizeDelta": [300, 60],
                                     "AnchoredPosition": [0, 100]}, "TextField": {"Text": "A/Value"}},
        "children": [{"name": "Value", "components": {"Label": {}}}]},
      {"name": "B", "components": {"Image": {"SizeDelta": [300, 60], "AnchoredPosition": [0, -100]},
                                   "TextField": {"Text": "B/Value"}},
        "children": [{"name": "Value", "components": {"Label": {}}}]})");
    TextField& a = root.FindObject("A")->Get<TextField>();
    TextField& b = root.FindObject("B")->Get<TextField>();
    TextEntry& keyboard = Service<TextEntry>();
    Step();
    // With no field focused the letter goes nowhere; A's final value, without an x, confirms it.
    keyboard.Type("x");
    EXPECT_FALSE(keyboard.IsActive());

    // The fields stand 100 above and 100 below the middle at 480, so this tap hits A and the one
    // at 380 hits B.
    Tap({270, 580});
    ASSERT_TRUE(a.IsFocused());
    keyboard.Type("ab");
    keyboard.Erase();
    Tap({270, 380});
    EXPECT_FALSE(a.IsFocused()) << "the other field took the keyboard";
    EXPECT_TRUE(b.IsFocused());
    keyboard.Type("cd");
    keyboard.Submit();
    EXPECT_FALSE(b.IsFocused());
    EXPECT_FALSE(keyboard.IsActive()) << "the return key ends the entry";
    EXPECT_EQ(a.Value(), "a");
    EXPECT_EQ(b.Value(), "cd");

    // No Step follows the hiding, so the entry has to end at once.
    b.Focus();
    root.FindObject("B")->SetActive(false);
    EXPECT_FALSE(keyboard.IsActive()) << "a hidden field lets go";
}

}  // namespace

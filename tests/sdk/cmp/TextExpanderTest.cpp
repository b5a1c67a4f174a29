/*
 * Checks that a link's visible words can be picked out of rich text, and that a text block unfolds
 * and folds again when its arrow is tapped. The block is built from JSON and names two further
 * templates, a label and a consent switch, which it creates on the first tap and removes on the
 * second. Stored consent is changed before the first tap, so the switch has to pick it up when it
 * appears.
 */
#include "sdk/cmp/views/TextExpander.h"

#include "ConsentFixture.h"
#include "sdk/cmp/views/LinkHandlerForRichText.h"
#include "sdk/cmp/views/ToogleController.h"

namespace Halvoro {
namespace {

TEST(LinkText, IsTheLinksWordsWithoutTags) {
    const std::string text =
        "Read our <link=terms><color=#2F7FD1>Terms</color></link> and <link=p>Privacy Policy</link>";
    // The colour tags lie inside the link and must go too, not just the link tags around it.
    EXPECT_EQ(LinkHandlerForRichText::VisibleText(text, "terms"), "Terms");
    EXPECT_EQ(LinkHandlerForRichText::VisibleText(text, "p"), "Privacy Policy");
    // An id that no link carries gives empty text.
    EXPECT_EQ(LinkHandlerForRichText::VisibleText(text, "none"), "");
}

class TextExpanderTest : public Testing::ConsentTest {};

TEST_F(TextExpanderTest, UnfoldsItsTextAndSwitchAndFoldsThemAway) {
    // Both templates are added before the canvas is spawned, because the block refers to them by
    // these names, without the ".json".
    AddAsset("spawned/PublisherToggle.json", R"({"template": "sdk/ConsentToggle", "with": {"vendor": "Halvoro"}})");
    AddAsset("spawned/Expanded.json", R"({"components": {"Label": {"SizeDelta": [400, 100]}}})");
    Engine::Object& canvas = SpawnCanvas(R"(
        {"name": "Block",
         "components": {"CanvasRect": {"SizeDelta": [800, 200]},
                        "TextExpander": {"legitimateToogleType": "MeasureContentPerfomance",
                                         "isDescriptionFromNewLine": true, "isNeedToCreateLegitimateToogle": true,
                                         "toogleControllerTemplate": "spawned/PublisherToggle", "expandedText": "More.",
                                         "descriptionText": "Description", "expandButton": "Arrow",
                                         "expandedTextTemplate": "spawned/Expanded"}},
         "children": [
           {"name": "Description", "components": {"Label": {"Text": "Short."}}},
           {"name": "Arrow", "template": "sdk/SdkButton", "with": {"text": "", "width": 120, "height": 120},
            "components": {"Image": {"AnchoredPosition": [320, 0]}}}]})");
    Engine::Object& block = *canvas.FindObject("Block");
    CMP::ChangeLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Halvoro", true);
    Step();
    TapObject(block, "Arrow");
    ASSERT_TRUE(block.Get<TextExpander>().IsExpanded());
    ASSERT_NE(block.FindObject("Expanded"), nullptr);
    // With isDescriptionFromNewLine set, the text starts after two line breaks, each with a space
    // before it.
    EXPECT_EQ(block.FindObject("Expanded")->Get<Engine::Label>().Text(), " \r\n \r\nMore.");
    auto* toogle = block.FindObject("PublisherToggle")->Find<ToogleController>();
    ASSERT_NE(toogle, nullptr);
    // The switch gets one more frame before its type and state are read.
    Step();
    EXPECT_EQ(toogle->Type(), ToogleType::MeasureContentPerfomance);
    EXPECT_TRUE(toogle->IsEnabled()) << "shows what is stored";

    TapObject(block, "Arrow");
    EXPECT_FALSE(block.Get<TextExpander>().IsExpanded());
    // The expanded flag drops with the tap itself, but the created objects are only expected to be
    // gone after a further frame.
    Step();
    EXPECT_EQ(block.FindObject("Expanded"), nullptr);
    EXPECT_EQ(block.FindObject("PublisherToggle"), nullptr);
    EXPECT_EQ(block.FindObject("Description")->Get<Engine::Label>().Text(), "Short.");
}

}  // namespace
}  // namespace Halvoro

/*
 * Taps a label holding one link after another and checks which of them reach the link opener.
 */
#include <string>

#include "ui/widgets/WEBLinkHandler.h"
#include "ui/widgets/WidgetsTest.h"

namespace {

using namespace CodeBase;
using testing::ElementsAre;

using WEBLinkHandlerTest = Testing::WidgetsTest;

TEST_F(WEBLinkHandlerTest, OnlyWebLinksAreHandedOn) {
    auto& handler = SpawnOn<WEBLinkHandler>(R"({"components": {
        "Label": {"SizeDelta": [500, 80], "FontSize": 40, "TakesPresses": true}, "WEBLinkHandler": {"text": "."}}})");
    auto& label = handler.Get<Engine::Label>();
    for (const char* link : {"https://example.com/terms", "javascript:alert(1)", "file:///etc/passwd",
                             "intent://open#Intent;end", "http://example.com/privacy"}) {
        label.SetText(std::string("<link=") + link + ">READ THE TERMS</link>");
        // Gives the label a frame to take in the new text before the tap lands on it.
        Step();
        Tap(Middle);
    }
    label.SetText("PLAIN TEXT");
    Step();
    Tap(Middle);
    EXPECT_THAT(links.Opened(), ElementsAre("https://example.com/terms", "http://example.com/privacy"));
    // One warning for each refused scheme: javascript, file and intent. The tap on plain text adds
    // none.
    EXPECT_EQ(log.Warnings().size(), 3u);
}

}  // namespace

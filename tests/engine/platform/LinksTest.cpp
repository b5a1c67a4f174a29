/*
 * Checks which links may leave the game and what happens to one that may not. The first test puts
 * addresses through the static filter alone; the second goes through Open, which refuses, warns
 * and records.
 */
#include "engine/platform/Links.h"

#include "support/WorldTest.h"

namespace {

using Engine::Links;

TEST(Links, PassOnlyWebLinksThatCannotBeReadAsSomethingElse) {
    struct Case {
        const char* Url;
        bool IsAllowed;
    };
    // Only http and https pass, in any letter case, and they need a host after the two slashes.
    // Spaces, control characters, quotes, backticks and pipes are refused wherever they stand, as
    // is anything before the scheme.
    const Case cases[] = {
        {"https://example.com/game?id=1&x=2", true},
        {"http://example.com", true},
        {"HTTPS://example.com/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/`reboot`", false},
        {"https://example.com/\"a\"", false},
        {"https://example.com/a|b", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Links::IsAllowed(c.Url), c.IsAllowed) << c.Url;
}

TEST(Links, ARefusedLinkIsWarnedOfAndNotHandedOn) {
    Testing::LogCapture log;
    Links links(false);
    EXPECT_FALSE(links.Open("file:///etc/passwd"));
    EXPECT_TRUE(links.Open("https://example.com/rate"));
    // Opened lists accepted links only, so the refused one shows up just in the warning.
    EXPECT_THAT(links.Opened(), testing::ElementsAre("https://example.com/rate"));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], testing::HasSubstr("file:///etc/passwd"));
}

}  // namespace

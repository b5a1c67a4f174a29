/*
 * Checks the text that Format produces for numbers, padding, escaped braces and reordered
 * arguments, and that it throws on a bad placeholder. The decimal separator is state shared by the
 * whole process, so the test that changes it does so through a guard.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Format.h"

namespace {

using Engine::Format;

// Puts the earlier separator back on leaving the scope, even when the test returns early;
// otherwise a comma would leak into later tests that expect "1.5".
struct SeparatorGuard {
    explicit SeparatorGuard(char separator) : _old(Engine::DecimalSeparator()) {
        Engine::SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { Engine::SetDecimalSeparator(_old); }

private:
    char _old;
};

TEST(Format, FillsPlaceholdersAsThePlayerSeesThem) {
    struct Case {
        std::string Expected;
        std::string Actual;
    };
    const Case cases[] = {
        {"12 gems", Format("{0} gems", 12)}, {"1.5", Format("{0}", 1.5f)},
        {"1.2", Format("{0:F1}", 1.15f)},  // Halves round away from zero, from the value that was written.
        {"-0.3", Format("{0:F1}", -0.25)},   {"0.0", Format("{0:F1}", -0.01)},
        {"07", Format("{0:D2}", 7)},         {"007", Format("{0:000}", 7)},
        {"2.5", Format("{0:0.##}", 2.5)},    {"3", Format("{0:0.##}", 3.0)},
        {"{a} b", Format("{{a}} {0}", "b")}, {"x 2 1", Format("x {1} {0}", 1, 2)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Actual, c.Expected);
}

TEST(Format, UsesTheDevicesDecimalSeparator) {
    const SeparatorGuard comma(',');
    EXPECT_EQ(Format("{0:F2} m", 3.5f), "3,50 m");
    EXPECT_EQ(Format("{0}", "1.5"), "1.5");  // Texts are left as they are.
}

TEST(Format, RefusesAPlaceholderThatCannotBeFilled) {
    // One argument is given, so index 0 alone exists and "{1}" is out of range.
    for (const char* bad : {"{1}", "{0", "{x}", "{0:Q}"}) EXPECT_THROW(Format(bad, 1), Engine::Error) << bad;
}

}  // namespace

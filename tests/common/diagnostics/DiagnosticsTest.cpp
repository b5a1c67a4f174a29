/*
 * Checks two scoped helpers that write to the log: one gathers messages and writes them together,
 * the other times its own scope. Inner braces end their lifetime before the captured log is read.
 */
#include <limits>

#include "common/diagnostics/Benchmark.h"
#include "common/diagnostics/Logger.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using testing::ElementsAre;
using testing::MatchesRegex;

class DiagnosticsTest : public Testing::WorldTest {};

TEST_F(DiagnosticsTest, ALoggerWritesItsMessagesOnceBySeverity) {
    Engine::Object& context = NewObject("Shop");
    {
        Logger logger;
        logger.SetInfo("loaded");
        logger.SetError("first");
        logger.SetWarning("slow", &context);
        logger.SetError("second");
        logger.SetWarning("late");
        logger.Dispose();
    }
    // All severities arrive as infos, told apart by colour, errors first. The second error
    // replaced the first, while both warnings were kept. Leaving the scope after Dispose added
    // nothing.
    EXPECT_THAT(log.Infos(), ElementsAre("<color=red>second</color>", "<color=orange>slow</color> (Shop)",
                                         "<color=orange>late</color>", "<color=gray>loaded</color>"));
}

TEST_F(DiagnosticsTest, ABenchmarkWritesTheTimeOfItsScope) {
    {
        Benchmark benchmark("Load");
    }
    ASSERT_EQ(log.Infos().size(), 1u);
    EXPECT_THAT(log.Infos()[0], MatchesRegex(R"(<color=red>Load 00:00:00(\.[0-9]{7})?</color>)"));

    // Ten million ticks make a second, and a zero fraction is left out. The smallest int64 needs
    // its own case because its negation does not fit the type.
    const std::pair<std::int64_t, const char*> spans[] = {
        {15'000'000, "00:00:01.5000000"},
        {0, "00:00:00"},
        {(86400LL + 3661) * 10'000'000 + 1, "1.01:01:01.0000001"},
        {-15'000'000, "-00:00:01.5000000"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [ticks, text] : spans) EXPECT_EQ(Benchmark::FormatTimeSpan(ticks), text);
}

}  // namespace

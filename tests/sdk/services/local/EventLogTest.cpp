/*
 * Checks the file that EventLog writes: one JSON object per line, stamped with the world's clock,
 * and a size cap that holds from one run to the next. A run is played by a log in a scope of its
 * own, and Lines reads the file back from a temporary folder once the log has been flushed or
 * destroyed.
 */
#include "sdk/services/local/EventLog.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Json.h"
#include "support/WorldTest.h"

namespace Halvoro {
namespace {

class EventLogTest : public Testing::WorldTest {
protected:
    std::vector<std::string> Lines() const {
        // A missing file gives no lines rather than an error, so the tests check the count before
        // they look at a line.
        std::ifstream file(folder.Path() / EventLog::FileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    Testing::TemporaryFolder folder;
};

TEST_F(EventLogTest, EachEventIsOneJsonLineThatKeepsItsText) {
    using namespace std::chrono;
    // The quarter of a second is there to show that the written time stops at whole seconds.
    world.FrameClock().SetUtcNow(sys_days{year{2025} / April / 16} + hours{12} + milliseconds{250});
    EventLog log(folder.Path());
    // A raw line break in the note would split the event over two lines, so the count of one below
    // shows that it is escaped.
    log.Append("attribution", "level_start", {{"level_number_start", "3"}, {"note", "a \"quoted\"\nline"}});
    ASSERT_TRUE(log.Flush());

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const Engine::JsonReader line = Engine::JsonReader::Parse(lines[0], "events");
    EXPECT_EQ(line["time"].Text(), "2025-04-16T12:00:00Z");
    EXPECT_EQ(line["service"].Text(), "attribution");
    EXPECT_EQ(line["event"].Text(), "level_start");
    EXPECT_EQ(line["parameters"]["level_number_start"].Text(), "3");
    EXPECT_EQ(line["parameters"]["note"].Text(), "a \"quoted\"\nline");
}

TEST_F(EventLogTest, KeepsTheNewestLinesWithinItsCapAcrossRuns) {
    constexpr std::size_t cap = 1000;
    {
        EventLog log(folder.Path(), cap);
        // Time, service and event name alone take at least 35 characters, so forty lines need 1400
        // bytes or more and overflow the cap of 1000.
        for (int i = 0; i < 40; ++i) log.Append("analytics", "event" + std::to_string(i));
    }
    std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 40u);
    EXPECT_NE(lines.back().find("\"event39\""), std::string::npos);
    EXPECT_LE(std::filesystem::file_size(folder.Path() / EventLog::FileName), cap);

    // The next run goes on from the lines that were there, and a smaller cap trims them at once.
    const std::size_t before = lines.size();
    {
        EventLog log(folder.Path(), cap);
        log.Append("analytics", "next");
    }
    lines = Lines();
    // The file was already close to its cap, so the new line pushes out one old line and the count
    // stands.
    EXPECT_EQ(lines.size(), before);
    EXPECT_NE(lines.back().find("\"next\""), std::string::npos);
    EXPECT_NE(lines[lines.size() - 2].find("\"event39\""), std::string::npos);
    {
        EventLog log(folder.Path(), 300);
        log.Append("analytics", "last");
    }
    EXPECT_LE(std::filesystem::file_size(folder.Path() / EventLog::FileName), 300u);
}

}  // namespace
}  // namespace Halvoro

/*
 * Checks how durations and dates become text and back, and how a notification time is put off
 * until morning. The fixture pins the process to one fixed time zone, so expected local texts hold
 * on any machine. Tests that depend on the current time set the world's frame clock through
 * SetUtcNow before they call the function under test.
 */
#include "common/time/DateTimeExtensions.h"

#include <cstdlib>
#include <ctime>
#include <limits>

#include "support/WorldTest.h"

namespace {

using namespace CodeBase;
using namespace CodeBase::DateTimeExtensions;

/// Two hours east of Greenwich all year, so that local texts are known.
class DateTimeTest : public Testing::WorldTest {
protected:
    DateTimeTest() {
        if (const char* zone = std::getenv("TZ")) _previousZone = zone;
        // POSIX counts the offset westward, so -2 means two hours ahead of UTC.
        setenv("TZ", "XYZ-2", 1);
        tzset();
    }
    ~DateTimeTest() override {
        // TZ belongs to the whole process, so the old value is put back, and a variable that was
        // unset is removed instead of left empty.
        _previousZone ? setenv("TZ", _previousZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    void SetUtcNow(const DateTime& date) {
        const auto sinceEpoch = std::chrono::seconds((date.Ticks - 621'355'968'000'000'000) / DateTime::TicksPerSecond);
        world.FrameClock().SetUtcNow(Engine::Clock::Date(sinceEpoch));
    }

    static DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
        return DateTime::FromCalendar(year, month, day, hour, minute, second, eDateTimeKind::Utc);
    }

private:
    std::optional<std::string> _previousZone;
};

TEST_F(DateTimeTest, WritesSecondsAsMinutesOrHours) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},         {59, "00:59"},
        {3599, "59:59"},      {3600, "01:00:00"},
        {90061, "25:01:01"},  {-61, "-01:-01"},
        {-3600, "-01:00:00"}, {std::numeric_limits<int>::min(), "-596523:-14:-08"},
    };
    // Minutes and seconds are remainders that keep the sign, so -61 gives -1 and -1. The smallest
    // int is -596523 hours and -848 seconds, which is -14 minutes and -8 seconds.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SecondsIntToTimeString(seconds), text) << seconds;
    EXPECT_EQ(SecondsIntToTimeString(59.9f), "00:59");
    EXPECT_EQ(SecondsIntToTimeString(-0.5), "00:00");
    EXPECT_EQ(SecondsIntToTimeString(1e12), "596523:14:07");
}

TEST_F(DateTimeTest, SavedDatesReadBackAsTheSameInstant) {
    const DateTime universal = Utc(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
    EXPECT_EQ(ToInvariantString(universal), "2024-03-05T14:07:09.1234567Z");
    EXPECT_EQ(ToInvariantString(universal.ToLocalTime()), "2024-03-05T16:07:09.1234567+02:00");

    for (const DateTime& date : {universal, universal.ToLocalTime()}) {
        const DateTime read = ToDateTimeFromInvariantString(ToInvariantString(date));
        // A text that ends in Z also reads back as Local, so instants are compared in UTC.
        EXPECT_EQ(read.Kind, eDateTimeKind::Local);
        EXPECT_EQ(read.ToUniversalTime(), universal);
    }

    const DateTime plain = DateTime::FromCalendar(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(ToInvariantString(plain), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(ToDateTimeFromInvariantString(ToInvariantString(plain)).Kind, eDateTimeKind::Unspecified);
    EXPECT_EQ(ToDateTimeFromInvariantString("2024-03-05T14:07:09.0000000-05:30").ToUniversalTime(),
              Utc(2024, 3, 5, 19, 37, 9));
    EXPECT_EQ(ToDateTimeFromInvariantString(""), DateTime{});
}

TEST_F(DateTimeTest, RefusesAnythingButASavedDate) {
    for (const char* text :
         {"2024-03-05", "2024-03-05 14:07:09.0000000Z", "2024-13-05T14:07:09.0000000Z", "2023-02-29T14:07:09.0000000Z",
          "2024-03-05T24:00:00.0000000Z", "2024-03-05T14:07:09.000000Z", "2024-03-05T14:07:09.0000000+15:00",
          "2024-03-05T14:07:09.0000000+0200", "2024-03-05T14:07:09.0000000Q", "2024-03-05T14:07:09.00000x0Z",
          "0000-01-01T00:00:00.0000000"}) {
        EXPECT_THROW(ToDateTimeFromInvariantString(text), Engine::Error) << text;
    }
}

TEST_F(DateTimeTest, ConvertsSecondsToMilliseconds) {
    EXPECT_EQ(ToMilliseconds(1.5f), 1500);
    EXPECT_EQ(ToMilliseconds(-0.0019f), -1);
    EXPECT_EQ(ToMilliseconds(1e10f), std::numeric_limits<int>::max());
}

TEST_F(DateTimeTest, NotificationsWaitForTheEarliestHourOfTheDay) {
    const DateTime given = Utc(2024, 3, 5, 12, 0, 0);
    SetUtcNow(Utc(2024, 3, 5, 6, 30, 0));  // 08:30 here
    // 08:30 is before the local 10:00 limit, so the answer is 10:00 that day, whatever date and
    // hours were given.
    const DateTime morning = AddHoursOrStartOfDay(given, 3);
    EXPECT_EQ(ToInvariantString(morning), "2024-03-05T10:00:00.0000000+02:00");

    SetUtcNow(Utc(2024, 3, 5, 8, 0, 0));  // 10:00 here
    // At exactly 10:00 the wait is over, and the answer is the given 12:00 UTC plus 3 hours.
    EXPECT_EQ(AddHoursOrStartOfDay(given, 3), Utc(2024, 3, 5, 15, 0, 0));
}

}  // namespace

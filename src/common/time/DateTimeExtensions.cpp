/*
 * Formats durations as clock text, writes and reads the saved form of dates, and picks a time that
 * is not too early in the day. Saving and loading must change together, as the reader checks fixed
 * character positions that the writer produces. A loaded date with a zone is first brought to
 * universal time and then to the device's local time, so it names the same instant even if the
 * zone has changed since it was saved.
 */
#include "common/time/DateTimeExtensions.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace CodeBase::DateTimeExtensions {
namespace {

/// At least two digits, the sign before them.
std::string TwoDigits(std::int64_t value) {
    // Pads the magnitude and not the signed number, so -5 gives "-05".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", value < 0 ? -value : value);
}

/// The digits of `text[at, at + count)`, or -1 when one is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // The range must lie within the text, and the callers' counts of at most 7 digits fit in an
    // int.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

[[noreturn]] void FailDate(std::string_view text) { throw Engine::Error("\"{}\" is not a saved date", text); }

}  // namespace

std::string SecondsIntToTimeString(int seconds) {
    const std::int64_t s = seconds;
    // Division and remainder both keep the sign, so -65 gives "-01:-05", while 3725 takes the
    // longer form below as "01:02:05".
    if (s >= -3599 && s <= 3599) return TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

std::string SecondsIntToTimeString(float seconds) { return SecondsIntToTimeString(Engine::TruncateToInt(seconds)); }

std::string SecondsIntToTimeString(double seconds) { return SecondsIntToTimeString(Engine::TruncateToInt(seconds)); }

std::string ToInvariantString(const DateTime& date) {
    // Seven decimals hold single ticks, so the time of day is saved without loss.
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", date.Year(), date.Month(), date.Day(), date.Hour(),
                    date.Minute(), date.Second(), date.TimeOfDayTicks() % DateTime::TicksPerSecond);
    if (date.Kind == eDateTimeKind::Utc) return text + "Z";
    if (date.Kind == eDateTimeKind::Local) {
        const int offsetMinutes = date.UtcOffsetSeconds() / 60;
        // The sign is taken from the whole offset, because the hours alone would lose it: -30
        // minutes is "-00:30".
        const int size = std::abs(offsetMinutes);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', size / 60, size % 60);
    }
    return text;
}

DateTime ToDateTimeFromInvariantString(std::string_view text) {
    if (text.empty()) return {};
    // yyyy-MM-ddTHH:mm:ss.fffffff is 27 characters; then nothing, Z, or ±hh:mm.
    constexpr std::size_t Body = 27;
    // Must come before the reads at fixed positions below, which do no bounds checks of their own.
    if (text.size() < Body) FailDate(text);
    const std::size_t separatorAt[] = {4, 7, 10, 13, 16, 19};
    const char expected[] = {'-', '-', 'T', ':', ':', '.'};
    for (int i = 0; i < 6; ++i) {
        if (text[separatorAt[i]] != expected[i]) FailDate(text);
    }
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    const int fraction = Digits(text, 20, 7);
    // `Digits` gives -1 for a part with anything but digits, such as a sign or a space.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || fraction < 0) FailDate(text);

    const std::string_view zone = text.substr(Body);
    std::int64_t offsetSeconds = 0;
    eDateTimeKind kind = eDateTimeKind::Unspecified;
    if (zone == "Z") {
        kind = eDateTimeKind::Utc;
    } else if (!zone.empty()) {
        // The length is tested before `zone[3]` is read, and a failure carries over into the
        // minutes as -1.
        const int zoneHours = zone.size() == 6 && zone[3] == ':' ? Digits(zone, 1, 2) : -1;
        const int zoneMinutes = zoneHours >= 0 ? Digits(zone, 4, 2) : -1;
        if ((zone[0] != '+' && zone[0] != '-') || zoneHours < 0 || zoneHours > 14 || zoneMinutes < 0 ||
            zoneMinutes > 59) {
            FailDate(text);
        }
        // "-03:30" gives -12600 seconds. The kind is universal because this offset is subtracted
        // below.
        offsetSeconds = (zoneHours * 3600 + zoneMinutes * 60) * (zone[0] == '-' ? -1 : 1);
        kind = eDateTimeKind::Utc;
    }

    DateTime date;
    // Parts can be digits and still form no date, such as 30 February or hour 24. The error is
    // replaced so that it quotes the whole text.
    try {
        date = DateTime::FromCalendar(year, month, day, hour, minute, second, kind, fraction);
    } catch (const Engine::Error&) {
        FailDate(text);
    }
    if (kind == eDateTimeKind::Unspecified) return date;
    // 14:07 at +02:00 becomes 12:07 universal before the conversion to local time.
    return date.AddTicks(-offsetSeconds * DateTime::TicksPerSecond).ToLocalTime();
}

int ToMilliseconds(float seconds) { return Engine::TruncateToInt(seconds * 1000.0f); }

DateTime AddHoursOrStartOfDay(const DateTime& dateTime, double hoursToAdd, int minNotificationTime) {
    const DateTime now = DateTime::Now();
    const std::int64_t earliest = static_cast<std::int64_t>(minNotificationTime) * DateTime::TicksPerHour;
    // With the default of 10, a device time of 08:30 gives 10:00 today and ignores `dateTime` and
    // `hoursToAdd`; from 10:00 on they decide. A minimum of 0 never takes this branch.
    if (now.TimeOfDayTicks() < earliest) return now.Date().AddTicks(earliest);
    return dateTime.AddHours(hoursToAdd);
}

}  // namespace CodeBase::DateTimeExtensions

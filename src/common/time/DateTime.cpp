/*
 * Turns the tick counts of dates into years, months and days and back, and moves them between
 * universal and local time. Calendar fields go through a day number counted from 1970, which is
 * scaled to ticks from the start of year 1. The current time comes from the world's clock as a
 * universal date, while zone offsets come from the system's C time functions. The arithmetic
 * relies on ticks staying between 0 and `MaxTicks`; `AddTicks` keeps its result there, and the
 * hour and zone conversions go through it.
 */
#include "common/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/Error.h"

namespace CodeBase {
namespace {

constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Month and day count from 1.
struct Civil {
    int Year;
    int Month;
    int Day;
};

/// Days from 1970-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years start in March here, so a leap day is the last day of its year and the month lengths
    // follow one formula. January and February thus belong to the year before.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = static_cast<int>(year - era * 400);
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 2024-03-01 is era 5, year 24 of the era and day 0 of the year: 5 * 146097 + 8766 - 719468 =
    // 19783.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of `DaysFromCivil`, with the same March-based years and 400-year eras.
Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = static_cast<int>(days - era * 146097);
    // Takes the leap days out before dividing by 365. Without the last term, the final day of an
    // era, 146096, would land in year 400 instead of 399.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<int>(yearOfEra + era * 400) + (month <= 2), month, day};
}

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : Days[month - 1];
}

// Rounds down where plain division rounds toward zero: one tick before 1970 is in second -1, not
// 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

/// Seconds since 1970 of the instant that the ticks name.
std::time_t UnixSeconds(std::int64_t ticks) {
    return static_cast<std::time_t>(FloorDiv(ticks - UnixEpochTicks, DateTime::TicksPerSecond));
}

int OffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds = UnixSeconds(utcTicks);
    std::tm local{};
    // A time that the system cannot convert counts as having no offset.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

/// The offset in force at a wall-clock time; in a gap or an overlap the system picks one of the two.
int OffsetAtLocal(std::int64_t localTicks) {
    // Splits the wall time into fields as if it were universal, then has `mktime` read them as
    // local. The difference is the offset: 14:00 that turns out to be 12:00 universal gives 7200.
    const std::time_t wall = UnixSeconds(localTicks);
    std::tm fields{};
    if (!gmtime_r(&wall, &fields)) return 0;
    // Lets the system decide whether daylight saving applies.
    fields.tm_isdst = -1;
    const std::time_t universal = mktime(&fields);
    return universal == -1 ? 0 : static_cast<int>(wall - universal);
}

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, eDateTimeKind kind,
                                std::int64_t fractionTicks) {
    // The month is checked before `DaysInMonth` uses it.
    const bool isValid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                         day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                         second >= 0 && second < 60 && fractionTicks >= 0 && fractionTicks < TicksPerSecond;
    if (!isValid) {
        throw Engine::Error("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", year, month, day, hour, minute,
                            second);
    }
    const std::int64_t days = DaysFromCivil(year, month, day);
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return {UnixEpochTicks + seconds * TicksPerSecond + fractionTicks, kind};
}

DateTime DateTime::FromUtc(Engine::Clock::Date date) {
    // Anything finer than 100 ns is cut off toward zero.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        date.time_since_epoch());
    return DateTime{UnixEpochTicks, eDateTimeKind::Utc}.AddTicks(ticks.count());
}

DateTime DateTime::UtcNow() { return FromUtc(Engine::Time().UtcNow()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// Ticks are never negative, so dividing them before subtracting the epoch's days rounds down for
// dates before 1970 too. Tick 0 gives day -719162, which is 1 January of year 1.
int DateTime::Year() const { return CivilFromDays(Ticks / TicksPerDay - UnixEpochTicks / TicksPerDay).Year; }
int DateTime::Month() const { return CivilFromDays(Ticks / TicksPerDay - UnixEpochTicks / TicksPerDay).Month; }
int DateTime::Day() const { return CivilFromDays(Ticks / TicksPerDay - UnixEpochTicks / TicksPerDay).Day; }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares the step with the room left instead of checking the sum, which could overflow.
    const std::int64_t room = ticks >= 0 ? MaxTicks - Ticks : -Ticks;
    return {ticks >= 0 ? Ticks + std::min(ticks, room) : Ticks + std::max(ticks, room), Kind};
}

DateTime DateTime::AddHours(double hours) const {
    const double ticks = std::round(hours * static_cast<double>(TicksPerHour));
    constexpr double Limit = static_cast<double>(MaxTicks);
    // Converting NaN or a double beyond 64 bits to an integer is undefined, so NaN becomes no
    // change and the rest is clamped first; `AddTicks` then applies the exact limits.
    return AddTicks(std::isnan(ticks) ? 0 : static_cast<std::int64_t>(std::clamp(ticks, -Limit, Limit)));
}

DateTime DateTime::ToLocalTime() const {
    // Keeps a second conversion from shifting the time again.
    if (Kind == eDateTimeKind::Local) return *this;
    DateTime local = AddTicks(static_cast<std::int64_t>(OffsetAtUtc(Ticks)) * TicksPerSecond);
    // `AddTicks` keeps the old kind, so the new one has to be set afterwards.
    local.Kind = eDateTimeKind::Local;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind == eDateTimeKind::Utc) return *this;
    // The offset is looked up from the wall-clock time, since the universal time is not known yet.
    DateTime universal = AddTicks(-static_cast<std::int64_t>(OffsetAtLocal(Ticks)) * TicksPerSecond);
    universal.Kind = eDateTimeKind::Utc;
    return universal;
}

int DateTime::UtcOffsetSeconds() const { return Kind == eDateTimeKind::Local ? OffsetAtLocal(Ticks) : 0; }

}  // namespace CodeBase

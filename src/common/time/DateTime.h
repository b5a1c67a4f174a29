#pragma once

#include <compare>
#include <cstdint>

#include "engine/base/Enum.h"
#include "engine/scene/Clock.h"

namespace CodeBase {

ENGINE_ENUM(eDateTimeKind, Unspecified = 0, Utc, Local);

/// A calendar date with a time of day, in steps of 100 ns from the start of year 1, and whether it is universal,
/// local or neither. Dates compare by their steps alone, whatever their kinds.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    /// Throws an `Engine::Error` for a day that the calendar does not have or a time outside the day.
    static DateTime FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                 eDateTimeKind kind = eDateTimeKind::Unspecified, std::int64_t fractionTicks = 0);
    static DateTime FromUtc(Engine::Clock::Date date);

    /// From the current world's clock.
    static DateTime UtcNow();
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
    std::int64_t TimeOfDayTicks() const { return Ticks % TicksPerDay; }
    /// Midnight of the same day, of the same kind.
    DateTime Date() const { return {Ticks - TimeOfDayTicks(), Kind}; }

    /// Saturates at the ends of the calendar.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddHours(double hours) const;

    /// A date of unspecified kind counts as universal, and as local for `ToUniversalTime`.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// The local zone's offset from universal time at this instant, in seconds; 0 unless the date is local.
    int UtcOffsetSeconds() const;

    bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }

    std::int64_t Ticks = 0;
    eDateTimeKind Kind = eDateTimeKind::Unspecified;
};

}  // namespace CodeBase

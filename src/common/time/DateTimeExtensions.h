#pragma once

#include <string>
#include <string_view>

#include "common/time/DateTime.h"

namespace CodeBase::DateTimeExtensions {

/// "mm:ss" within an hour either way of zero, else "hh:mm:ss"; each part has the sign of the seconds.
std::string SecondsIntToTimeString(int seconds);
/// For the seconds truncated toward zero.
std::string SecondsIntToTimeString(float seconds);
std::string SecondsIntToTimeString(double seconds);

/// The saved form of a date: 2024-03-05T14:07:09.0000000 followed by Z for a universal date, by the local zone's
/// offset such as +02:00 for a local one, and by nothing for one of unspecified kind.
std::string ToInvariantString(const DateTime& date);
/// Reads exactly that form; a date with Z or an offset comes back as local time. An empty text is the default
/// date. Throws an `Engine::Error` for any other text.
DateTime ToDateTimeFromInvariantString(std::string_view text);

/// Truncated toward zero, saturating.
int ToMilliseconds(float seconds);

/// Today at `minNotificationTime` o'clock while the device's time of day is earlier than that, else `dateTime`
/// plus `hoursToAdd`.
DateTime AddHoursOrStartOfDay(const DateTime& dateTime, double hoursToAdd, int minNotificationTime = 10);

}  // namespace CodeBase::DateTimeExtensions

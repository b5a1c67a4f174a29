/*
 * Gets the current date from the Date header of a web server's answer and gives it in local time.
 * Each request passes its answer through `DateOfAnswer` to the strict parser. The functions differ
 * in two ways: the Try pair reports any failure as false, while the other pair falls back to the
 * device's time or throws, and each pair has a blocking form and a coroutine form. A change to the
 * rules of one form has to be made in its twin as well.
 */
#include "common/time/NetworkTime.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace CodeBase::DateTimeExtensions {
namespace {

// The order matters: the index is compared with a weekday computed from the date, where Sunday is
// 0.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Folds ASCII letters alone, independent of the locale, so "TUE" matches "Tue".
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The position of the name, or -1 when it is not in the list.
template <std::size_t Count>
int IndexOf(const std::array<std::string_view, Count>& names, std::string_view name) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (SameLetters(names[i], name)) return static_cast<int>(i);
    }
    return -1;
}

// The caller must have checked that the range lies within the text.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A missing header and an unreadable one both give nothing.
std::optional<DateTime> DateOfAnswer(const Engine::HttpResponse& answer) {
    const auto header = answer.Headers.find("date");
    return header == answer.Headers.end() ? std::nullopt : ParseHttpDate(header->second);
}

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    // ddd, dd MMM yyyy HH:mm:ss GMT
    constexpr std::string_view Shape = "ddd, dd MMM yyyy HH:mm:ss GMT";
    // The length is tested first, which keeps the fixed positions here and below inside the text.
    if (text.size() != Shape.size() || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
        return std::nullopt;
    }
    const int weekday = IndexOf(DayNames, text.substr(0, 3));
    // An unknown name turns from -1 into 0, hence the test for a month below 1.
    const int month = IndexOf(MonthNames, text.substr(8, 3)) + 1;
    const int day = Digits(text, 5, 2);
    const int year = Digits(text, 12, 4);
    const int hour = Digits(text, 17, 2);
    const int minute = Digits(text, 20, 2);
    const int second = Digits(text, 23, 2);
    if (weekday < 0 || month < 1 || day < 0 || year < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;

    DateTime date;
    // Catches dates that the calendar lacks, such as 31 April, and also second 60, which
    // `FromCalendar` refuses.
    try {
        date = DateTime::FromCalendar(year, month, day, hour, minute, second, eDateTimeKind::Utc);
    } catch (const Engine::Error&) {
        return std::nullopt;
    }
    // Day 0 was a Monday.
    const int actualWeekday = static_cast<int>((date.Ticks / DateTime::TicksPerDay + 1) % 7);
    // 5 March 2024 is day 738949, and 738950 % 7 = 2, a Tuesday. Any other day name makes the
    // header unreadable.
    if (actualWeekday != weekday) return std::nullopt;
    return date;
}

bool TryToGetNetworkDateTime(Engine::Http& http, const NetworkTimeSettings& settings, DateTime& date) {
    // Reset first, so that every false return leaves the default date and not the caller's old
    // value.
    date = {};
    if (settings.Address.empty()) return false;
    // The lower bound keeps the time limit positive even for settings with zero or a negative
    // number.
    const Engine::HttpResponse answer = http.GetNow(settings.Address, std::max(settings.TimeoutSeconds, 0.001f));
    const std::optional<DateTime> read = answer.IsOk() ? DateOfAnswer(answer) : std::nullopt;
    if (!read) return false;
    date = read->ToLocalTime();
    return true;
}

DateTime GetNetworkDateTime(Engine::Http& http, const NetworkTimeSettings& settings) {
    if (settings.Address.empty()) return DateTime::Now();
    const Engine::HttpResponse answer = http.GetNow(settings.Address, std::max(settings.TimeoutSeconds, 0.001f));
    // A failed request falls back to the device's clock, but a successful answer without a usable
    // date is an error, so the caller can tell a wrong address from a lost connection.
    if (!answer.IsOk()) return DateTime::Now();
    const std::optional<DateTime> date = DateOfAnswer(answer);
    if (!date) throw Engine::Error("The time server's answer has no readable Date header");
    return date->ToLocalTime();
}

// The settings are taken by value so that they live in the coroutine through the wait. `http` is a
// reference and must outlive it.
Engine::Task<std::pair<bool, DateTime>> TryToGetNetworkDateTimeAsync([[maybe_unused]] const Engine::Tracked& owner,
                                                                     Engine::Http& http, NetworkTimeSettings settings) {
    if (settings.Address.empty()) co_return std::pair{false, DateTime{}};
    const Engine::HttpResponse answer = co_await http.Get(settings.Address, std::max(settings.TimeoutSeconds, 0.001f));
    const std::optional<DateTime> date = answer.IsOk() ? DateOfAnswer(answer) : std::nullopt;
    if (!date) co_return std::pair{false, DateTime{}};
    co_return std::pair{true, date->ToLocalTime()};
}

Engine::Task<DateTime> GetNetworkDateTimeAsync([[maybe_unused]] const Engine::Tracked& owner, Engine::Http& http,
                                               NetworkTimeSettings settings) {
    if (settings.Address.empty()) co_return DateTime::Now();
    const Engine::HttpResponse answer = co_await http.Get(settings.Address, std::max(settings.TimeoutSeconds, 0.001f));
    // The clock is read after the wait, so the fallback is the time at which the request ended,
    // not when it began.
    if (!answer.IsOk()) co_return DateTime::Now();
    const std::optional<DateTime> date = DateOfAnswer(answer);
    if (!date) throw Engine::Error("The time server's answer has no readable Date header");
    co_return date->ToLocalTime();
}

}  // namespace CodeBase::DateTimeExtensions

/*
 * Reads the stored text as a number or flag each time it is asked. A number must fill the whole
 * text, so "12abc" gives 0, and a flag is true for just four words in whatever letter case.
 */
#include "sdk/services/IRemoteConfigBackend.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Halvoro {
namespace {

/// Finite only, so that a rule never reads NaN or infinity.
std::optional<double> ReadDouble(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

double ConfigValue::DoubleValue() const { return ReadDouble(Text).value_or(0); }

long long ConfigValue::LongValue() const {
    long long value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    // Trying the integer first keeps digits that a double would round, such as 9007199254740993.
    if (error == std::errc{} && end == Text.data() + Text.size()) return value;
    // A number written with a fraction or an exponent: truncated, and saturated.
    const auto number = ReadDouble(Text);
    if (!number) return 0;
    // Just below 2^63, about 9.223e18, so the cast below stays in range; "1e19" gives the largest
    // long long.
    constexpr double limit = 9.2e18;
    if (*number >= limit) return std::numeric_limits<long long>::max();
    if (*number <= -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(*number);
}

bool ConfigValue::BooleanValue() const {
    std::string lower = Text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

}  // namespace Halvoro

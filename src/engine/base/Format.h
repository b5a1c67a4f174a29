#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// One value for `Format`.
struct FormatArgument {
    FormatArgument(std::integral auto value) : Value(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : Value(value) {}
    FormatArgument(double value) : Value(value) {}
    FormatArgument(std::convertible_to<std::string_view> auto const& value) : Value(std::string_view(value)) {}

    std::variant<std::int64_t, float, double, std::string_view> Value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the numbered placeholders of a text written for the player. `{0}` is the shortest form, `{0:F1}` has
/// fixed decimals, `{0:D2}` and `{0:00}` leading zeros, `{0:0.##}` optional decimals; `{{` is a brace.
/// Halves round away from zero and the decimal separator is the device's. Throws on a malformed placeholder.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

/// Set by the application when it starts.
void SetDecimalSeparator(char separator);
char DecimalSeparator();

}  // namespace Engine

/*
 * Fills numbered placeholders such as {0} or {1:F2} in a text. FormatList scans the text and
 * resolves each placeholder, ParseStyle turns the part after the colon into digit counts, and
 * Render writes the argument. The decimal separator is one setting for the whole process, put in
 * as the last step of rendering a number.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

char decimalSeparator = '.';

struct Digits {
    int Whole = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
};

// Reads either a pattern or a letter with a count. "0.0#" means one whole digit, one to two
// decimals; "F2" means exactly two decimals; "D3" pads 7 to 007. An empty style counts as a
// pattern, so a first character is sure to exist further down.
std::optional<Digits> ParseStyle(std::string_view style) {
    if (style.find_first_not_of("0#.") == std::string_view::npos) {
        const std::size_t point = std::min(style.find('.'), style.size());
        const std::string_view decimals = style.substr(std::min(point + 1, style.size()));
        return Digits{static_cast<int>(std::ranges::count(style.substr(0, point), '0')),
                      static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size())};
    }
    const std::optional<std::uint8_t> count = ParseNumber<std::uint8_t>(style.substr(1));
    if (count && (style[0] == 'F' || style[0] == 'f')) return Digits{1, *count, *count};
    if (count && (style[0] == 'D' || style[0] == 'd')) return Digits{*count, 0, 0};
    return std::nullopt;
}

std::string WithDigits(double value, Digits digits) {
    const double scale = std::pow(10.0, digits.MaxDecimals);
    // Halves round away from zero, so 2.5 without decimals becomes 3, where fmt alone would give
    // 2.
    const double rounded = std::round(std::abs(value) * scale) / scale;
    // The width covers the whole digits, the point and the decimals, since fmt pads the entire
    // text with zeros.
    const int width = digits.Whole + (digits.MaxDecimals > 0 ? digits.MaxDecimals + 1 : 0);
    std::string text = fmt::format("{:0{}.{}f}", rounded, std::max(width, 1), digits.MaxDecimals);
    // At most the optional decimals are trimmed, so the zeros of a whole number like 100 stay.
    // With "0.##", 1.50 becomes 1.5.
    for (int decimals = digits.MaxDecimals; decimals > digits.MinDecimals && text.back() == '0'; --decimals) {
        text.pop_back();
    }
    if (text.back() == '.') text.pop_back();
    // The sign is added last so that it takes no padding, and a value that rounds to zero loses
    // it: -0.001 with two decimals has no minus.
    return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string Render(const FormatArgument& argument, std::optional<Digits> digits) {
    return std::visit(
        [digits]<class T>(T value) {
            std::string text = fmt::format("{}", value);
            if constexpr (std::is_arithmetic_v<T>) {
                // Going through the shortest text makes 1.15f round as the 1.15 that it stands for.
                if (digits) text = WithDigits(ParseNumber<double>(text).value_or(0), *digits);
                // This has to follow the digit handling, which parses and trims with a point.
                std::ranges::replace(text, '.', decimalSeparator);
            }
            return text;
        },
        argument.Value);
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        const bool isEscape = rest.starts_with("{{") || rest.starts_with("}}");
        // A doubled brace yields one brace and skips its twin. A single closing brace outside a
        // placeholder is copied as it is.
        if (isEscape || rest[0] != '{') {
            result += rest[0];
            if (isEscape) ++i;
            continue;
        }
        const std::size_t close = rest.find('}');
        const std::vector<std::string_view> pieces = Split(rest.substr(1, close - 1), ':');
        const std::optional<std::size_t> index = ParseNumber<std::size_t>(pieces[0]);
        const std::optional<Digits> digits = pieces.size() == 2 ? ParseStyle(pieces[1]) : std::nullopt;
        // An unclosed brace is caught here, after its remainder has been split. A style that can't
        // be read, or a second colon, fails too, even for an argument that isn't a number.
        if (close == std::string_view::npos || !index || *index >= arguments.size() || (pieces.size() > 1 && !digits)) {
            throw Error("The text \"{}\" has a placeholder that cannot be filled", format);
        }
        result += Render(arguments.begin()[*index], digits);
        // Lands on the closing brace; the loop's own increment then moves past it.
        i += close;
    }
    return result;
}

void SetDecimalSeparator(char separator) { decimalSeparator = separator; }

char DecimalSeparator() { return decimalSeparator; }

}  // namespace Engine

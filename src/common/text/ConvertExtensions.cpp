/*
 * Turns numbers into short display text and reads numbers and names back out of text. The
 * abbreviating functions pick a divisor and a letter by size, then leave the digits to
 * `FormatOptionalDecimals`, which rounds on decimal text rather than on the binary value.
 * Fractions use the engine's decimal separator, so the output is for display and not for parsing.
 */
#include "common/text/ConvertExtensions.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Format.h"

namespace CodeBase::ConvertExtensions {
namespace {

std::string WithSeparator(std::string text) {
    for (char& c : text) {
        if (c == '.') c = Engine::DecimalSeparator();
    }
    return text;
}

/// "#" digits of a custom number format: the value, `decimals` places at most, and the letter.
std::string Abbreviated(double value, int decimals, std::string_view letter, int significantDigits = 15) {
    return FormatOptionalDecimals(value, decimals, significantDigits) + std::string(letter);
}

/// The shortest text that reads back as the same float, with an upper-case exponent.
std::string ShortestText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // With no precision given, fmt writes the fewest digits that read back as the same float, so
    // 1e20 comes out as "1e+20" before the letter is raised.
    std::string text = fmt::format("{}", value);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace

// Rounds halves away from zero in two steps: first to the significant digits, then to the
// decimals. The first step hides binary error: 1.005 is stored slightly low, but becomes
// 1.00500000000000 at 15 digits and then 1.01 at two decimals.
std::string FormatOptionalDecimals(double value, int decimals, int significantDigits) {
    if (!std::isfinite(value)) return ShortestText(static_cast<float>(value));
    // d.ddd...e±x holds exactly the significant digits that the rounding below works on.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    // Skips the point at index 1, which is there only when at least two significant digits are
    // asked for.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    int exponent = std::stoi(scientific.substr(exponentAt + 1));  // Of the first digit.

    // How many leading digits survive. 1234.56 at one decimal has exponent 3, so 3 + 1 + 1 = 5
    // digits stay, the sixth rounds them up, and the text is 1234.6.
    const int kept = exponent + 1 + decimals;
    if (kept < 0) {
        // The first digit lies at least two places beyond the last decimal shown, too small to
        // round up to it: 0.0006 at two decimals is 0.
        digits = "0";
        exponent = 0;
    } else if (kept < static_cast<int>(digits.size())) {
        const bool roundsUp = digits[kept] >= '5';
        digits.resize(kept);
        if (roundsUp) {
            int at = kept - 1;
            while (at >= 0 && digits[at] == '9') digits[at--] = '0';
            if (at >= 0) {
                ++digits[at];
            } else {
                // Each kept digit was a 9, or none was kept, so the carry becomes a new first
                // digit: 9.96 at one decimal turns 99 into 100 with exponent 1, giving 10, and
                // 0.006 at two decimals gives 0.01.
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
        if (digits.empty()) {
            digits = "0";
            exponent = 0;
        }
    }

    // Places the point: integer digits, then the fraction without its trailing zeros.
    std::string whole;
    std::string fraction;
    for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
        (i <= exponent ? whole : fraction) += digits[i];
    }
    // The zeros between the point and the first digit are not in `digits`: exponent -2 needs one,
    // as in 0.01.
    if (exponent < 0) fraction = std::string(-exponent - 1, '0') + fraction;
    while (static_cast<int>(whole.size()) < exponent + 1) whole += '0';
    if (whole.empty()) whole = "0";
    if (static_cast<int>(fraction.size()) > decimals) fraction.resize(decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    // Tested after rounding, so that -0.001 at two decimals shows as 0 and not -0.
    const bool isZero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    std::string text = (value < 0 && !isZero ? "-" : "") + whole;
    if (!fraction.empty()) text += Engine::DecimalSeparator() + fraction;
    return text;
}

// The range is chosen before rounding, so 99999 falls in the one-decimal range and shows as 100k.
// Negative numbers of any size are written in full.
std::string HideBigNumber(int value) {
    const double v = value;
    if (value < 1000) return std::to_string(value);
    if (value < 100000) return Abbreviated(v / 1000, 1, "k");
    if (value < 1000000) return Abbreviated(v / 1000, 0, "k");
    if (value < 100000000) return Abbreviated(v / 1000000, 1, "M");
    return Abbreviated(v / 1000000, 0, "M");
}

std::string HideBigNumber(float value) {
    // A float is divided as a float and keeps 7 significant digits in a custom format.
    constexpr int FloatDigits = 7;
    // Written as a negation so that NaN, for which each comparison is false, also takes the plain
    // path.
    if (!(value >= 10000)) return WithSeparator(ShortestText(value));
    // 12345.678 becomes 12.34568 at seven digits and is shown as 12.35k.
    if (value < 100000) return Abbreviated(value / 1000.0f, 2, "k", FloatDigits);
    if (value < 1000000) return Abbreviated(value / 1000.0f, 1, "k", FloatDigits);
    if (value < 100000000) return Abbreviated(value / 1000000.0f, 2, "M", FloatDigits);
    return Abbreviated(value / 1000000.0f, 1, "M", FloatDigits);
}

std::string GetTranslatedValueWithAbbreviation(std::uint64_t value) {
    const int digitCount = value == 0 ? 0 : static_cast<int>(std::to_string(value).size());
    // The largest multiple of three below the digit count, which leaves one to three digits before
    // the point: 7 digits give 6, and 6 digits give 3. Zero counts as no digits and gets -3, which
    // matches no letter, so it shows as a plain 0.
    const int exponent = digitCount % 3 != 0 ? digitCount - digitCount % 3 : digitCount - 3;
    std::string_view letter;
    switch (exponent) {
        case 3: letter = "k"; break;
        case 6: letter = "m"; break;
        case 9: letter = "b"; break;
        case 12: letter = "t"; break;
        default: break;
    }
    const double quotient = static_cast<double>(value) / std::pow(10.0, exponent);
    const double whole = std::trunc(quotient);
    double shown = whole;
    // About three digits are shown, cut off rather than rounded, so an amount is not overstated:
    // 1234567 gives 1.23m, 1999 gives 1.99k and 123456 gives 123k.
    if (whole >= 1 && whole < 10) {
        shown = std::trunc(quotient * 100) / 100;
    } else if (whole >= 10 && whole < 100) {
        shown = std::trunc(quotient * 10) / 10;
    }
    return FormatOptionalDecimals(shown, 2) + std::string(letter);
}

// Joins all the digits in the text and skips everything else, a minus sign included, so "a1-2b3"
// gives 123 and the result is never negative. Text without digits gives 0.
int GetValueFrom(std::string_view text) {
    std::int64_t value = 0;
    bool hasDigits = false;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        hasDigits = true;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value stays far from overflowing however long
        // the text is.
        if (value > std::numeric_limits<int>::max()) {
            throw Engine::Error("The digits of \"{}\" do not fit in a 32-bit number", text);
        }
    }
    return hasDigits ? static_cast<int>(value) : 0;
}

// Accepts an ASCII letter followed by ASCII letters or digits, whatever the locale: "a1" passes,
// while "1a", "a_b" and an empty text do not.
bool IsValidOperatorName(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (text.empty() || !isLetter(text.front())) return false;
    for (const char c : text) {
        if (!isLetter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

}  // namespace CodeBase::ConvertExtensions

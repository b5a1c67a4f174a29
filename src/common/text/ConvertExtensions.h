#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Short texts for amounts, written with the device's decimal separator.
namespace CodeBase::ConvertExtensions {

/// 999, 1k, 1.5k, 123k, 1000k, 1.5M, 123M: one optional decimal below 100k and below 100M, halves away from zero.
std::string HideBigNumber(int value);
/// Like the integer form but finer: below 10000 the shortest exact text, then up to two decimals ("12.35k").
std::string HideBigNumber(float value);
/// 1.23k, 12.3k, 123k, 1.99m, 2.5b, 1t: three significant digits, truncated; no letter from 16 digits on.
std::string GetTranslatedValueWithAbbreviation(std::uint64_t value);
/// The number formed by the text's digits in order; 0 when it has none. Throws an `Engine::Error` when the
/// digits do not fit in 32 bits.
int GetValueFrom(std::string_view text);
/// An ASCII letter followed only by ASCII letters and digits.
bool IsValidOperatorName(std::string_view text);

/// `value` rounded half away from zero to at most `decimals` places, trailing zeros left out, after first
/// rounding it to `significantDigits`, as the shortest texts of floats and doubles do.
std::string FormatOptionalDecimals(double value, int decimals, int significantDigits = 15);

}  // namespace CodeBase::ConvertExtensions

/*
 * Checks how amounts are shortened for display and how digits, operator names and placeholders are
 * recognized in text. The three abbreviating functions differ in where they start, how many
 * decimals they keep and whether they round or truncate, so each has its own table. They share a
 * process-wide decimal separator that the fixture controls.
 */
#include "common/text/ConvertExtensions.h"

#include <gmock/gmock.h>

#include "common/text/StringExtensions.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"

namespace {

using namespace CodeBase;

class ConvertExtensionsTest : public testing::Test {
protected:
    // The separator outlives a test, so it is set before and put back after; otherwise the comma
    // test would change the results of later ones.
    ConvertExtensionsTest() { Engine::SetDecimalSeparator('.'); }
    ~ConvertExtensionsTest() override { Engine::SetDecimalSeparator('.'); }
};

TEST_F(ConvertExtensionsTest, AbbreviatesWholeAmounts) {
    // Whole amounts are shortened from 1000 up; negative ones stay as they are. Halves round up,
    // so 1250 is 1.25 and shows 1.3k. The unit is chosen before rounding, which is why 999999
    // becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},       {-2500, "-2500"},    {1000, "1k"},
        {1050, "1.1k"},    {1500, "1.5k"},     {12345, "12.3k"},    {99999, "100k"},
        {100000, "100k"},  {123456, "123k"},   {999999, "1000k"},   {1000000, "1M"},
        {1500000, "1.5M"}, {99999999, "100M"}, {123456789, "123M"}, {2147483647, "2147M"},
        {1250, "1.3k"},    {1150, "1.2k"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ConvertExtensions::HideBigNumber(value), text) << value;
}

TEST_F(ConvertExtensionsTest, AbbreviatesRealAmountsMoreFinely) {
    // Real amounts are shortened from 10000 up and keep one more decimal: 12345 gives 12.35k here
    // but 12.3k as an int.
    const std::pair<float, const char*> cases[] = {
        {5000, "5000"},    {2.5f, "2.5"},        {-20000, "-20000"},    {9999.5f, "9999.5"},
        {10000, "10k"},    {12345, "12.35k"},    {99999, "100k"},       {123456, "123.5k"},
        {1500000, "1.5M"}, {12345678, "12.35M"}, {123456789, "123.5M"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ConvertExtensions::HideBigNumber(value), text) << value;
}

TEST_F(ConvertExtensionsTest, UsesTheDevicesDecimalSeparator) {
    Engine::SetDecimalSeparator(',');
    EXPECT_EQ(ConvertExtensions::HideBigNumber(1500), "1,5k");
    // With no decimals to show, the separator is left out too.
    EXPECT_EQ(ConvertExtensions::HideBigNumber(1000), "1k");
    EXPECT_EQ(ConvertExtensions::HideBigNumber(2.5f), "2,5");
    EXPECT_EQ(ConvertExtensions::GetTranslatedValueWithAbbreviation(1234), "1,23k");
}

TEST_F(ConvertExtensionsTest, AbbreviatesWithThreeTruncatedDigits) {
    // Digits beyond the third are cut, not rounded: 1999999 gives 1.99m where rounding would give
    // 2m.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"},
        {42, "42"},
        {999, "999"},
        {1200, "1.2k"},
        {1234, "1.23k"},
        {12345, "12.3k"},
        {123456, "123k"},
        {1999999, "1.99m"},
        {2500000000, "2.5b"},
        {7000000000000, "7t"},
        {1000000000000000, "1"},
        {18446744073709551615u, "18.4"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ConvertExtensions::GetTranslatedValueWithAbbreviation(value), text) << value;
    }
}

TEST_F(ConvertExtensionsTest, ReadsTheDigitsOfAText) {
    // All digits are joined into one number and the minus sign is ignored, so 1, 2 and 3 become
    // 123.
    EXPECT_EQ(ConvertExtensions::GetValueFrom("Level 1-2a3"), 123);
    EXPECT_EQ(ConvertExtensions::GetValueFrom("none"), 0);
    EXPECT_EQ(ConvertExtensions::GetValueFrom("2147483647"), 2147483647);
    // One above the largest int, so it throws instead of wrapping.
    EXPECT_THROW(ConvertExtensions::GetValueFrom("x2147483648"), Engine::Error);
}

TEST_F(ConvertExtensionsTest, TellsOperatorNamesAndPlaceholders) {
    EXPECT_TRUE(ConvertExtensions::IsValidOperatorName("Vodafone2"));
    // A name has to start with a letter and hold ASCII letters and digits alone; empty names fail.
    for (const char* name : {"", "2degrees", "T-Mobile", "O 2", "Ünited"}) {
        EXPECT_FALSE(ConvertExtensions::IsValidOperatorName(name)) << name;
    }
    // A placeholder is one or more digits directly between braces. A stray brace before it does no
    // harm, but a sign or a letter inside rules it out.
    for (const char* text : {"{0}", "v{12} build", "{{0}"}) EXPECT_TRUE(StringExtensions::HasPlaceholder(text)) << text;
    for (const char* text : {"", "{a}", "{}", "{0", "no brace", "{-1}"}) {
        EXPECT_FALSE(StringExtensions::HasPlaceholder(text)) << text;
    }
}

}  // namespace

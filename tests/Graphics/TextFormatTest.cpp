/*
 * The tests cover TextFormat, which turns a format string with "%n%" placeholders into runs and
 * fills them with the values passed to Arg, numbered in call order from 1. A placeholder may add
 * ":" with a style letter, a width and a precision. Integers with no letter get comma grouping,
 * and floats default to six decimals. Placeholders with no argument, a zero index, a name or an
 * unknown letter stay as written, and "%%" becomes "%".
 */
#include "Graphics/TextFormat.h"

#include <gtest/gtest.h>

using Graphics::TextFormat;

TEST(TextFormatTest, IntegersAreGroupedUnlessALetterIsGiven)
{
    struct Case
    {
        const char* format;
        TextFormat::Argument value;
        const char* expected;
    };
    // The long long case is the lowest 64-bit value, which has no positive counterpart in its
    // type. The test checks that grouping still handles its sign and all 19 digits.
    const Case cases[] = {
        {"%1%", int32_t{1234567}, "1,234,567"},
        {"%1:d%", int32_t{1234567}, "1234567"},
        {"%1:x%", int32_t{255}, "ff"},
        {"%1:X%", int32_t{255}, "FF"},
        {"%1:b%", uint32_t{5}, "101"},
        {"%1:o%", uint16_t{8}, "10"},
        {"%1%", int32_t{-1234}, "-1,234"},
        {"%1%", int16_t{-5}, "-5"},
        {"%1%", int32_t{999}, "999"},
        {"%1%", int32_t{1000}, "1,000"},
        {"%1%", int32_t{0}, "0"},
        {"%1%", (long long){-9223372036854775807LL - 1}, "-9,223,372,036,854,775,808"},
        {"%1:X%", (unsigned long long){0xFFFFFFFFFFFFFFFFull}, "FFFFFFFFFFFFFFFF"},
        {"%1%", 7L, "7"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TextFormat(c.format).Arg(c.value).Str(), c.expected) << c.format;
    }
}

TEST(TextFormatTest, FloatsUseWidthAndPrecision)
{
    EXPECT_EQ(TextFormat("%1:.2%").Arg(2.5f).Str(), "2.50");
    EXPECT_EQ(TextFormat("%1%").Arg(2.5).Str(), "2.500000");
    // Width 8 covers the whole text: "-1.250" is 6 characters, so two blanks go on its left.
    EXPECT_EQ(TextFormat("[%1:8.3%]").Arg(-1.25).Str(), "[  -1.250]");
    EXPECT_EQ(TextFormat("%1:.0%").Arg(2.4).Str(), "2");
}

TEST(TextFormatTest, PlaceholdersWithoutArgumentsOrNamesRenderAsWritten)
{
    EXPECT_EQ(TextFormat("%1% and %2%").Arg(int32_t{3}).Str(), "3 and %2%");
    EXPECT_EQ(TextFormat("100%% sure").Str(), "100% sure");
    EXPECT_EQ(TextFormat("%name% %0% %1:q%").Arg("x").Str(), "%name% %0% %1:q%");
    EXPECT_EQ(TextFormat("50% off").Arg("x").Str(), "50% off");
    EXPECT_EQ(TextFormat("").Str(), "");
}

TEST(TextFormatTest, ArgumentsOfEveryKindAndAnyOrder)
{
    // The Arg calls number the values 1, 2, 3, and the format uses them out of order.
    EXPECT_EQ(TextFormat("%2% (%1%/%3%)").Arg(int32_t{3}).Arg("Level").Arg(uint32_t{10}).Str(), "Level (3/10)");
    // U+00E9 comes out as its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(TextFormat("%1%%2%").Arg(char32_t{U'\u00e9'}).Arg(char32_t{U'!'}).Str(), "\xc3\xa9!");
    EXPECT_EQ(TextFormat("%1%%1%").Arg("ab").Str(), "abab");
}

TEST(TextFormatTest, RunsRecordArgumentStyleWidthAndPrecision)
{
    // The runs are "a", the placeholder and "b". The placeholder "%12:x4.2%" is 9 characters
    // starting at offset 1, so end 10 is one past its closing "%".
    TextFormat format("a%12:x4.2%b");
    ASSERT_EQ(format.GetRuns().size(), 3u);
    const TextFormat::Run& run = format.GetRuns()[1];
    EXPECT_EQ(run.argument, 12);
    EXPECT_EQ(run.style, TextFormat::kHexLower);
    EXPECT_EQ(run.width, 4);
    EXPECT_EQ(run.precision, 2);
    EXPECT_EQ(run.begin, 1);
    EXPECT_EQ(run.end, 10);
}

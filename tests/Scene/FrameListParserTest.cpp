/*
 * Tests FrameListParser::Parse, which turns comma-separated frame numbers and inclusive ranges
 * into a list of ints, and the message prefixes that AnimationParseError gathers. ErrorOf returns
 * the text of the thrown AnimationParseError, or "(parsed)" when parsing succeeds, so a missing
 * error shows up as a mismatch.
 */
#include "Scene/FrameListParser.h"

#include "Scene/AnimationParseError.h"

#include <gtest/gtest.h>

namespace
{
std::string ErrorOf(const std::string& text)
{
    try
    {
        FrameListParser::Parse(text);
    }
    catch (const AnimationParseError& error)
    {
        return error.what();
    }
    return "(parsed)";
}
} // namespace

TEST(FrameListParserTest, ListsAndRanges)
{
    const struct
    {
        const char* text;
        // Ranges include both ends and may count down ("2-0" gives 2, 1, 0). Duplicates are kept,
        // and whitespace, newlines included, may appear between tokens. Empty or blank text gives
        // an empty list.
        std::vector<int> frames;
    } cases[] = {
        {"", {}},
        {"  \t", {}},
        {"7", {7}},
        {"0-3, 5", {0, 1, 2, 3, 5}},
        {"2,2,2-0", {2, 2, 2, 1, 0}},
        {"3-1", {3, 2, 1}},
        {"4-4", {4}},
        {"1,\n 2 -\t3", {1, 2, 3}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FrameListParser::Parse(c.text), c.frames) << c.text;
    }
}

TEST(FrameListParserTest, ErrorsNameTheTokenLineAndColumn)
{
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"1,,2", "illegal token ',' (line 1, pos 3). (Expected an integer)."},
        {"1 2", "illegal token '2' (line 1, pos 4). (Expected ',')."},
        {"1;2", "unrecognized token ';' (line 1, pos 2)"},
        {",1", "illegal token ',' (line 1, pos 1). "},
        {"1-", "illegal token '<end of list>' (line 1, pos 3). (Expected an integer)."},
        {"1,\n  x", "unrecognized token 'x' (line 2, pos 3)"},
        {"0,\n12 3", "illegal token '3' (line 2, pos 5). (Expected ',')."},
        {"1,", "illegal token '<end of list>' (line 1, pos 3). (Expected an integer)."},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
    }
}

TEST(FrameListParserTest, NumbersBeyond32BitsAndHugeRangesFail)
{
    // 4294967296 is 2^32 and does not fit in an int, while 2147483647, the largest int, parses. A
    // range of two billion frames is refused as too long.
    EXPECT_NE(ErrorOf("4294967296").find("integer out of range"), std::string::npos);
    EXPECT_NE(ErrorOf("0-2000000000").find("range too long"), std::string::npos);
    EXPECT_EQ(FrameListParser::Parse("2147483647"), std::vector<int>{2147483647});
}

TEST(AnimationParseErrorTest, MessageGainsTheNamesItPassesThrough)
{
    AnimationParseError error("illegal token ',' (line 1, pos 3). (Expected an integer).");
    // Each setter adds a prefix to the message. The sprite-type name replaces the animation-list
    // prefix rather than stacking on it, and an empty message reads "(unspecified error)".
    error.SetAnimationName("walk");
    EXPECT_STREQ(error.what(), "in animation \"walk\": illegal token ',' (line 1, pos 3). (Expected an integer).");
    error.SetAnimationListName("moves");
    EXPECT_STREQ(error.what(),
                 "in SpriteAnimationList \"moves\": in animation \"walk\": illegal token ',' (line 1, pos 3). "
                 "(Expected an integer).");
    error.SetSpriteTypeName("dancer");
    EXPECT_STREQ(error.what(), "in SpriteType \"dancer\": in animation \"walk\": illegal token ',' (line 1, pos 3). "
                               "(Expected an integer).");
    EXPECT_STREQ(AnimationParseError("").what(), "(unspecified error)");
}

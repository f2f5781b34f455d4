/*
 * Checks the UTF-8 codec. It reads a single sequence with its length and encodes code points in
 * their shortest form. Text is decoded three ways when bytes are malformed: each bad byte kept as
 * the code point of its own value, each replaced by U+FFFD, or the whole text refused. RepairUtf8
 * makes text well formed. The shared kMalformed list feeds both the single-sequence test and the
 * strict decoding test.
 */
#include "Base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8Test, SequenceAtTheStartIsReadWithItsLength)
{
    struct Case
    {
        std::string bytes;
        char32_t codePoint;
        size_t length;
    };
    // "Abc" and the euro sign followed by "!" show that only the first sequence is read. U+10FFFF
    // is the highest code point, and U+D7FF and U+E000 sit just either side of the surrogate
    // block, which is rejected below.
    const Case cases[] = {
        {"A", U'A', 1},
        {"Abc", U'A', 1},
        {"\xc3\xa9", U'\u00e9', 2},
        {"\xe2\x82\xac!", U'\u20ac', 3},
        {"\xf0\x9f\x8e\xb5", U'\U0001f3b5', 4},
        {"\xf4\x8f\xbf\xbf", U'\U0010ffff', 4},
        {"\xed\x9f\xbf", U'\ud7ff', 3},
        {"\xee\x80\x80", U'\ue000', 3},
    };
    for (const Case& c : cases)
    {
        const Utf8Sequence sequence = DecodeUtf8Sequence(c.bytes);
        EXPECT_EQ(sequence.codePoint, c.codePoint) << c.bytes;
        EXPECT_EQ(sequence.length, c.length) << c.bytes;
    }
}

namespace
{
// Bytes that begin with no well-formed sequence.
const std::string kMalformed[] = {
    "\x80",             // a continuation byte on its own
    "\xbf",             // likewise
    "\xc3",             // cut off
    "\xe2\x82",         // cut off
    "\xc3(",            // a continuation expected
    "\xc0\xaf",         // overlong '/'
    "\xe0\x80\xaf",     // overlong '/'
    "\xf0\x80\x80\xaf", // overlong '/'
    "\xed\xa0\x80",     // a surrogate
    "\xed\xbf\xbf",     // a surrogate
    "\xf4\x90\x80\x80", // past U+10FFFF
    "\xf5\x80\x80\x80", // a lead byte no sequence may have
    "\xf8\x88\x80\x80\x80",
    "\xfe",
    "\xff",
};
} // namespace

TEST(Utf8Test, MalformedSequencesHaveNoLength)
{
    // Empty input gives length 0, the same result as malformed bytes.
    EXPECT_EQ(DecodeUtf8Sequence("").length, 0u);
    for (const std::string& bytes : kMalformed)
    {
        const Utf8Sequence sequence = DecodeUtf8Sequence(bytes);
        EXPECT_EQ(sequence.length, 0u) << testing::PrintToString(bytes);
        EXPECT_EQ(sequence.codePoint, 0u) << testing::PrintToString(bytes);
    }
}

TEST(Utf8Test, SequenceStopsAtAnEmbeddedZero)
{
    // A zero byte is a complete one-byte sequence. 0xC3 followed by zero is incomplete, because
    // zero is not a continuation byte.
    EXPECT_EQ(DecodeUtf8Sequence(std::string("\0A", 2)).codePoint, 0u);
    EXPECT_EQ(DecodeUtf8Sequence(std::string("\0A", 2)).length, 1u);
    EXPECT_EQ(DecodeUtf8Sequence(std::string("\xc3\0", 2)).length, 0u);
}

TEST(Utf8Test, TextDecodesWithMalformedBytesStandingForThemselves)
{
    struct Case
    {
        std::string text;
        std::u32string expected;
    };
    // Each malformed byte becomes the code point equal to its byte value, so a broken sequence
    // gives one code point per byte and Latin-1 text survives.
    const Case cases[] = {
        {"", U""},
        {"plain", U"plain"},
        {"caf\xc3\xa9", U"caf\u00e9"},
        {"\xe2\x82\xac\xf0\x9f\x8e\xb5", U"\u20ac\U0001f3b5"},
        {"caf\xe9", U"caf\u00e9"},     // Latin-1 e-acute kept as it is
        {"\xc3(", U"\u00c3("},         // a lead without its continuation
        {"\xc0\xaf", U"\u00c0\u00af"}, // overlong: both bytes stand alone
        {"\xed\xa0\x80", U"\u00ed\u00a0\u0080"},
        {"a\xe2\x82", U"a\u00e2\u0082"}, // cut off at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << testing::PrintToString(c.text);
}

TEST(Utf8Test, CodePointsEncodeInTheShortestForm)
{
    struct Case
    {
        char32_t codePoint;
        std::string expected;
    };
    // Each length boundary is tested on both sides: U+007F and U+0080, U+07FF and U+0800, U+FFFF
    // and U+10000.
    const Case cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'A', "A"},
        {U'\u007f', "\x7f"},
        {U'\u0080', "\xc2\x80"},
        {U'\u00e9', "\xc3\xa9"},
        {U'\u07ff', "\xdf\xbf"},
        {U'\u0800', "\xe0\xa0\x80"},
        {U'\u20ac', "\xe2\x82\xac"},
        {U'\uffff', "\xef\xbf\xbf"},
        {U'\U00010000', "\xf0\x90\x80\x80"},
        {U'\U0010ffff', "\xf4\x8f\xbf\xbf"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(EncodeUtf8(c.codePoint), c.expected) << static_cast<uint32_t>(c.codePoint);
        // AppendUtf8 adds to an existing string, so the leading "x" must remain.
        std::string appended = "x";
        AppendUtf8(appended, c.codePoint);
        EXPECT_EQ(appended, "x" + c.expected);
    }
}

TEST(Utf8Test, TextRoundTripsThroughTheCodec)
{
    const std::u32string text = U"Caf\u00e9 \u20ac5 \U0001f3b5 \u00ff";
    EXPECT_EQ(EncodeUtf8(text), "Caf\xc3\xa9 \xe2\x82\xac"
                                "5 \xf0\x9f\x8e\xb5 \xc3\xbf");
    // Decoding the encoded text gives the original code points back.
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    EXPECT_EQ(EncodeUtf8(std::u32string_view()), "");
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharactersOneByOne)
{
    struct Case
    {
        std::string text;
        std::u32string expected;
    };
    // Only malformed bytes are replaced, one U+FFFD for each. The byte after a broken lead is read
    // again as a new start, and a zero byte is kept as text.
    const Case cases[] = {
        {"", U""},
        {"plain", U"plain"},
        {"Zo\xc3\xab", U"Zo\u00eb"},
        {"caf\xe9", U"caf\ufffd"},
        {"\xc3(", U"\ufffd("},                             // the byte after a broken lead is read again
        {"\xc0\xaf", U"\ufffd\ufffd"},                     // overlong '/'
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},           // an encoded surrogate
        {"\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"}, // above U+10FFFF
        {"a\xe2\x82", U"a\ufffd\ufffd"},                   // cut short at the end
        {"\x80\xe2\x82\xac", U"\ufffd\u20ac"},             // a stray continuation, then a whole sequence
        {std::string("\0\xff", 2), std::u32string(U"\0\ufffd", 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8Replacing(c.text), c.expected) << testing::PrintToString(c.text);
}

TEST(Utf8Test, RepairedTextIsValidAndValidTextIsKept)
{
    struct Case
    {
        std::string input;
        std::string repaired;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                 // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                 // an encoded surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // above U+10FFFF
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                 // cut short
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"a\xFF\xC3", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}, // a replacement character is text like any other
        {"\xF0\x9F\x8E\xB5\xF4\x8F\xBF\xBF", "\xF0\x9F\x8E\xB5\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases)
    {
        // Each malformed byte becomes the encoded replacement character, and well-formed text,
        // including that character itself, passes unchanged. That is why a second repair changes
        // nothing.
        const std::string repaired = RepairUtf8(c.input);
        EXPECT_EQ(repaired, c.repaired) << testing::PrintToString(c.input);
        EXPECT_EQ(RepairUtf8(repaired), repaired) << "repairing twice changes nothing more";
    }
}

TEST(Utf8Test, StrictDecodingTakesOnlyWellFormedText)
{
    // Strict decoding accepts a zero byte as text but gives nullopt for any malformed bytes,
    // whether alone or in the middle of text.
    EXPECT_EQ(DecodeUtf8Strictly(""), std::u32string());
    EXPECT_EQ(DecodeUtf8Strictly("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5"), U"caf\u00e9 \u20ac \U0001f3b5");
    EXPECT_EQ(DecodeUtf8Strictly(std::string("a\0b", 3)), std::u32string(U"a\0b", 3));
    for (const std::string& bytes : kMalformed)
    {
        EXPECT_EQ(DecodeUtf8Strictly(bytes), std::nullopt) << testing::PrintToString(bytes);
        // Anywhere in the text.
        EXPECT_EQ(DecodeUtf8Strictly("ok " + bytes + " ok"), std::nullopt) << testing::PrintToString(bytes);
    }
}

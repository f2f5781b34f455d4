// The profile record's UTF-16 form of names, beside the UTF-8 everywhere else.
#include "Game/Progress/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct Utf16Case
{
    std::string utf8;
    std::u16string units;
};

TEST(TextEncoding, Utf8BecomesUtf16UnitsWithPairsAboveTheBasicPlane)
{
    const Utf16Case cases[] = {
        {"", u""},
        {"Player", u"Player"},
        {"Zo\xC3\xAB", u"Zo\u00EB"},
        {"\xE5\x90\x8D\xE5\x89\x8D", u"\u540D\u524D"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"a\xF0\x9F\x8E\xB5z", {u'a', 0xD83C, 0xDFB5, u'z'}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"\xF0\x90\x80\x80", {0xD800, 0xDC00}},
    };
    for (const Utf16Case& c : cases)
    {
        EXPECT_EQ(TextEncoding::ToUtf16(c.utf8), c.units) << c.utf8;
        EXPECT_EQ(TextEncoding::FromUtf16(c.units), c.utf8) << c.utf8;
    }
}

TEST(TextEncoding, MalformedUtf8BecomesOneReplacementUnitPerByte)
{
    const Utf16Case cases[] = {
        {"a\xFF\xC3", u"a\uFFFD\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                   // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},         // an encoded surrogate is no pair
        {"\xF4\x90\x80\x80", std::u16string(4, 0xFFFD)}, // above U+10FFFF
        {"\xE2\x82!", u"\uFFFD\uFFFD!"},                 // cut short
    };
    for (const Utf16Case& c : cases)
        EXPECT_EQ(TextEncoding::ToUtf16(c.utf8), c.units) << testing::PrintToString(c.utf8);
}

TEST(TextEncoding, UnpairedSurrogatesBecomeReplacementCharacters)
{
    const Utf16Case cases[] = {
        {"\xEF\xBF\xBD", {0xD800}},                                 // high, at the end
        {"\xEF\xBF\xBD!", {0xDBFF, u'!'}},                          // high, before no low
        {"a\xEF\xBF\xBD", {u'a', 0xDC00}},                          // low, alone
        {"\xEF\xBF\xBD\xEF\xBF\xBD", {0xDC00, 0xD800}},             // the wrong way round
        {"\xEF\xBF\xBD\xF0\x9F\x8E\xB5", {0xD83C, 0xD83C, 0xDFB5}}, // a high, then a whole pair
    };
    for (const Utf16Case& c : cases)
        EXPECT_EQ(TextEncoding::FromUtf16(c.units), c.utf8) << testing::PrintToString(c.utf8);
}

TEST(TextEncoding, ACutNeverSplitsAPair)
{
    const std::u16string units = {u'a', u'b', 0xD83C, 0xDFB5, u'c'};
    const struct
    {
        size_t count;
        std::u16string kept;
    } cases[] = {
        {0, u""},
        {2, u"ab"},
        {3, u"ab"}, // the pair would be cut in half
        {4, {u'a', u'b', 0xD83C, 0xDFB5}},
        {5, units},
        {9, units},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextEncoding::CutUtf16(units, c.count), c.kept) << c.count;
}
} // namespace

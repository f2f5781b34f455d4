/*
 * Checks how AttributeContainer stores named string attributes and reads them as bool, int, float
 * and string. It covers parsing rules, clamping to the type's range, the InRange parsers that
 * report clamping, rounding of decimals, and independence from the C locale. It also covers
 * defaults for missing names, case-sensitive exact names, replacement and copying, null-terminated
 * name/value arrays, and text kept in a shared BlockPool. With builds a container holding one
 * attribute, so each case parses in one expression. A present attribute that does not parse as a
 * number gives 0, not the caller's default.
 */
#include "Base/AttributeContainer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
AttributeContainer With(const char* name, const char* value)
{
    AttributeContainer container;
    container.SetAttribute(name, value);
    return container;
}
} // namespace

TEST(AttributeContainerTest, GetBoolAcceptsOnlyLowerCaseWords)
{
    struct Case
    {
        const char* text;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"true", false, true},  {" true", false, true}, {"\ttrue", false, true}, {"false", true, false},
        {"TRUE", false, false}, {"True", true, true},   {"1", false, false},     {"0", true, true},
        {"yes", false, false},  {"", true, true},       {"fals", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(With("v", c.text).GetBool("v", c.defaultValue), c.expected) << '"' << c.text << '"';
}

TEST(AttributeContainerTest, GetIntFollowsDecimalPrefixRules)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // Parsing stops at the first non-digit after whitespace and an optional sign: "12abc" is 12,
    // "3.9" is 3, and "0x10" is the 0 before x. With no digits the result is 0 rather than the
    // default 123, and values out of range clamp to the int limits.
    const Case cases[] = {
        {"42", 42},
        {"12abc", 12},
        {"abc", 0},
        {"0x10", 0},
        {" -7", -7},
        {"+5", 5},
        {"", 0},
        {"3.9", 3},
        {"99999999999", std::numeric_limits<int>::max()},
        {"-99999999999", std::numeric_limits<int>::min()},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(With("v", c.text).GetInt("v", 123), c.expected) << '"' << c.text << '"';
}

TEST(AttributeContainerTest, GetFloatFollowsDecimalPrefixRules)
{
    struct Case
    {
        const char* text;
        float expected;
    };
    // The longest decimal prefix is read: "1e" is 1 because an exponent without digits is dropped,
    // "0.5," stops at the comma, and "inf" and "nan" give 0.
    const Case cases[] = {
        {"2.5e1", 25.0f}, {"abc", 0.0f},  {".5", 0.5f},      {" -1.25", -1.25f}, {"3.", 3.0f},
        {"1e", 1.0f},     {"2E-1", 0.2f}, {"7px", 7.0f},     {"inf", 0.0f},      {"nan", 0.0f},
        {"+4", 4.0f},     {"", 0.0f},     {"-.5e+1", -5.0f}, {"0.5,", 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(With("v", c.text).GetFloat("v", 9.0f), c.expected) << '"' << c.text << '"';
}

TEST(AttributeContainerTest, HugeAndTinyFloatsStayFinite)
{
    // Beyond the float range the result is the largest finite float with its sign kept; underflow
    // gives 0, not the default 5.
    EXPECT_EQ(With("v", "1e999").GetFloat("v", 0), std::numeric_limits<float>::max());
    EXPECT_EQ(With("v", "-1e60").GetFloat("v", 0), -std::numeric_limits<float>::max());
    EXPECT_EQ(With("v", "1e-999").GetFloat("v", 5), 0.0f);
}

TEST(AttributeContainerTest, InRangeFormsTellWhetherTheNumberFitsItsType)
{
    struct IntCase
    {
        const char* text;
        bool fits;
        int value;
    };
    // Leading zeros do not count toward overflow, text with no digits fits and gives 0, and a
    // number followed by letters still reports overflow.
    const IntCase ints[] = {
        {"42", true, 42},
        {"2147483647", true, std::numeric_limits<int>::max()},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, std::numeric_limits<int>::max()},
        {"-2147483649", false, std::numeric_limits<int>::min()},
        {"12345678901234567890123", false, std::numeric_limits<int>::max()},
        {"0000000000000000000000042", true, 42},
        {"abc", true, 0},
        {"99999999999px", false, std::numeric_limits<int>::max()},
    };
    for (const IntCase& c : ints)
    {
        int value = 7;
        // The value is written even when false comes back, set to the clamped limit; the 7 is
        // never left in place.
        EXPECT_EQ(AttributeContainer::ParseIntInRange(c.text, value), c.fits) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(value, AttributeContainer::ParseInt(c.text)) << "the plain form clamps alike";
    }

    struct FloatCase
    {
        const char* text;
        bool fits;
        float value;
    };
    // Underflow to 0 and nan both count as fitting.
    const FloatCase floats[] = {
        {"2.5", true, 2.5f},
        {"3.4e38", true, 3.4e38f},
        {"-3.4e38", true, -3.4e38f},
        {"1e39", false, std::numeric_limits<float>::max()},
        {"-1e60", false, -std::numeric_limits<float>::max()},
        {"1e999", false, std::numeric_limits<float>::max()},
        {"1e-999", true, 0.0f},
        {"nan", true, 0.0f},
    };
    for (const FloatCase& c : floats)
    {
        float value = 7.0f;
        EXPECT_EQ(AttributeContainer::ParseFloatInRange(c.text, value), c.fits) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(value, AttributeContainer::ParseFloat(c.text)) << "the plain form clamps alike";
    }
}

TEST(AttributeContainerTest, PlainDecimalsReadAsTheNearestDoubleDoes)
{
    // Short plain decimals take a quicker path than the general one: both must give the float of
    // the correctly rounded double, whatever the number of digits, zeros and sign.
    std::vector<std::string> texts = {"0.1",
                                      "0.3",
                                      "1.005",
                                      "-0.0",
                                      "123456789.123456789",
                                      "9007199254740993",
                                      "9007199254740992.5",
                                      "0.0000000000000000000000001",
                                      "1234567890123456789",
                                      "12345678901234567890",
                                      "340282356779733661637539395458142568448",
                                      "0000000000000000000000000012.5"};
    // A fixed seed makes the 20000 random texts the same on every run.
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i)
    {
        // Up to 19 whole digits and 24 fraction digits, an optional minus and always a point; a
        // bare "." or "-." gets a 5 so it has a digit.
        const int whole = static_cast<int>(random() % 20);
        const int fraction = static_cast<int>(random() % 25);
        std::string text = random() % 2 ? "-" : "";
        for (int d = 0; d < whole; ++d)
            text += static_cast<char>('0' + random() % 10);
        text += '.';
        for (int d = 0; d < fraction; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (text == "." || text == "-.")
            text += '5';
        texts.push_back(text);
    }
    for (const std::string& text : texts)
    {
        // The minus is stripped before from_chars and put back on the float, so "-0.0" expects
        // negative zero.
        const bool negative = text[0] == '-';
        double expected = 0.0;
        const char* digits = text.c_str() + (negative ? 1 : 0);
        // from_chars gives the correctly rounded double and ignores the locale.
        std::from_chars(digits, text.c_str() + text.size(), expected);
        // The value is clamped to the largest float, as GetFloat does for huge input, so the
        // narrowing cast stays in range.
        expected = std::min(expected, static_cast<double>(std::numeric_limits<float>::max()));
        const float want = static_cast<float>(negative ? -expected : expected);
        const float got = With("v", text.c_str()).GetFloat("v", 9.0f);
        // The sign bit is checked on its own because -0.0 and 0.0 compare equal.
        ASSERT_EQ(std::signbit(got), std::signbit(want)) << text;
        ASSERT_EQ(got, want) << text;
    }
}

TEST(AttributeContainerTest, FloatsIgnoreTheLocale)
{
    // A locale with a decimal comma must not change how data files read.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the string setlocale returns may be overwritten by the next call.
    const std::string saved = previous ? previous : "C";
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_FLOAT_EQ(With("v", "2.5").GetFloat("v", 0), 2.5f);
    // The locale is restored before any skip so later tests run under the previous one; the check
    // above still counts when the German locale is missing.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched)
        GTEST_SKIP() << "no German locale installed";
}

TEST(AttributeContainerTest, MissingAttributesGiveTheDefaults)
{
    const AttributeContainer container = With("present", "x");
    EXPECT_TRUE(container.GetBool("absent", true));
    EXPECT_EQ(container.GetInt("absent", -3), -3);
    EXPECT_FLOAT_EQ(container.GetFloat("absent", 1.5f), 1.5f);
    const char* fallback = "fallback";
    // When a default is given, the default pointer itself comes back for a missing name.
    EXPECT_EQ(container.GetString("absent", fallback), fallback);
    EXPECT_EQ(container.GetString("absent"), "");
    EXPECT_FALSE(container.HasAttribute("absent"));
    EXPECT_TRUE(container.HasAttribute("present"));
    EXPECT_STREQ(container.GetString("present", fallback), "x");
}

TEST(AttributeContainerTest, NamesAreCaseSensitive)
{
    const AttributeContainer container = With("Value", "5");
    EXPECT_FALSE(container.HasAttribute("value"));
    EXPECT_EQ(container.GetInt("value", 1), 1);
    EXPECT_EQ(container.GetInt("Value", 1), 5);
}

TEST(AttributeContainerTest, SetReplacesAndCopiesAreIndependent)
{
    AttributeContainer container;
    container.SetAttribute("b", "1");
    container.SetAttribute("a", "2");
    container.SetAttribute("b", "3");
    // Setting "b" again replaces its value rather than adding a third attribute.
    EXPECT_EQ(container.GetAttributeCount(), 2u);
    EXPECT_EQ(container.GetInt("b", 0), 3);

    // The copy is built through the IAttributeContainer interface; later changes to the source and
    // clearing it do not reach the copy.
    AttributeContainer copy(static_cast<const IAttributeContainer&>(container));
    container.SetAttribute("a", "9");
    EXPECT_EQ(copy.GetInt("a", 0), 2);
    EXPECT_EQ(container.GetInt("a", 0), 9);
    container.ClearAttributes();
    EXPECT_FALSE(container.HasAttribute("b"));
    EXPECT_EQ(copy.GetInt("b", 0), 3);
}

TEST(AttributeContainerTest, PairsKeepTheirOrderAndEmptyValues)
{
    // Names and values alternate and a null pointer ends the list; order is kept, and an empty
    // value still marks its name as present.
    const char* pairs[] = {"z", "1", "empty", "", "m", "two words", nullptr};
    AttributeContainer container;
    container.AssignPairs(pairs);
    const auto attributes = container.GetAttributes();
    ASSERT_EQ(attributes.size(), 3u);
    EXPECT_EQ(attributes[0], AttributeContainer::Attribute("z", "1"));
    EXPECT_EQ(attributes[1], AttributeContainer::Attribute("empty", ""));
    EXPECT_EQ(attributes[2], AttributeContainer::Attribute("m", "two words"));
    EXPECT_TRUE(container.HasAttribute("empty"));
    EXPECT_STREQ(container.GetString("empty", "default"), "");
    EXPECT_FALSE(container.HasAttribute("em")) << "a prefix of a name is another name";
    EXPECT_FALSE(container.HasAttribute("1")) << "values are not names";

    const char* none[] = {nullptr};
    // A list holding only the terminator clears every attribute.
    container.AssignPairs(none);
    EXPECT_EQ(container.GetAttributeCount(), 0u);
}

TEST(AttributeContainerTest, PooledBlocksOutliveThePoolAndEachOther)
{
    // Many containers filled from one pool span several chunks; each keeps its own text after the
    // pool lets go and after the others are gone, and a block too large to share is its own.
    AttributeContainer::BlockPool pool;
    std::vector<AttributeContainer> containers(3000);
    std::vector<std::string> values;
    for (size_t i = 0; i < containers.size(); ++i)
    {
        // Every seventh value is 5000 characters, the rest 0 to 39 copies of a letter, each ended
        // by its index so no two values match.
        values.push_back(std::string(i % 7 == 0 ? 5000 : i % 40, 'a' + static_cast<char>(i % 26)) + std::to_string(i));
        const char* pairs[] = {"name", "n", "value", values.back().c_str(), nullptr};
        containers[i].AssignPairs(pairs, &pool);
    }
    // The pool is reset before any copy is made, then the originals are destroyed; only the copies
    // of every third container remain.
    pool.Reset();
    std::vector<AttributeContainer> kept;
    for (size_t i = 0; i < containers.size(); i += 3)
        kept.emplace_back(containers[i]);
    containers.clear();
    for (size_t k = 0; k < kept.size(); ++k)
    {
        // kept[k] is the copy of container 3k.
        ASSERT_EQ(kept[k].GetString("value"), values[k * 3]) << k;
        ASSERT_STREQ(kept[k].GetString("name", ""), "n");
    }
    // Changing a pooled container gives it a block of its own; its copies keep the old text.
    AttributeContainer copy = kept[1];
    kept[1].SetAttribute("value", "changed");
    EXPECT_EQ(kept[1].GetString("value"), "changed");
    // kept[1] is the copy of container 3, and kept[2] of container 6.
    EXPECT_EQ(copy.GetString("value"), values[3]);
    EXPECT_EQ(kept[2].GetString("value"), values[6]);
}

#include "Base/AttributeContainer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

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
    EXPECT_EQ(With("v", "1e999").GetFloat("v", 0), std::numeric_limits<float>::max());
    EXPECT_EQ(With("v", "-1e60").GetFloat("v", 0), -std::numeric_limits<float>::max());
    EXPECT_EQ(With("v", "1e-999").GetFloat("v", 5), 0.0f);
}

TEST(AttributeContainerTest, FloatsIgnoreTheLocale)
{
    // A locale with a decimal comma must not change how data files read.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_FLOAT_EQ(With("v", "2.5").GetFloat("v", 0), 2.5f);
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
    EXPECT_EQ(container.GetAttributeCount(), 2u);
    EXPECT_EQ(container.GetInt("b", 0), 3);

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
    container.AssignPairs(none);
    EXPECT_EQ(container.GetAttributeCount(), 0u);
}

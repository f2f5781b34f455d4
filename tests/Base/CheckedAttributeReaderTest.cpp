/*
 * Checks that CheckedAttributeReader reads attribute values as ints or floats and throws
 * engine_error when a value does not fit the type or falls outside a given range. Each message
 * starts with a place, either passed in as text or built from a parser's document name and line.
 * An absent attribute takes the default without any range check. With and IntError let int cases
 * be listed as a table of text, range and expected message.
 */
#include "Base/CheckedAttributeReader.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/AttributeContainer.h"
#include "Base/Errors.h"
#include "Base/MemoryStream.h"

namespace
{
// Builds a container with one attribute, so each case reads exactly one name.
AttributeContainer With(const char* name, const char* value)
{
    AttributeContainer container;
    container.SetAttribute(name, value);
    return container;
}

// The message of the error reading attribute v as an int in [min, max], or "" when none.
std::string IntError(const char* text, int min, int max)
{
    const AttributeContainer attributes = With("v", text);
    try
    {
        // The attribute is always present here, so the default 0 never decides the result; only
        // parsing and the range check do.
        CheckedAttributeReader(attributes, "doc (line 3)").GetInt("v", 0, min, max);
    }
    catch (const engine_error& error)
    {
        return error.what();
    }
    return {};
}
} // namespace

TEST(CheckedAttributeReaderTest, IntsOutsideTheTypeOrTheRangeAreErrorsNamingPlaceAndAttribute)
{
    struct Case
    {
        const char* text;
        int min;
        int max;
        const char* message; // empty: read without error
    };
    // "12abc" reads without error, so trailing letters after digits are accepted. "abc" is
    // reported as outside the range 1 to 100, not as unreadable. "2147483648" is one past INT_MAX
    // and gets the separate "does not fit its field" message, as does the 23-digit negative value
    // from below.
    const Case cases[] = {
        {"12", 0, 100, ""},
        {"12abc", 0, 100, ""},
        {"100", 0, 100, ""},
        {"101", 0, 100, R"(doc (line 3): v="101" is outside the range 0 to 100)"},
        {"-1", 0, 100, R"(doc (line 3): v="-1" is outside the range 0 to 100)"},
        {"abc", 1, 100, R"(doc (line 3): v="abc" is outside the range 1 to 100)"},
        {"2147483647", INT_MIN, INT_MAX, ""},
        {"2147483648", INT_MIN, INT_MAX,
         R"(doc (line 3): v="2147483648" does not fit its field (whole numbers from -2147483648 to 2147483647))"},
        {"-12345678901234567890123", INT_MIN, INT_MAX,
         R"(doc (line 3): v="-12345678901234567890123" does not fit its field (whole numbers from -2147483648 to 2147483647))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntError(c.text, c.min, c.max), c.message) << '"' << c.text << '"';
}

TEST(CheckedAttributeReaderTest, FloatsOutsideTheTypeOrTheRangeAreErrors)
{
    const AttributeContainer huge = With("m", "1e39");
    EXPECT_THROW(CheckedAttributeReader(huge, "doc").GetFloat("m", 1.0f), engine_error);
    const AttributeContainer big = With("m", "1e12");
    EXPECT_FLOAT_EQ(CheckedAttributeReader(big, "doc").GetFloat("m", 1.0f), 1e12f);
    try
    {
        CheckedAttributeReader(big, "doc (line 9)").GetFloat("m", 1.0f, 0.0f, 1000.0f);
        ADD_FAILURE() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(), R"(doc (line 9): m="1e12" is outside the range 0 to 1000)");
    }
}

TEST(CheckedAttributeReaderTest, AbsentAttributesTakeTheDefaultWhateverTheRange)
{
    const AttributeContainer none;
    const CheckedAttributeReader reader(none, "doc");
    EXPECT_EQ(reader.GetInt("v", -5, 0, 10), -5);
    EXPECT_FLOAT_EQ(reader.GetFloat("v", 2.5f, 0.0f, 1.0f), 2.5f);
}

TEST(CheckedAttributeReaderTest, ElementsOfAParserAreNamedByDocumentAndLine)
{
    Kestrum::MemoryStream stream(std::string("<a>\n\n  <b v=\"99999999999\"/>\n</a>"));
    XMLParser parser;
    parser.Open(&stream, "levels_9");
    while (parser.Current().name != "b")
        parser.Advance();
    try
    {
        // This constructor takes the parser and its current element and builds the place itself.
        // The value 99999999999 is larger than an int, so the read throws.
        CheckedAttributeReader(parser, parser.Current()).GetInt("v", 0);
        ADD_FAILURE() << "no error";
    }
    catch (const engine_error& error)
    {
        // rfind from position 0 checks only that the message begins with the place and the quoted
        // attribute.
        EXPECT_EQ(std::string(error.what()).rfind(R"(levels_9 (line 3): v="99999999999")", 0), 0u) << error.what();
    }
}

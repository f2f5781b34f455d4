/*
 * Checks attribute numbers against both their type and a field's range, and throws an engine_error
 * naming the place, the attribute and its text when either check fails. Each Get reads the raw
 * text through the container's GetString with a null default, so a missing attribute returns its
 * default without being parsed. Present text goes through AttributeContainer's InRange parsers,
 * then is compared with min and max. The place is either the string given at construction, or it
 * is built from the parser's document name and the element's line only when Fail runs.
 */
#include "Base/CheckedAttributeReader.h"

#include <cstdio>
#include <utility>

#include "Base/AttributeContainer.h"
#include "Base/Errors.h"

namespace
{
// "%g" keeps six significant digits, so FLT_MAX prints as 3.40282e+38, the same bound GetFloat's
// message quotes.
std::string FloatText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
} // namespace

CheckedAttributeReader::CheckedAttributeReader(const IAttributeContainer& attributes, std::string place)
    : attributes(attributes), place(std::move(place))
{
}

CheckedAttributeReader::CheckedAttributeReader(const XMLParser& parser, const XMLParser::Element& element)
    : attributes(element), document(&parser.GetDocumentName()), line(element.line)
{
}

std::string CheckedAttributeReader::GetPlace() const
{
    // document is null only for a reader made with a place string.
    if (document == nullptr)
        return place;
    return *document + " (line " + std::to_string(line) + ")";
}

void CheckedAttributeReader::Fail(std::string_view name, const char* text, const std::string& reason) const
{
    THROW_ENGINE_ERROR(GetPlace() + ": " + std::string(name) + "=\"" + text + "\" " + reason);
}

int CheckedAttributeReader::GetInt(std::string_view name, int defaultValue, int min, int max) const
{
    const char* text = attributes.GetString(name, nullptr);
    if (text == nullptr)
        return defaultValue;
    int value = 0;
    // The type check runs before the range check, so text beyond int is reported as not fitting
    // rather than as outside the range.
    if (!AttributeContainer::ParseIntInRange(text, value))
        Fail(name, text, "does not fit its field (whole numbers from -2147483648 to 2147483647)");
    if (value < min || value > max)
        Fail(name, text, "is outside the range " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

float CheckedAttributeReader::GetFloat(std::string_view name, float defaultValue, float min, float max) const
{
    const char* text = attributes.GetString(name, nullptr);
    if (text == nullptr)
        return defaultValue;
    float value = 0.0f;
    if (!AttributeContainer::ParseFloatInRange(text, value))
        Fail(name, text, "does not fit its field (numbers up to 3.40282e+38 either way)");
    if (value < min || value > max)
        Fail(name, text, "is outside the range " + FloatText(min) + " to " + FloatText(max));
    return value;
}

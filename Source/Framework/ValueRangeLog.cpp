/*
 * Each checker reads the attribute's text and reparses it with the in-range parser. When that
 * parse reports failure, it logs the parser's position, the attribute name and the value left by
 * the parse.
 */
#include "Framework/ValueRangeLog.h"

#include "Base/AttributeContainer.h"
#include "Base/Log.h"

void LogIfIntClamped(const XMLParser& parser, const IAttributeContainer& attributes, std::string_view name)
{
    const char* text = attributes.GetString(name, nullptr);
    int value = 0;
    // Nothing is logged for an absent attribute or for text that parses within range.
    if (text == nullptr || AttributeContainer::ParseIntInRange(text, value))
        return;
    const std::string place = parser.DescribePosition();
    LOG("%s: %.*s=\"%s\" does not fit a whole number; %d is used.\n", place.c_str(), static_cast<int>(name.size()),
        name.data(), text, value);
}

void LogIfFloatClamped(const XMLParser& parser, const IAttributeContainer& attributes, std::string_view name)
{
    const char* text = attributes.GetString(name, nullptr);
    float value = 0.0f;
    if (text == nullptr || AttributeContainer::ParseFloatInRange(text, value))
        return;
    const std::string place = parser.DescribePosition();
    // The %.*s format prints the name by its length, since a string_view need not end in a null
    // character.
    LOG("%s: %.*s=\"%s\" does not fit a number; %g is used.\n", place.c_str(), static_cast<int>(name.size()),
        name.data(), text, static_cast<double>(value));
}

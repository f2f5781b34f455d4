/*
 * Each helper pairs an attribute name with a reader that turns a container's entry into a
 * NodeValue. Defaults and word tables are captured by the reader when it is made, so the same
 * NodeAttribute can be applied to many containers.
 */
#include "Scene/NodeAttribute.h"

#include "Base/IAttributeContainer.h"

NodeAttribute TextAttribute(std::string name)
{
    return {std::move(name), [](const IAttributeContainer& attributes, const std::string& attribute)
            { return NodeValue(attributes.GetString(attribute)); }};
}

NodeAttribute NameAttribute(std::string name)
{
    return {std::move(name), [](const IAttributeContainer& attributes, const std::string& attribute)
            { return NodeValue(Name(attributes.GetString(attribute))); }};
}

NodeAttribute OptionalNameAttribute(std::string name)
{
    return {std::move(name), [](const IAttributeContainer& attributes, const std::string& attribute)
            {
                // Unlike NameAttribute, a missing attribute yields an empty NodeValue, so an
                // absent attribute and one present with empty text stay distinct.
                if (!attributes.HasAttribute(attribute))
                    return NodeValue();
                return NodeValue(Name(attributes.GetString(attribute)));
            }};
}

NodeAttribute FloatAttribute(std::string name, float defaultValue)
{
    return {std::move(name), [defaultValue](const IAttributeContainer& attributes, const std::string& attribute)
            { return NodeValue(attributes.GetFloat(attribute, defaultValue)); }};
}

NodeAttribute IntAttribute(std::string name, int defaultValue)
{
    return {std::move(name), [defaultValue](const IAttributeContainer& attributes, const std::string& attribute)
            { return NodeValue(attributes.GetInt(attribute, defaultValue)); }};
}

NodeAttribute BoolAttribute(std::string name, bool defaultValue)
{
    return {std::move(name), [defaultValue](const IAttributeContainer& attributes, const std::string& attribute)
            { return NodeValue(attributes.GetBool(attribute, defaultValue)); }};
}

NodeAttribute WordAttribute(std::string name, std::vector<std::pair<std::string, int>> words, int otherwise)
{
    return {std::move(name),
            [words = std::move(words), otherwise](const IAttributeContainer& attributes, const std::string& attribute)
            {
                const std::string text = attributes.GetString(attribute);
                // The first matching word wins, and the match is exact and case-sensitive. With
                // words left=0 and right=2 and otherwise 1, "right" gives 2 while "Right" gives 1.
                for (const auto& [word, number] : words)
                {
                    if (text == word)
                        return NodeValue(number);
                }
                return NodeValue(otherwise);
            }};
}

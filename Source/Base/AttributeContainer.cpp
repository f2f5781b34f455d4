#include "Base/AttributeContainer.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "Base/Errors.h"

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipSpace(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

bool NameLess(const AttributeContainer::Attribute& attribute, std::string_view name)
{
    return attribute.first < name;
}
} // namespace

AttributeContainer::AttributeContainer(const IAttributeContainer& other)
{
    if (const auto* container = dynamic_cast<const AttributeContainer*>(&other))
        attributes = container->attributes;
}

const std::string* AttributeContainer::Find(std::string_view name) const
{
    auto it = std::lower_bound(attributes.begin(), attributes.end(), name, NameLess);
    if (it == attributes.end() || it->first != name)
        return nullptr;
    return &it->second;
}

void AttributeContainer::SetAttribute(std::string_view name, std::string_view value)
{
    auto it = std::lower_bound(attributes.begin(), attributes.end(), name, NameLess);
    if (it != attributes.end() && it->first == name)
        it->second = value;
    else
        attributes.emplace(it, std::string(name), std::string(value));
}

void AttributeContainer::SwapAttributes(Attributes& other)
{
    attributes.swap(other);
    std::sort(attributes.begin(), attributes.end(),
              [](const Attribute& a, const Attribute& b) { return a.first < b.first; });
}

bool AttributeContainer::ParseBool(std::string_view text, bool defaultValue)
{
    text.remove_prefix(SkipSpace(text));
    if (text.starts_with("true"))
        return true;
    if (text.starts_with("false"))
        return false;
    return defaultValue;
}

int AttributeContainer::ParseInt(std::string_view text)
{
    size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
    {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturates instead of overflowing
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float AttributeContainer::ParseFloat(std::string_view text)
{
    size_t i = SkipSpace(text);
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0.0f; // no number at all (this also refuses "inf" and "nan")
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j]))
        {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    std::string_view number = text.substr(start, i - start);
    const bool negative = number[0] == '-';
    if (number[0] == '+' || number[0] == '-')
        number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
    {
        // Too large for a double, or too small: the nearest float the text means.
        const size_t e = number.find_first_of("eE");
        value = e != std::string_view::npos && number.substr(e + 1).starts_with('-') ? 0.0 : DBL_MAX;
    }
    value = std::clamp(value, 0.0, static_cast<double>(FLT_MAX));
    return static_cast<float>(negative ? -value : value);
}

bool AttributeContainer::GetBool(std::string_view name, bool defaultValue) const
{
    const std::string* text = Find(name);
    return text ? ParseBool(*text, defaultValue) : defaultValue;
}

float AttributeContainer::GetFloat(std::string_view name, float defaultValue) const
{
    const std::string* text = Find(name);
    return text ? ParseFloat(*text) : defaultValue;
}

int AttributeContainer::GetInt(std::string_view name, int defaultValue) const
{
    const std::string* text = Find(name);
    return text ? ParseInt(*text) : defaultValue;
}

const char* AttributeContainer::GetString(std::string_view name, const char* defaultValue) const
{
    const std::string* text = Find(name);
    return text ? text->c_str() : defaultValue;
}

std::string AttributeContainer::GetString(std::string_view name) const
{
    const std::string* text = Find(name);
    return text ? *text : std::string();
}

bool AttributeContainer::HasAttribute(std::string_view name) const
{
    return Find(name) != nullptr;
}

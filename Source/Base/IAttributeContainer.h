#pragma once
// The typed attributes of one XML element, read with defaults. Names are compared exactly
// (case-sensitively); a missing attribute is never an error, its getter returns the default.
#include <string>
#include <string_view>

class IAttributeContainer
{
public:
    // "true" or "false" after optional white space; any other text yields the default.
    virtual bool GetBool(std::string_view name, bool defaultValue) const = 0;
    // Decimal, C rules: sign, digits, stopping at the first other character; no digits reads 0.
    virtual float GetFloat(std::string_view name, float defaultValue) const = 0;
    virtual int GetInt(std::string_view name, int defaultValue) const = 0;
    // The container's own text, or defaultValue itself when the attribute is absent.
    virtual const char* GetString(std::string_view name, const char* defaultValue) const = 0;
    // A copy of the text; empty when the attribute is absent.
    virtual std::string GetString(std::string_view name) const = 0;
    virtual bool HasAttribute(std::string_view name) const = 0;
    virtual ~IAttributeContainer() = default;
};

#pragma once
// The engine's attribute map: name -> text, both UTF-8, kept sorted by name. Numbers always read
// with "." as the decimal point, whatever the locale.
#include <string>
#include <utility>
#include <vector>

#include "Base/IAttributeContainer.h"

class AttributeContainer : public IAttributeContainer
{
public:
    using Attribute = std::pair<std::string, std::string>;
    using Attributes = std::vector<Attribute>;

    AttributeContainer() = default;
    AttributeContainer(const AttributeContainer&) = default;
    AttributeContainer(AttributeContainer&&) noexcept = default;
    AttributeContainer& operator=(const AttributeContainer&) = default;
    AttributeContainer& operator=(AttributeContainer&&) noexcept = default;
    // Copies the attributes of any container of ours.
    explicit AttributeContainer(const IAttributeContainer& other);

    bool GetBool(std::string_view name, bool defaultValue) const override;
    float GetFloat(std::string_view name, float defaultValue) const override;
    int GetInt(std::string_view name, int defaultValue) const override;
    const char* GetString(std::string_view name, const char* defaultValue) const override;
    std::string GetString(std::string_view name) const override;
    bool HasAttribute(std::string_view name) const override;

    // Adds or replaces one attribute.
    void SetAttribute(std::string_view name, std::string_view value);
    // Takes a finished list without copying; names must be unique.
    void SwapAttributes(Attributes& attributes);
    const Attributes& GetAttributes() const { return attributes; }
    void ClearAttributes() { attributes.clear(); }

    // The conversion rules, shared with every reader of attribute-like text.
    static bool ParseBool(std::string_view text, bool defaultValue);
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);

private:
    const std::string* Find(std::string_view name) const;

    Attributes attributes;
};

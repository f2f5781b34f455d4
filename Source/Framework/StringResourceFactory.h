#pragma once
// The "string" tag: attribute value, the text (default empty).
#include <memory>
#include <string>

#include "Framework/ResourceFactory.h"

class StringResourceFactory : public ResourceFactory<std::string>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static std::string Read(const IAttributeContainer& attributes) { return attributes.GetString("value"); }

    std::unique_ptr<std::string> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return std::make_unique<std::string>(Read(attributes));
    }
};

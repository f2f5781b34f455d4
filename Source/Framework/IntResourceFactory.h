#pragma once
// The "int" tag: attribute value, a decimal integer (default 0).
#include <memory>

#include "Framework/ResourceFactory.h"

class IntResourceFactory : public ResourceFactory<int>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static int Read(const IAttributeContainer& attributes) { return attributes.GetInt("value", 0); }

    std::unique_ptr<int> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return std::make_unique<int>(Read(attributes));
    }
};

#pragma once
// The "float" tag: attribute value, a decimal number (default 0).
#include <memory>

#include "Framework/ResourceFactory.h"

class FloatResourceFactory : public ResourceFactory<float>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static float Read(const IAttributeContainer& attributes) { return attributes.GetFloat("value", 0.0f); }

    std::unique_ptr<float> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return std::make_unique<float>(Read(attributes));
    }
};

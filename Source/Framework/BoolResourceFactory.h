#pragma once
// The "bool" tag: attribute value, "true" or "false" (anything else reads false).
#include <memory>

#include "Framework/ResourceFactory.h"

class BoolResourceFactory : public ResourceFactory<bool>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static bool Read(const IAttributeContainer& attributes) { return attributes.GetBool("value", false); }

    std::unique_ptr<bool> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return std::make_unique<bool>(Read(attributes));
    }
};

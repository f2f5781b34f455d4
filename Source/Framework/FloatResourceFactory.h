#pragma once
// The "float" tag: attribute value, a decimal number (default 0).
#include <memory>

#include "Framework/ResourceFactory.h"
#include "Framework/ValueRangeLog.h"

class FloatResourceFactory : public ResourceFactory<float>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static float Read(const IAttributeContainer& attributes) { return attributes.GetFloat("value", 0.0f); }

    // Logs a number beyond its type, which the reading clamps; the array factories use it too.
    static void CheckRange(const XMLParser& parser, const IAttributeContainer& attributes)
    {
        LogIfFloatClamped(parser, attributes, "value");
    }

    std::unique_ptr<float> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        CheckRange(parser, attributes);
        return std::make_unique<float>(Read(attributes));
    }
};

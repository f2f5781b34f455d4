#pragma once
// The "int" tag: attribute value, a decimal integer (default 0).
#include <memory>

#include "Framework/ResourceFactory.h"
#include "Framework/ValueRangeLog.h"

class IntResourceFactory : public ResourceFactory<int>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static int Read(const IAttributeContainer& attributes) { return attributes.GetInt("value", 0); }

    // Logs a number beyond its type, which the reading clamps; the array factories use it too.
    static void CheckRange(const XMLParser& parser, const IAttributeContainer& attributes)
    {
        LogIfIntClamped(parser, attributes, "value");
    }

    std::unique_ptr<int> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        CheckRange(parser, attributes);
        return std::make_unique<int>(Read(attributes));
    }
};

#pragma once
// The "colorf" tag: attributes r, g, b and a as fractions; an omitted one is 1, so a colour without alpha is opaque.
#include <memory>

#include "Base/Geometry.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ValueRangeLog.h"

class ColorFResourceFactory : public ResourceFactory<ColorF>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static ColorF Read(const IAttributeContainer& attributes)
    {
        return {attributes.GetFloat("r", 1.0f), attributes.GetFloat("g", 1.0f), attributes.GetFloat("b", 1.0f),
                attributes.GetFloat("a", 1.0f)};
    }

    // Logs a number beyond its type, which the reading clamps; the array factories use it too.
    static void CheckRange(const XMLParser& parser, const IAttributeContainer& attributes)
    {
        LogIfFloatClamped(parser, attributes, "r");
        LogIfFloatClamped(parser, attributes, "g");
        LogIfFloatClamped(parser, attributes, "b");
        LogIfFloatClamped(parser, attributes, "a");
    }

    std::unique_ptr<ColorF> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        CheckRange(parser, attributes);
        return std::make_unique<ColorF>(Read(attributes));
    }
};

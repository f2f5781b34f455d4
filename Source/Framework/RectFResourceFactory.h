#pragma once
// The "rectf" tag: attributes x, y, w and h into left, top, width and height (default 0 each).
#include <memory>

#include "Base/Geometry.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ValueRangeLog.h"

class RectFResourceFactory : public ResourceFactory<Rectf>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static Rectf Read(const IAttributeContainer& attributes)
    {
        return {attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f), attributes.GetFloat("w", 0.0f),
                attributes.GetFloat("h", 0.0f)};
    }

    // Logs a number beyond its type, which the reading clamps; the array factories use it too.
    static void CheckRange(const XMLParser& parser, const IAttributeContainer& attributes)
    {
        LogIfFloatClamped(parser, attributes, "x");
        LogIfFloatClamped(parser, attributes, "y");
        LogIfFloatClamped(parser, attributes, "w");
        LogIfFloatClamped(parser, attributes, "h");
    }

    std::unique_ptr<Rectf> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        CheckRange(parser, attributes);
        return std::make_unique<Rectf>(Read(attributes));
    }
};

#pragma once
// The "vector2f" tag: attributes x and y (default 0 each).
#include <memory>

#include "Base/Geometry.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ValueRangeLog.h"

class Vector2FResourceFactory : public ResourceFactory<Vector2f>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static Vector2f Read(const IAttributeContainer& attributes)
    {
        return {attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f)};
    }

    // Logs a number beyond its type, which the reading clamps; the array factories use it too.
    static void CheckRange(const XMLParser& parser, const IAttributeContainer& attributes)
    {
        LogIfFloatClamped(parser, attributes, "x");
        LogIfFloatClamped(parser, attributes, "y");
    }

    std::unique_ptr<Vector2f> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        CheckRange(parser, attributes);
        return std::make_unique<Vector2f>(Read(attributes));
    }
};

#pragma once
// The "rectf" tag: attributes x, y, w and h into left, top, width and height (default 0 each).
#include <memory>

#include "Base/Geometry.h"
#include "Framework/ResourceFactory.h"

class RectFResourceFactory : public ResourceFactory<Rectf>
{
public:
    // Reads one value from an element's attributes; the array factories use it for each child.
    static Rectf Read(const IAttributeContainer& attributes)
    {
        return {attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f), attributes.GetFloat("w", 0.0f),
                attributes.GetFloat("h", 0.0f)};
    }

    std::unique_ptr<Rectf> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return std::make_unique<Rectf>(Read(attributes));
    }
};

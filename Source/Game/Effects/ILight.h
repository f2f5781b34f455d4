#pragma once
// Something that lights a point: it adds its share to a colour accumulator.
#include "Base/Geometry.h"

class ILight
{
public:
    virtual ~ILight() = default;
    virtual void AddContribution(ColorF& accumulator, float x, float y) const = 0;
};

// Every component into 0 ... 1.
ColorF ClampColor(const ColorF& color);

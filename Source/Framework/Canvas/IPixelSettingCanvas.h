#pragma once
// Single pixels, written and read as packed 0xAARRGGBB colours without blending.
#include "Framework/Canvas/ICanvas.h"

namespace Graphics
{

class IPixelSettingCanvas : public virtual ICanvas
{
public:
    // Positions outside the bounds are ignored; GetPixel then returns 0.
    virtual int SetPixel(float x, float y, uint32_t packedColor) = 0;
    virtual uint32_t GetPixel(float x, float y) = 0;
};

} // namespace Graphics

#pragma once
// A numbered list of frames. Index counts from 0; x and y are pixels within the frame.
#include "Framework/Canvas/DrawParameters.h"

#include <cstdint>

namespace Graphics
{
class ICanvas;

class IImageList
{
public:
    virtual ~IImageList() = default;

    virtual int GetCount() const = 0;
    // 0 for an index out of range.
    virtual int GetWidth(int index) const = 0;
    virtual int GetHeight(int index) const = 0;
    // 0 outside the frame.
    virtual int GetAlpha(int index, int x, int y) const = 0;
    virtual uint32_t GetPixel(int index, int x, int y) const = 0;
    // The canvas's result; 1 and nothing drawn for an index out of range.
    virtual int Draw(int index, float x, float y, const DrawParameters& parameters, ICanvas* canvas) = 0;
};

} // namespace Graphics

#pragma once
// The pixel work shared by the software canvases (the 2D screen and image canvases): integer
// tinting and blending, image copies, fills, pixels and rasterised circles and ellipses.
#include "Framework/Canvas/DrawParameters.h"

#include <cstdint>

namespace Graphics
{
class Image;

// A block of 0xAARRGGBB pixels to draw into.
struct PixelTarget
{
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    Recti Bounds() const { return {0, 0, width, height}; }
};

class SoftwareBlitter
{
public:
    // p unchanged for a tint of 0xFFFFFFFF, 0 for a tint of 0, else per channel ((t + 1) x p) >> 8.
    static uint32_t Tint(uint32_t pixel, uint32_t tint);
    // s over d by s's alpha: c = alpha + 1, k = 256 - c, each channel (s x c + d x k) >> 8.
    static uint32_t Blend(uint32_t source, uint32_t destination);

    // Image (or its sourceRect) at (x, y), tinted, blended when the tint is translucent or the
    // image has alpha and the parameters ask for it; clipped to the target and the parameters' clip.
    static int BlitImage(const PixelTarget& target, const Image& image, int x, int y, const DrawParameters& parameters);
    // Nearest-neighbour stretch of the image (or its sourceRect) onto destination.
    static int BlitStretchedImage(const PixelTarget& target, const Image& image, const Recti& destination,
                                  const DrawParameters& parameters);
    // Fills the rectangle (cut to the target and clip) with packed, blended when blend is set.
    static int FillRect(const PixelTarget& target, const Recti& rect, uint32_t packed, bool blend,
                        const DrawParameters& parameters);

    // Filled or outlined ellipse inside the bounds, in the parameters' colour, blended by its alpha.
    // Radii are rounded to whole pixels; nothing is drawn for a radius below 1 or a colour alpha of 0.
    static int DrawEllipse(const PixelTarget& target, float centerX, float centerY, float radiusX, float radiusY,
                           bool filled, const DrawParameters& parameters);

    static int SetPixel(const PixelTarget& target, float x, float y, uint32_t packed);
    static uint32_t GetPixel(const PixelTarget& target, float x, float y);
};

inline uint32_t SoftwareBlitter::Tint(uint32_t pixel, uint32_t tint)
{
    if (tint == 0xFFFFFFFFu)
    {
        return pixel;
    }
    if (tint == 0)
    {
        return 0;
    }
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const uint32_t t = (tint >> shift) & 0xFF;
        const uint32_t p = (pixel >> shift) & 0xFF;
        result |= (((t + 1) * p) >> 8) << shift;
    }
    return result;
}

inline uint32_t SoftwareBlitter::Blend(uint32_t source, uint32_t destination)
{
    const uint32_t alpha = source >> 24;
    if (alpha == 0)
    {
        return destination;
    }
    if (alpha == 255)
    {
        return source;
    }
    const uint32_t c = alpha + 1;
    const uint32_t k = 256 - c;
    // Two channels at a time: red and blue, then alpha and green.
    const uint32_t redBlue = (((source & 0x00FF00FFu) * c + (destination & 0x00FF00FFu) * k) >> 8) & 0x00FF00FFu;
    const uint32_t alphaGreen =
        ((((source >> 8) & 0x00FF00FFu) * c + ((destination >> 8) & 0x00FF00FFu) * k) >> 8) & 0x00FF00FFu;
    return redBlue | alphaGreen << 8;
}

} // namespace Graphics

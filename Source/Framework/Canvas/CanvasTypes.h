#pragma once
// Shared vocabulary of the canvases: result codes, packed colours, sprite records and the
// forward declarations of what canvases draw.
#include "Base/Geometry.h"

#include <algorithm>
#include <cstdint>

class Name;

namespace Graphics
{
class Image;
class PalettizedImage;
class Palette;
class Font;

// Result of every drawing operation.
enum DrawResult : int
{
    kDrawn = 0,
    kNothingToDraw = 1,
    kDeviceRefused = -1,
    kNotSupported = -2,
};

// 0xAARRGGBB; each byte is the component times 255, truncated.
inline uint32_t PackColor(const ColorF& color)
{
    auto byte = [](float value)
    { return static_cast<uint32_t>(static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

inline uint32_t PackedAlpha(uint32_t packed)
{
    return packed >> 24;
}

// One sprite of a batch: centre, colour and scale, eight floats.
struct SpriteRecord
{
    float x = 0.0f;
    float y = 0.0f;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};
static_assert(sizeof(SpriteRecord) == 8 * sizeof(float));

} // namespace Graphics

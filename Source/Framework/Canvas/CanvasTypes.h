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
struct Palette;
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

// The common part of two rectangles; width and height are 0 when they do not meet. Computed in
// 64 bits because the "no clip" rectangle spans almost the whole int range.
inline Recti IntersectRect(const Recti& a, const Recti& b)
{
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    const int64_t right = std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    const int64_t bottom = std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    if (right <= left || bottom <= top)
    {
        return {static_cast<int>(left), static_cast<int>(top), 0, 0};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

inline bool IsEmptyRect(const Recti& rect)
{
    return rect.width <= 0 || rect.height <= 0;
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

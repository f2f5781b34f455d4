/*
 * Software drawing into a PixelTarget of packed pixels. Each call first cuts its area to the
 * target bounds and returns kNothingToDraw when nothing remains or the colour is fully
 * transparent; otherwise it writes rows through raw pointers and returns kDrawn. Image copies
 * choose per row between a plain copy, a blend, or a tint then blend through Put, using Tint and
 * Blend from the header. Stretching maps each destination pixel back to a source pixel by integer
 * ratio. Ellipses are drawn row by row from a rounded half-width for each row.
 */
#include "Graphics/SoftwareBlitter.h"

#include "Base/Profiling.h"
#include "Graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace Graphics
{
namespace
{
// The part of the image to draw: sourceRect with flag 1, else the whole image; always inside it.
Recti SourceOf(const Image& image, const DrawParameters& parameters)
{
    // Intersecting with the whole image cuts a sourceRect that reaches past the image back to its
    // pixels, so the offsets taken from the result stay in range.
    const Recti whole{0, 0, image.GetWidth(), image.GetHeight()};
    if (parameters.flags & DrawParameters::kUseSourceRect)
    {
        return IntersectRect(parameters.sourceRect, whole);
    }
    return whole;
}

// A tint that is not fully opaque fades the image in or out: it blends like the 3D canvas's
// vertex alpha does, whatever the image's own alpha.
bool Blends(const Image& image, uint32_t tint, const DrawParameters& parameters)
{
    return PackedAlpha(tint) < 255 || (image.HasAlpha() && (parameters.flags & DrawParameters::kBlendAlpha) != 0);
}

// Also false for NaN, so the truncation that follows is always defined.
bool Inside(const PixelTarget& target, float x, float y)
{
    return x >= 0.0f && y >= 0.0f && x < static_cast<float>(target.width) && y < static_cast<float>(target.height);
}

// Tinting comes first, so a translucent tint also lowers the alpha that Blend then uses.
inline void Put(uint32_t& destination, uint32_t source, uint32_t tint, bool blend)
{
    const uint32_t tinted = SoftwareBlitter::Tint(source, tint);
    destination = blend ? SoftwareBlitter::Blend(tinted, destination) : tinted;
}
} // namespace

int SoftwareBlitter::BlitImage(const PixelTarget& target, const Image& image, int x, int y,
                               const DrawParameters& parameters)
{
    PROFILE_SCOPE("Graphics::BlitImage");
    const uint32_t tint = PackColor(parameters.imageColor);
    // With tint alpha 0, every tinted pixel gets alpha ((0 + 1) x a) >> 8 = 0, which Blend leaves
    // unchanged, so there is nothing to draw.
    if (PackedAlpha(tint) == 0)
    {
        return kNothingToDraw;
    }
    const Recti source = SourceOf(image, parameters);
    const Recti wanted{x, y, source.width, source.height};
    const Recti area = IntersectRect(IntersectRect(wanted, target.Bounds()), parameters.clip);
    if (IsEmptyRect(area))
    {
        return kNothingToDraw;
    }
    const bool blend = Blends(image, tint, parameters);
    // Where the cut removes left or top pixels, the copy starts that far into the source: x = -3
    // with area.x = 0 gives offsetX = source.x + 3.
    const int offsetX = source.x + (area.x - x);
    const int offsetY = source.y + (area.y - y);
    for (int row = 0; row < area.height; ++row)
    {
        // Row offsets are computed in size_t, so row x width does not overflow int on large
        // images.
        const uint32_t* from = image.GetPixels() + static_cast<size_t>(offsetY + row) * image.GetWidth() + offsetX;
        uint32_t* to = target.pixels + static_cast<size_t>(area.y + row) * target.width + area.x;
        // An opaque white tint leaves pixels unchanged, so without blending a row is a straight
        // copy, and with blending Tint is skipped.
        if (!blend && tint == 0xFFFFFFFFu)
        {
            std::copy(from, from + area.width, to);
            continue;
        }
        if (tint == 0xFFFFFFFFu)
        {
            for (int column = 0; column < area.width; ++column)
            {
                to[column] = Blend(from[column], to[column]);
            }
            continue;
        }
        for (int column = 0; column < area.width; ++column)
        {
            Put(to[column], from[column], tint, blend);
        }
    }
    return kDrawn;
}

int SoftwareBlitter::BlitStretchedImage(const PixelTarget& target, const Image& image, const Recti& destination,
                                        const DrawParameters& parameters)
{
    const Recti source = SourceOf(image, parameters);
    // Equal sizes need no scaling and take the BlitImage path.
    if (destination.width == source.width && destination.height == source.height)
    {
        return BlitImage(target, image, destination.x, destination.y, parameters);
    }
    PROFILE_SCOPE("Graphics::BlitStretchedImage");
    const uint32_t tint = PackColor(parameters.imageColor);
    if (PackedAlpha(tint) == 0 || IsEmptyRect(source))
    {
        return kNothingToDraw;
    }
    const Recti area = IntersectRect(destination, target.Bounds());
    // An empty destination is rejected here, before its width and height are used as divisors
    // below.
    if (IsEmptyRect(area) || IsEmptyRect(destination))
    {
        return kNothingToDraw;
    }
    const bool blend = Blends(image, tint, parameters);
    for (int dy = area.y; dy < area.Bottom(); ++dy)
    {
        // The product is taken in 64 bits so it cannot overflow. For example, a source height of 4
        // on a destination height of 8 sends offset 5 to source row source.y + 5 x 4 / 8 =
        // source.y + 2.
        const int64_t sy = source.y + int64_t{dy - destination.y} * source.height / destination.height;
        uint32_t* to = target.pixels + static_cast<size_t>(dy) * target.width;
        for (int dx = area.x; dx < area.Right(); ++dx)
        {
            const int64_t sx = source.x + int64_t{dx - destination.x} * source.width / destination.width;
            const uint32_t pixel = image.GetPixel(static_cast<int>(sx), static_cast<int>(sy));
            Put(to[dx], pixel, tint, blend);
        }
    }
    return kDrawn;
}

int SoftwareBlitter::FillRect(const PixelTarget& target, const Recti& rect, uint32_t packed, bool blend,
                              const DrawParameters& parameters)
{
    if (PackedAlpha(packed) == 0)
    {
        return kNothingToDraw;
    }
    const Recti area = IntersectRect(IntersectRect(rect, target.Bounds()), parameters.clip);
    if (IsEmptyRect(area))
    {
        return kNothingToDraw;
    }
    for (int y = area.y; y < area.Bottom(); ++y)
    {
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.width;
        for (int x = area.x; x < area.Right(); ++x)
        {
            row[x] = blend ? Blend(packed, row[x]) : packed;
        }
    }
    return kDrawn;
}

int SoftwareBlitter::DrawEllipse(const PixelTarget& target, float centerX, float centerY, float radiusX, float radiusY,
                                 bool filled, const DrawParameters& parameters)
{
    constexpr float kLimit = 1.0e7f; // keeps every coordinate below well inside int
    // The check is written as a negated conjunction so that NaN, which fails every comparison,
    // also returns early.
    if (!(std::fabs(centerX) < kLimit && std::fabs(centerY) < kLimit && radiusX < kLimit && radiusY < kLimit))
    {
        return kNothingToDraw;
    }
    const int rx = static_cast<int>(std::lround(radiusX));
    const int ry = static_cast<int>(std::lround(radiusY));
    const uint32_t packed = PackColor(parameters.color);
    if (rx <= 0 || ry <= 0 || PackedAlpha(packed) == 0)
    {
        return kNothingToDraw;
    }
    // Only a translucent colour blends; an opaque colour is written directly.
    const bool blend = PackedAlpha(packed) < 255;
    const int cx = static_cast<int>(std::floor(centerX));
    const int cy = static_cast<int>(std::floor(centerY));
    // The box spans 2r + 1 pixels on each axis, from floor(centre) - r to floor(centre) + r.
    const Recti box{cx - rx, cy - ry, 2 * rx + 1, 2 * ry + 1};
    const Recti visible = IntersectRect(parameters.clip, target.Bounds());
    const Recti area = IntersectRect(box, visible);
    if (IsEmptyRect(area))
    {
        return kNothingToDraw;
    }
    // Half the span of the filled figure's row dy; -1 outside it.
    auto halfSpan = [rx, ry](int dy)
    {
        if (dy < -ry || dy > ry)
        {
            return -1;
        }
        // This is the half-width from the ellipse equation, rounded to the nearest pixel. For
        // example, rx = 4, ry = 3, dy = 2 gives t = 5/9 and 4 x 0.745 = 2.98, which rounds to 3.
        const double t = 1.0 - (static_cast<double>(dy) * dy) / (static_cast<double>(ry) * ry);
        return static_cast<int>(std::floor(rx * std::sqrt(std::max(t, 0.0)) + 0.5));
    };
    for (int y = area.y; y < area.Bottom(); ++y)
    {
        const int dy = y - cy;
        const int span = halfSpan(dy);
        // At the top row (dy = -ry), the row above gives -1, so every pixel of that row counts as
        // outline and the cap is solid.
        const int above = halfSpan(dy - 1);
        const int below = halfSpan(dy + 1);
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.width;
        // Only the row's own span, cut to the visible area, is visited.
        for (int x = std::max(area.x, cx - span); x <= std::min(area.Right() - 1, cx + span); ++x)
        {
            const int dx = std::abs(x - cx);
            // A pixel is on the outline when it ends its row or a neighbouring row is narrower.
            if (filled || dx == span || dx > above || dx > below)
            {
                row[x] = blend ? Blend(packed, row[x]) : packed;
            }
        }
    }
    return kDrawn;
}

int SoftwareBlitter::SetPixel(const PixelTarget& target, float x, float y, uint32_t packed)
{
    if (!Inside(target, x, y))
    {
        return kNothingToDraw;
    }
    // Inside guarantees 0 <= x < width, so truncation lands on a pixel of the target; the value is
    // written as given, without blending.
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    target.pixels[static_cast<size_t>(py) * target.width + px] = packed;
    return kDrawn;
}

uint32_t SoftwareBlitter::GetPixel(const PixelTarget& target, float x, float y)
{
    if (!Inside(target, x, y))
    {
        // Points outside the target, or NaN, read as 0.
        return 0;
    }
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    return target.pixels[static_cast<size_t>(py) * target.width + px];
}

} // namespace Graphics

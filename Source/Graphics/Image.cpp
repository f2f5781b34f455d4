/*
 * Builds bitmaps, reads their pixels with bounds checks and makes mirrored and rotated copies,
 * plus a lookup into a per-image rotation cache. Every constructor leaves pixels.size() equal to
 * width * height, or falls back to an empty image, so GetPixel and the copy loops can index
 * without further checks. CreateRotated normalises the angle and moves pixels exactly for
 * multiples of a quarter turn. Any other angle samples the source by nearest neighbour, stepping
 * in 16.16 fixed point. GetRotated discards the cached rotations of a dirty image before it picks
 * a slot.
 */
#include "Graphics/Image.h"

#include "Graphics/ImageRotationCache.h"
#include "Graphics/TextureContainer.h"

#include <cmath>
#include <numbers>

namespace Graphics
{
namespace
{
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Maps any angle into [0, 2π); fmod keeps the sign of its argument, so -π/2 stays -π/2 here and
// the correction makes it 3π/2.
double NormalizeAngle(double angle)
{
    double normalized = std::fmod(angle, kTwoPi);
    if (normalized < 0.0)
    {
        normalized += kTwoPi;
    }
    return normalized;
}

// A thousandth of a degree of tolerance selects the exact-turn paths; 89.9995 counts as 90, and an
// angle just under 2π counts as 360.
bool Near(double degrees, double target)
{
    return std::fabs(degrees - target) < 0.001;
}
} // namespace

Image::Image() = default;

Image::Image(int width, int height)
    : pixels(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0u),
      width(std::max(width, 0)), height(std::max(height, 0)), hasAlpha(true)
{
}

Image::Image(int width, int height, std::vector<uint32_t> pixels, bool hasAlpha)
    : pixels(std::move(pixels)), width(width), height(height), hasAlpha(hasAlpha)
{
    // Negative sizes or a buffer that disagrees with them give an empty 0 x 0 image; hasAlpha is
    // kept as passed either way.
    if (width < 0 || height < 0 || this->pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        this->pixels.clear();
        this->width = 0;
        this->height = 0;
    }
}

Image::~Image() = default;

uint32_t Image::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
    {
        return 0;
    }
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void Image::SetTexture(std::unique_ptr<TextureContainer> newTexture)
{
    texture = std::move(newTexture);
}

void Image::SetRotationCache(std::unique_ptr<ImageRotationCache> cache)
{
    rotationCache = std::move(cache);
}

std::unique_ptr<Image> Image::CreateFlipped() const
{
    std::vector<uint32_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* source = pixels.data() + static_cast<size_t>(y) * width;
        uint32_t* target = flipped.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
        {
            target[x] = source[width - 1 - x];
        }
    }
    auto image = std::make_unique<Image>(width, height, std::move(flipped), hasAlpha);
    image->SetName(name + " Flipped");
    return image;
}

std::unique_ptr<Image> Image::CreateRotated(float angle) const
{
    const double radians = NormalizeAngle(angle);
    const double degrees = radians * 180.0 / std::numbers::pi;

    std::unique_ptr<Image> rotated;
    // A whole turn copies the pixel vector into the new image, so the result does not share
    // storage with this one.
    if (Near(degrees, 0.0) || Near(degrees, 360.0))
    {
        rotated = std::make_unique<Image>(width, height, pixels, hasAlpha);
        rotated->SetName(name + " Copy");
        return rotated;
    }
    if (Near(degrees, 90.0) || Near(degrees, 270.0))
    {
        const bool quarter = Near(degrees, 90.0);
        // The sides swap, so a destination row holds height pixels. For 90°, destination (x, y)
        // reads source (y, height-1-x); with a 2 x 3 source, destination (0, 0) reads (0, 2), the
        // bottom-left pixel, as a clockwise turn needs.
        rotated = std::make_unique<Image>(height, width);
        uint32_t* target = rotated->GetPixels();
        for (int y = 0; y < width; ++y)
        {
            for (int x = 0; x < height; ++x)
            {
                target[static_cast<size_t>(y) * height + x] =
                    quarter ? GetPixel(y, height - 1 - x) : GetPixel(width - 1 - y, x);
            }
        }
    }
    else if (Near(degrees, 180.0))
    {
        rotated = std::make_unique<Image>(width, height);
        uint32_t* target = rotated->GetPixels();
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                target[static_cast<size_t>(y) * width + x] = GetPixel(width - 1 - x, height - 1 - y);
            }
        }
    }
    else
    {
        const double sine = std::sin(radians);
        const double cosine = std::cos(radians);
        // This is the bounding box of the turned rectangle, rounded up; +0.99 keeps a float excess
        // such as 100.000001 from adding a column. For 100 x 50 at 45°: 0.7071 * 50 + 0.7071 * 100
        // = 106.07, floor(107.06) = 107.
        const int newWidth = static_cast<int>(std::floor(std::fabs(sine) * height + std::fabs(cosine) * width + 0.99));
        const int newHeight = static_cast<int>(std::floor(std::fabs(cosine) * height + std::fabs(sine) * width + 0.99));
        rotated = std::make_unique<Image>(newWidth, newHeight);
        uint32_t* target = rotated->GetPixels();
        // Sample positions step in 16.16 fixed point along each destination row.
        const int64_t stepX = std::llround(cosine * 65536.0);
        const int64_t stepY = std::llround(-sine * 65536.0);
        for (int py = 0; py < newHeight; ++py)
        {
            const double dy = py - newHeight / 2.0;
            const double dx = -newWidth / 2.0;
            // The start of each row maps destination pixel (0, py) back through the inverse turn
            // about both centres; each step right then adds (cos, -sin) to the source position.
            int64_t sx = std::llround((width / 2.0 + dx * cosine + dy * sine) * 65536.0);
            int64_t sy = std::llround((height / 2.0 - dx * sine + dy * cosine) * 65536.0);
            for (int px = 0; px < newWidth; ++px, sx += stepX, sy += stepY)
            {
                uint32_t value = 0;
                // Negative positions are rejected before the shift, because shifting a negative
                // value gives a negative index that the upper-bound test alone would let through.
                // Uncovered pixels stay 0, fully transparent.
                if (sx >= 0 && sy >= 0)
                {
                    const int64_t ix = sx >> 16;
                    const int64_t iy = sy >> 16;
                    if (ix < width && iy < height)
                    {
                        value = pixels[static_cast<size_t>(iy) * width + static_cast<size_t>(ix)];
                    }
                }
                target[static_cast<size_t>(py) * newWidth + px] = value;
            }
        }
    }
    // The blank constructor set hasAlpha to true; the turned copy takes the source's flag instead.
    rotated->SetHasAlpha(hasAlpha);
    rotated->SetName(name + " Rotate");
    return rotated;
}

Image* Image::GetRotated(float angle)
{
    if (rotationCache == nullptr)
    {
        return nullptr;
    }
    // For a dirty image the cache is discarded before the slot is looked up.
    if (dirty)
    {
        rotationCache->Discard();
    }
    return rotationCache->Get(rotationCache->SlotForAngle(angle));
}

} // namespace Graphics

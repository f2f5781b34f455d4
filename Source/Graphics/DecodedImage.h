#pragma once
// Pixels fresh from a decoder: 0xAARRGGBB, row-major from the top row.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Graphics
{

struct DecodedImage
{
    // Larger images are refused: nothing in the game comes near, and a corrupt header must not
    // make a decoder ask for gigabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    bool hasAlpha = false;

    static bool SizeAllowed(int64_t width, int64_t height)
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }
};

} // namespace Graphics

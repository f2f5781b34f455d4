/*
 * Holds an 8-bit indexed image and lazily expands it through its palette into a cached 32-bit
 * Image.
 */
#include "Graphics/PalettizedImage.h"

#include "Graphics/Image.h"

namespace Graphics
{

PalettizedImage::PalettizedImage(int width, int height, std::vector<uint8_t> indices,
                                 std::shared_ptr<const Palette> palette)
    : width(width), height(height), indices(std::move(indices)), palette(std::move(palette))
{
    // A size that disagrees with the index count leaves an empty 0 x 0 image; for example, 4 x 3
    // with 11 indices.
    if (width < 0 || height < 0 || this->indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        this->width = 0;
        this->height = 0;
        this->indices.clear();
    }
}

PalettizedImage::~PalettizedImage() = default;

Image& PalettizedImage::GetExpanded()
{
    if (expanded == nullptr)
    {
        std::vector<uint32_t> pixels(indices.size(), 0u);
        for (size_t i = 0; i < indices.size(); ++i)
        {
            // A null palette or an index past its end leaves the pixel 0; with a 16-colour
            // palette, index 20 becomes transparent black.
            if (palette != nullptr && indices[i] < palette->colors.size())
            {
                pixels[i] = palette->colors[indices[i]];
            }
        }
        expanded = std::make_unique<Image>(width, height, std::move(pixels), true);
    }
    return *expanded;
}

} // namespace Graphics

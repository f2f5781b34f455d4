#pragma once
// An image of 8-bit indices into a shared colour table. Nothing in the game makes one; canvases
// draw it through its expansion to 32-bit pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Graphics
{
class Image;

// A table of 0xAARRGGBB colours, shared by reference count between images.
struct Palette
{
    std::vector<uint32_t> colors;
};

class PalettizedImage
{
public:
    PalettizedImage(int width, int height, std::vector<uint8_t> indices, std::shared_ptr<const Palette> palette);
    ~PalettizedImage();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // The 32-bit form; an index outside the palette reads as transparent black. Made on first
    // use and again after MarkChanged.
    Image& GetExpanded();
    void MarkChanged() { expanded.reset(); }

private:
    int width;
    int height;
    std::vector<uint8_t> indices;
    std::shared_ptr<const Palette> palette;
    std::unique_ptr<Image> expanded;
};

} // namespace Graphics

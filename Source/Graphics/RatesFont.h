#pragma once
// A tiny built-in font for the display's rates line ("100UPS/100DPS"): digits, a few capitals
// and the slash, 3 x 5 cells drawn at twice their size. Other characters are blank.
#include <cstdint>
#include <memory>
#include <string>

namespace Graphics
{
class Image;

class RatesFont
{
public:
    static constexpr int kScale = 2;
    static constexpr int kCellWidth = 4 * kScale;
    static constexpr int kCellHeight = 7 * kScale;

    // The text in foreground on background, one cell per character.
    static std::unique_ptr<Image> Render(const std::string& text, uint32_t background, uint32_t foreground);
    // Writes the text into an image made by Render, from cell x, y in pixels.
    static void Write(Image& image, const std::string& text, int x, int y, uint32_t background, uint32_t foreground);
};

} // namespace Graphics

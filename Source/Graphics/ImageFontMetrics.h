#pragma once
// The ".txt" metrics of an image font: glyph row, height, spacing, mode, space width and the list
// of glyphs with their x and width, plus a kerning table in mode 2.
#include <cstdint>
#include <string>
#include <vector>

namespace Graphics
{

struct ImageFontMetrics
{
    struct Glyph
    {
        int character = 0; // 0..255
        int x = 0;
        int width = 0;
    };

    int glyphTop = 0;
    int glyphHeight = 0;
    int spacing = 0;
    int mode = 0; // 0 monospaced, 1 proportional, 2 proportional with kerning
    int spaceWidth = 0;
    std::vector<Glyph> glyphs;
    std::vector<int8_t> kerning; // count x count, row by row, when mode is 2

    // Parses the whole file; false with a message naming the place ("line L: ...") on bad input.
    static bool Parse(const std::string& text, ImageFontMetrics& metrics, std::string& error);
};

} // namespace Graphics

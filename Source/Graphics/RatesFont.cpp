/*
 * Draws text in a fixed 3 x 5 dot font built from the character patterns below, scaled by kScale
 * into cells of kCellWidth by kCellHeight pixels. Render makes an opaque image exactly wide enough
 * for the text and hands it to Write. Write paints every pixel of each cell either foreground or
 * background.
 */
#include "Graphics/RatesFont.h"

#include "Graphics/Image.h"

namespace Graphics
{
namespace
{
struct Glyph
{
    char character;
    const char* rows[5];
};

// Each row string has three characters, where '#' marks a lit dot.
const Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", "###", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'P', {"###", "#.#", "###", "#..", "#.."}},
    {'S', {"###", "#..", "###", "..#", "###"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}},
};

bool Lit(char c, int column, int row)
{
    for (const Glyph& glyph : kGlyphs)
    {
        if (glyph.character == c)
        {
            return glyph.rows[row][column] == '#';
        }
    }
    // A character with no pattern, such as a space or a lower-case letter, is never lit and draws
    // as plain background.
    return false;
}
} // namespace

std::unique_ptr<Image> RatesFont::Render(const std::string& text, uint32_t background, uint32_t foreground)
{
    auto image = std::make_unique<Image>(static_cast<int>(text.size()) * kCellWidth, kCellHeight);
    image->SetHasAlpha(false);
    Write(*image, text, 0, 0, background, foreground);
    return image;
}

void RatesFont::Write(Image& image, const std::string& text, int x, int y, uint32_t background, uint32_t foreground)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        const int left = x + static_cast<int>(i) * kCellWidth;
        for (int py = 0; py < kCellHeight; ++py)
        {
            for (int px = 0; px < kCellWidth; ++px)
            {
                const int column = px / kScale;
                // Row -1 is one scaled row of padding above the glyph; columns of 3 and beyond and
                // rows past 4 are spacing within the cell.
                const int row = py / kScale - 1;
                const bool lit = column < 3 && row >= 0 && row < 5 && Lit(text[i], column, row);
                const int tx = left + px;
                const int ty = y + py;
                // Pixels outside the image are skipped, so text may start at a negative x or run
                // past the edge.
                if (tx >= 0 && ty >= 0 && tx < image.GetWidth() && ty < image.GetHeight())
                {
                    image.GetPixels()[static_cast<size_t>(ty) * image.GetWidth() + tx] = lit ? foreground : background;
                }
            }
        }
    }
    // Flagged once, after every cell has been painted.
    image.SetDirty(true);
}

} // namespace Graphics

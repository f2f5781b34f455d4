// Renders the glyphs of a TrueType font at one pixel size with FreeType and writes their
// coverage bitmaps and metrics, for the content step that composes the game's image fonts.
//
// Usage: font_baker FONT.ttf PIXEL_HEIGHT CHARS OUT_PREFIX
// Writes OUT_PREFIX.glyphs (text metrics) and OUT_PREFIX.raw (8-bit coverage, glyph after glyph).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Prints the message to stderr with the tool's name and returns 1, so main can exit through it in
// one statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "font_baker: %s\n", message.c_str());
    return 1;
}

// Converts a FreeType 26.6 fixed-point value (1/64 pixel) to whole pixels, rounding halves up: 96,
// which is 1.5 px, gives (96 + 32) >> 6 = 2.
long Round26(long value)
{
    return (value + 32) >> 6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return Fail("usage: font_baker FONT.ttf PIXEL_HEIGHT CHARS OUT_PREFIX");
    const std::string fontPath = argv[1];
    const int pixelHeight = std::atoi(argv[2]);
    const std::string chars = argv[3];
    const std::string prefix = argv[4];
    if (pixelHeight <= 0 || pixelHeight > 200)
        return Fail("pixel height must be between 1 and 200");

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return Fail("cannot initialise FreeType");
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0)
        return Fail("cannot open font " + fontPath);
    // A width of 0 tells FreeType to use the height for the width as well.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) != 0)
        return Fail("cannot set pixel size");

    FILE* metrics = std::fopen((prefix + ".glyphs").c_str(), "w");
    FILE* raw = std::fopen((prefix + ".raw").c_str(), "wb");
    if (metrics == nullptr || raw == nullptr)
        return Fail("cannot write " + prefix);

    // The first metrics line gives ascender, descender (negative below the baseline) and line
    // height in whole pixels.
    std::fprintf(metrics, "font %ld %ld %ld\n", Round26(face->size->metrics.ascender),
                 Round26(face->size->metrics.descender), Round26(face->size->metrics.height));
    long offset = 0;
    // Iterating as unsigned char keeps codes above 127 positive, so they are looked up and printed
    // as 128 to 255.
    for (unsigned char c : chars)
    {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return Fail(std::string("cannot render character ") + static_cast<char>(c));
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The last field is the byte offset of this glyph's bitmap in the .raw file.
        std::fprintf(metrics, "glyph %d %ld %d %d %u %u %ld\n", c, Round26(slot->advance.x), slot->bitmap_left,
                     slot->bitmap_top, bitmap.width, bitmap.rows, offset);
        // Rows are copied one at a time because FreeType spaces them pitch bytes apart, and pitch
        // can exceed width; only width bytes go out, so .raw holds a packed width*rows block per
        // glyph.
        std::vector<unsigned char> row(bitmap.width);
        for (unsigned int y = 0; y < bitmap.rows; ++y)
        {
            const unsigned char* src = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
            for (unsigned int x = 0; x < bitmap.width; ++x)
                row[x] = src[x];
            std::fwrite(row.data(), 1, row.size(), raw);
        }
        // A glyph 5 wide and 7 tall moves the next glyph's offset on by 35 bytes.
        offset += static_cast<long>(bitmap.width) * bitmap.rows;
    }
    // Every ordered pair of the given characters is tried, so n characters give n*n lookups; pairs
    // that round to zero are left out of the file.
    if (FT_HAS_KERNING(face))
    {
        for (unsigned char a : chars)
            for (unsigned char b : chars)
            {
                FT_Vector kern{};
                FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_DEFAULT, &kern);
                const long value = Round26(kern.x);
                if (value != 0)
                    std::fprintf(metrics, "kern %d %d %ld\n", a, b, value);
            }
    }
    std::fclose(metrics);
    std::fclose(raw);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}

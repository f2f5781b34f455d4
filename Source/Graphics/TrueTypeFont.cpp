/*
 * Opens a scalable face chosen by fontconfig through FreeType and renders glyphs into white images
 * whose top byte holds coverage. Create registers any private font, matches the face, sets the
 * pixel size and derives ascent, line height and page size. After that, GetGlyph renders each new
 * character once into a cell, lays the cells out row by row on square pages and caches the result
 * per character. Bold or italic that the matched face lacks is synthesised on every load.
 */
#include "Graphics/TrueTypeFont.h"

#include "Base/Log.h"
#include "Graphics/Image.h"
#include "Graphics/PrivateFontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace Graphics
{
namespace
{
constexpr int kDotsPerInch = 96;
constexpr int kCellLimit = 64; // glyphs are rendered into a cell of at most 64 x 64

// fontconfig calls below pass a null configuration, which means the shared default one, so every
// MatchFace call takes this lock.
std::mutex& FontconfigLock()
{
    static std::mutex mutex;
    return mutex;
}

// The face file fontconfig matches for the family, weight and slant; false when none.
bool MatchFace(const TrueTypeFont::Options& options, std::string& path, int& index, bool& needsBold, bool& needsItalic)
{
    std::lock_guard<std::mutex> lock(FontconfigLock());
    // fontconfig keeps its configuration until told to let it go; do so at exit.
    static const bool releaseAtExit = std::atexit(FcFini) == 0;
    (void)releaseAtExit;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(options.face.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, options.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, options.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
    {
        return false;
    }
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr;
    if (found)
    {
        path = reinterpret_cast<const char*>(file);
    }
    // index starts at 0 so a match without an index opens the file's first face.
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Synthesis is wanted only when bold or italic was asked for and the matched face lacks it: a
    // weight below demibold, or an upright slant.
    needsBold = options.bold && weight < FC_WEIGHT_DEMIBOLD;
    needsItalic = options.italic && slant == FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    return found;
}

int CeilPixels(FT_Pos value)
{
    // FreeType values are 26.6 fixed point. For example, 650 becomes (650 + 63) >> 6 = 11 pixels,
    // since 650/64 is about 10.16.
    return static_cast<int>((value + 63) >> 6);
}
} // namespace

int TrueTypeFont::ChoosePageSize(int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        return 128;
    }
    // This picks the smallest page holding at least 100 cells of the M's size. For example, 8 x 12
    // gives 8 * 5 = 40 at 64 and 16 * 10 = 160 at 128, so 128 is chosen. 10 x 16 gives 24 and then
    // 96, so it falls through to 256.
    for (int size : {64, 128})
    {
        if ((size / width) * (size / height) >= 100)
        {
            return size;
        }
    }
    return 256;
}

std::unique_ptr<TrueTypeFont> TrueTypeFont::Create(Kestrum::IFileSystem* fileSystem, const Options& options)
{
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont());
    font->options = options;
    if (!options.src.empty())
    {
        if (fileSystem == nullptr || !PrivateFontRegistry::Acquire(*fileSystem, options.src))
        {
            // Clearing src keeps the destructor from releasing a font that was never acquired.
            font->options.src.clear(); // nothing registered: the system's own face is used
        }
    }
    int index = 0;
    if (!MatchFace(options, font->facePath, index, font->emboldenSynthetic, font->obliqueSynthetic))
    {
        LOG("TrueType font %s: no face could be found.\n", options.face.c_str());
        // Returning null destroys font. Its destructor frees whatever FreeType objects were opened
        // and releases the private font.
        return nullptr;
    }
    if (FT_Init_FreeType(&font->library) != 0 ||
        FT_New_Face(font->library, font->facePath.c_str(), index, &font->face) != 0)
    {
        LOG("TrueType font %s: %s could not be opened.\n", options.face.c_str(), font->facePath.c_str());
        return nullptr;
    }
    // Points become pixels at 96 per inch, rounded to nearest by adding half of 72. For example,
    // size 10 gives 996 / 72 = 13. A size of zero or less counts as 1.
    const int pixels = (std::max(options.size, 1) * kDotsPerInch + 36) / 72;
    if (FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(pixels)) != 0)
    {
        LOG("TrueType font %s: size %d is not available.\n", options.face.c_str(), options.size);
        return nullptr;
    }
    // The line is the cell of the Windows metrics when the face has them, else its own extent.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(font->face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && font->face->units_per_EM > 0 && os2->usWinAscent > 0)
    {
        const int em = font->face->units_per_EM;
        // Both metrics are rounded up. For example, usWinAscent 1854 at 2048 units per em and 16
        // pixels gives (29664 + 2047) / 2048 = 15.
        font->ascent = (os2->usWinAscent * pixels + em - 1) / em;
        font->lineHeight = font->ascent + (os2->usWinDescent * pixels + em - 1) / em;
    }
    else
    {
        font->ascent = CeilPixels(font->face->size->metrics.ascender);
        font->lineHeight = font->ascent + CeilPixels(-font->face->size->metrics.descender);
    }
    font->pageSize = ChoosePageSize(font->MeasureAdvance(U'M'), font->lineHeight);
    return font;
}

TrueTypeFont::~TrueTypeFont()
{
    if (face != nullptr)
    {
        FT_Done_Face(face);
    }
    if (library != nullptr)
    {
        FT_Done_FreeType(library);
    }
    if (!options.src.empty())
    {
        PrivateFontRegistry::Release(options.src);
    }
}

int TrueTypeFont::MeasureAdvance(char32_t character)
{
    // These are the same load flags as in RenderCell, so the measured advance matches the glyph
    // that is drawn.
    const FT_Int32 target = options.antialias ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
    if (FT_Load_Char(face, character, FT_LOAD_DEFAULT | target) != 0)
    {
        return 0;
    }
    if (emboldenSynthetic)
    {
        // Emboldening widens the advance, so the advance is measured after it, as in rendering.
        FT_GlyphSlot_Embolden(face->glyph);
    }
    // The 26.6 advance is rounded to the nearest pixel. For example, 650 gives 682 >> 6 = 10.
    return static_cast<int>((face->glyph->advance.x + 32) >> 6);
}

void TrueTypeFont::RenderCell(char32_t character, int width, std::vector<uint8_t>& cell)
{
    const int height = std::min(lineHeight, kCellLimit);
    // The cell starts cleared, so a glyph that fails to load or render leaves a blank cell of the
    // right size.
    cell.assign(static_cast<size_t>(width) * height, 0);
    const FT_Int32 target = options.antialias ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
    if (FT_Load_Char(face, character, FT_LOAD_DEFAULT | target) != 0)
    {
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    if (obliqueSynthetic)
    {
        FT_GlyphSlot_Oblique(slot);
    }
    if (emboldenSynthetic)
    {
        FT_GlyphSlot_Embolden(slot);
    }
    if (FT_Render_Glyph(slot, options.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
    {
        return;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const int left = slot->bitmap_left;
    // The baseline sits at row ascent, so a bitmap reaching bitmap_top above it starts that many
    // rows higher. Parts outside the cell are clipped.
    const int top = ascent - slot->bitmap_top;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row)
    {
        const int y = top + row;
        if (y < 0 || y >= height)
        {
            continue;
        }
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column)
        {
            const int x = left + column;
            if (x < 0 || x >= width)
            {
                continue;
            }
            uint8_t coverage = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
            {
                // Mono bitmaps hold one bit per pixel, with the most significant bit first in each
                // byte.
                coverage = (source[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
            }
            else
            {
                coverage = source[column];
            }
            cell[static_cast<size_t>(y) * width + x] = std::max(cell[static_cast<size_t>(y) * width + x], coverage);
        }
    }
    // Underline and strikeout are rows across the whole cell, as the system draws them.
    const int thickness = std::max(1, CeilPixels(FT_MulFix(face->underline_thickness, face->size->metrics.y_scale)));
    auto fillRows = [&](int from)
    {
        for (int y = std::max(from, 0); y < std::min(from + thickness, height); ++y)
        {
            std::fill(cell.begin() + static_cast<ptrdiff_t>(y) * width,
                      cell.begin() + static_cast<ptrdiff_t>(y + 1) * width, uint8_t{255});
        }
    };
    if (options.underline)
    {
        // underline_position is negative below the baseline, so subtracting it puts the row under
        // row ascent.
        fillRows(ascent - static_cast<int>(FT_MulFix(face->underline_position, face->size->metrics.y_scale) >> 6));
    }
    if (options.strikeout)
    {
        // For example, ascent 15 and thickness 1 give 15 - 4 - 0 - 1 = row 10. fillRows clips the
        // rows to the cell.
        fillRows(ascent - ascent * 3 / 10 - thickness / 2 - ascent / 8);
    }
}

bool TrueTypeFont::HasGlyph(char32_t character)
{
    // Space always counts. Index 0 means the face has no glyph for the character.
    return character == U' ' || (face != nullptr && FT_Get_Char_Index(face, character) != 0);
}

void TrueTypeFont::GetGlyph(char32_t character, GlyphInfo& glyph)
{
    auto cached = glyphs.find(character);
    if (cached != glyphs.end())
    {
        glyph = cached->second;
        return;
    }
    const int width = std::clamp(MeasureAdvance(character), 0, kCellLimit);
    const int height = std::min(lineHeight, kCellLimit);
    std::vector<uint8_t> cell;
    RenderCell(character, width, cell);

    // There is no gap between glyphs in a row, and one blank row separates rows. For example, with
    // page 128 and height 19, rows start at 0, 20, ..., 100. At 120, 120 + 19 reaches 128, so a
    // new page begins.
    if (cursorX + width >= pageSize)
    {
        cursorX = 0;
        cursorY += height + 1;
    }
    if (pages.empty() || cursorY + height >= pageSize)
    {
        // Pages are held by unique_ptr, so an Image keeps its address when the vector grows and
        // cached GlyphInfo pointers stay valid.
        auto page = std::make_unique<Image>(pageSize, pageSize);
        page->SetName("TrueType Font");
        pages.push_back(std::move(page));
        cursorX = 0;
        cursorY = 0;
    }
    Image& page = *pages.back();
    uint32_t* pixels = page.GetPixels();
    for (int y = 0; y < height && cursorY + y < pageSize; ++y)
    {
        for (int x = 0; x < width && cursorX + x < pageSize; ++x)
        {
            const uint32_t coverage = cell[static_cast<size_t>(y) * width + x];
            pixels[static_cast<size_t>(cursorY + y) * pageSize + cursorX + x] =
                coverage != 0 ? (coverage << 24 | 0x00FFFFFFu) : 0u;
        }
    }
    // The page is marked dirty after every new glyph, so its texture is copied again before the
    // glyph is drawn.
    page.SetDirty(true);
    glyph = {&page, cursorX, cursorY, width, height};
    cursorX += width;
    glyphs[character] = glyph;
}

int TrueTypeFont::GetAdvance(char32_t character, char32_t)
{
    GlyphInfo glyph;
    GetGlyph(character, glyph);
    // The advance is the cell width, clamped at 64. The next character is ignored, so no kerning
    // is applied.
    return glyph.width;
}

} // namespace Graphics

/*
 * Builds a bitmap font from parsed metrics and a source strip. Glyph widths and an optional 256 x
 * 256 kerning table are indexed by character byte, and the glyphs are copied into a smaller packed
 * image. GetGlyph turns each glyph's stored offset back into a rectangle in that image. Load
 * chains the metrics file, the image loader and Create, and logs on each failure. GetAdvance uses
 * only widths, spacing and kerning, never the packed image.
 */
#include "Graphics/ImageFont.h"

#include "Base/Log.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/cImageCanvas.h"

namespace Graphics
{
namespace
{
constexpr int kLargestSide = 8192;
}

ImageFont::~ImageFont() = default;

std::unique_ptr<ImageFont> ImageFont::Create(const ImageFontMetrics& metrics, const Image& source)
{
    std::unique_ptr<ImageFont> font(new ImageFont());
    font->glyphTop = metrics.glyphTop;
    font->glyphHeight = metrics.glyphHeight;
    font->spacing = metrics.spacing;
    font->proportional = metrics.mode != 0;
    font->spaceWidth = metrics.spaceWidth;
    for (const ImageFontMetrics::Glyph& glyph : metrics.glyphs)
    {
        // If a character is listed twice, the later width wins; characters that have no glyph keep
        // width 0.
        font->widths[static_cast<size_t>(glyph.character)] = glyph.width;
    }
    if (metrics.mode == 2)
    {
        // Kerning is reindexed from glyph order to character codes, so GetAdvance can index it by
        // (character, next) directly; pairs that are not listed stay 0.
        font->kerning.assign(256 * 256, 0);
        const size_t count = metrics.glyphs.size();
        for (size_t i = 0; i < count; ++i)
        {
            for (size_t j = 0; j < count; ++j)
            {
                font->kerning[static_cast<size_t>(metrics.glyphs[i].character) * 256 +
                              static_cast<size_t>(metrics.glyphs[j].character)] = metrics.kerning[i * count + j];
            }
        }
    }

    // Repack: grow 64 x 64, 64 x 128, 128 x 128, ... until every glyph row fits.
    const int pitch = metrics.glyphHeight + 2;
    DrawParameters copy;
    copy.flags = DrawParameters::kUseSourceRect;
    for (int width = 64, height = 64; width <= kLargestSide && height <= kLargestSide;)
    {
        // This is a quick estimate of the rows needed, source width / width, using glyphHeight
        // without the gap. With a 1000-wide strip and glyph height 10, width 64 needs 15 rows =
        // 150 pixels, so heights 64 and 128 fail before 128 x 128 is tried.
        if (int64_t{height} >= int64_t{source.GetWidth() / width} * metrics.glyphHeight)
        {
            auto packed = std::make_unique<Image>(width, height);
            packed->SetName("Wrapped Font");
            cImageCanvas canvas(packed.get());
            std::array<int, 256> offsets{};
            int x = 0;
            int row = 0;
            for (const ImageFontMetrics::Glyph& glyph : metrics.glyphs)
            {
                // Glyphs sit 2 columns apart and rows sit pitch = glyphHeight + 2 apart; a glyph
                // that would reach the right edge starts the next row at x 0.
                if (x + glyph.width >= width)
                {
                    x = 0;
                    ++row;
                }
                copy.sourceRect = Recti(glyph.x, metrics.glyphTop, glyph.width, metrics.glyphHeight);
                canvas.DrawImage(const_cast<Image*>(&source), static_cast<float>(x), static_cast<float>(row * pitch),
                                 copy);
                // The offset packs row and column as row * width + x; GetGlyph splits it by the
                // packed width and multiplies the row by the pitch. With width 128, row 2 and x
                // 40, the offset is 296, which decodes back to x 40 and row 2.
                offsets[static_cast<size_t>(glyph.character)] = row * width + x;
                x += glyph.width + 2;
            }
            // The real packing can need more rows than the estimate; if it overflows, this size is
            // abandoned and the loop grows to the next one.
            const int rowsUsed = metrics.glyphs.empty() ? 0 : row + 1;
            if (int64_t{height} >= int64_t{rowsUsed} * pitch)
            {
                // The flag is cleared before the image is handed over, so the packed image starts
                // out not dirty.
                packed->SetDirty(false);
                font->image = std::move(packed);
                font->offsets = offsets;
                return font;
            }
        }
        if (width >= height)
        {
            height *= 2;
        }
        else
        {
            width *= 2;
        }
    }
    // Reached when a side passed 8192 without a fit.
    return nullptr;
}

std::unique_ptr<ImageFont> ImageFont::Load(ImageManager& images, const std::string& src)
{
    std::vector<uint8_t> bytes;
    if (!ImageManager::ReadFile(images.GetFileSystem(), src, ".txt", bytes))
    {
        LOG("Font metrics %s.txt were not found.\n", src.c_str());
        return nullptr;
    }
    ImageFontMetrics metrics;
    std::string error;
    if (!ImageFontMetrics::Parse(std::string(bytes.begin(), bytes.end()), metrics, error))
    {
        LOG("Font metrics %s.txt could not be read: %s\n", src.c_str(), error.c_str());
        return nullptr;
    }
    // hasMask is true, so a "<src>_mask" file supplies alpha when one decodes at the right size.
    std::unique_ptr<Image> source = images.LoadImage(src, true);
    if (source == nullptr)
    {
        return nullptr;
    }
    std::unique_ptr<ImageFont> font = Create(metrics, *source);
    if (font == nullptr)
    {
        LOG("Font %s has glyphs too large to repack.\n", src.c_str());
    }
    return font;
}

void ImageFont::GetGlyph(char32_t character, GlyphInfo& glyph)
{
    // Out-of-range characters, or a font without an image, leave the reset glyph. A character in
    // range that has no listed glyph gets offset 0 and width 0.
    glyph = {};
    if (character >= 256 || image == nullptr)
    {
        return;
    }
    const int offset = offsets[character];
    glyph.image = image.get();
    glyph.x = offset % image->GetWidth();
    glyph.y = offset / image->GetWidth() * (glyphHeight + 2);
    glyph.width = widths[character];
    glyph.height = glyphHeight;
}

int ImageFont::GetAdvance(char32_t character, char32_t next)
{
    if (character >= 256 || next >= 256)
    {
        return 0;
    }
    if (!proportional)
    {
        return spacing;
    }
    // A monospaced font advances by spacing alone. A proportional font adds the glyph width, or
    // spaceWidth for a space, plus the pair's kerning in mode 2; width 7, spacing 1 and kern -2
    // give 6.
    int advance = (character == U' ' ? spaceWidth : widths[character]) + spacing;
    if (!kerning.empty())
    {
        advance += kerning[static_cast<size_t>(character) * 256 + next];
    }
    return advance;
}

} // namespace Graphics

/*
 * Builds text measures from the font's per-character virtuals: widths sum the advances over the
 * decoded code points, and wrapped heights reuse the shared line breaker.
 */
#include "Graphics/Font.h"

#include "Base/Utf8.h"
#include "Graphics/TextLayout.h"

namespace Graphics
{

int Font::GetTextWidth(const std::string& text)
{
    const std::u32string characters = DecodeUtf8(text);
    int width = 0;
    for (size_t i = 0; i < characters.size(); ++i)
    {
        // Each advance sees the following character, so pairs can kern; the last one gets 0.
        width += GetAdvance(characters[i], i + 1 < characters.size() ? characters[i + 1] : 0);
    }
    return width;
}

int Font::GetWrappedHeight(const std::string& text, int maxWidth)
{
    if (text.empty())
    {
        return 0;
    }
    if (maxWidth <= 0)
    {
        return GetLineHeight();
    }
    const std::vector<TextLine> lines = TextLayout::BreakLines(*this, DecodeUtf8(text), maxWidth);
    return TextLayout::Height(*this, static_cast<int>(lines.size()));
}

bool Font::HasGlyph(char32_t character)
{
    // The blank has no picture but still draws as itself.
    if (character == U' ')
        return true;
    GlyphInfo glyph;
    GetGlyph(character, glyph);
    return glyph.image != nullptr && glyph.width > 0;
}

} // namespace Graphics

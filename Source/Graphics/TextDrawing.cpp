/*
 * Draws UTF-8 text through an ICanvas, either as whole runs through the canvas's text interface or
 * glyph by glyph as font images. DrawText and DrawWrappedText apply the alignment to the starting
 * position themselves, then pass each character range to DrawRun. DrawWrappedText first breaks the
 * text into lines with TextLayout and stacks them with the same 2-pixel gap that
 * TextLayout::Height counts.
 */
#include "Graphics/TextDrawing.h"

#include "Base/Utf8.h"
#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/ITextDrawingCanvas.h"
#include "Framework/Name.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"

namespace Graphics
{
namespace
{
// Draws characters [begin, end) from (x, y) without alignment: through the canvas's own text
// interface when it has one, else glyph by glyph as images.
int DrawRun(const std::u32string& characters, size_t begin, size_t end, float x, float y,
            const DrawParameters& parameters, ICanvas* canvas)
{
    Font& font = *parameters.font;
    void* textInterface = nullptr;
    if (canvas->QueryInterface(Name(CanvasNames::kITextDrawingCanvas), &textInterface))
    {
        const std::string utf8 = EncodeUtf8(std::u32string_view(characters).substr(begin, end - begin));
        return static_cast<ITextDrawingCanvas*>(textInterface)->DrawTextLine(utf8, x, y, parameters);
    }

    DrawParameters glyphParameters = parameters;
    // Each glyph is a sub-rectangle of its font image, tinted with the text colour. Alignment is
    // set to 0 because the callers have already shifted x and y.
    glyphParameters.flags |= DrawParameters::kUseSourceRect;
    glyphParameters.imageColor = parameters.color;
    glyphParameters.alignH = 0;
    glyphParameters.alignV = 0;
    int result = kNothingToDraw;
    for (size_t i = begin; i < end; ++i)
    {
        // The following character (0 at the end of the text) goes to GetAdvance. A glyph with no
        // image still moves x on.
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
        GlyphInfo glyph;
        font.GetGlyph(characters[i], glyph);
        if (glyph.image != nullptr && glyph.width > 0 && glyph.height > 0)
        {
            glyphParameters.sourceRect = Recti(glyph.x, glyph.y, glyph.width, glyph.height);
            result = DrawImage(glyph.image, x, y, glyphParameters, canvas);
            if (result < 0)
            {
                return result;
            }
        }
        x += static_cast<float>(font.GetAdvance(characters[i], next));
    }
    return result;
}

float AlignOffset(int alignment, int extent)
{
    if (alignment == 1)
    {
        // Halving uses integer division, so an extent of 7 centres by 3.
        return static_cast<float>(extent / 2);
    }
    if (alignment == 2)
    {
        return static_cast<float>(extent);
    }
    return 0.0f;
}
} // namespace

int DrawText(const std::string& text, float x, float y, const DrawParameters& parameters, ICanvas* canvas)
{
    if (parameters.font == nullptr || text.empty())
    {
        return kNothingToDraw;
    }
    if (canvas == nullptr)
    {
        return kNothingToDraw;
    }
    Font& font = *parameters.font;
    // Horizontal alignment uses the width of the whole text; vertical alignment uses the height of
    // one line.
    x -= AlignOffset(parameters.alignH, font.GetTextWidth(text));
    y -= AlignOffset(parameters.alignV, font.GetLineHeight());
    const std::u32string characters = DecodeUtf8(text);
    return DrawRun(characters, 0, characters.size(), x, y, parameters, canvas);
}

int DrawWrappedText(const std::string& text, float x, float y, int maxWidth, const DrawParameters& parameters,
                    ICanvas* canvas, Rectf* out)
{
    if (parameters.font == nullptr || text.empty() || canvas == nullptr)
    {
        return kNothingToDraw;
    }
    Font& font = *parameters.font;
    const std::u32string characters = DecodeUtf8(text);
    std::vector<TextLine> lines;
    if (maxWidth <= 0)
    {
        // Without a positive width, the whole text is one line, line feeds included, with the
        // text's full width used for alignment.
        lines.push_back({0, characters.size(), font.GetTextWidth(text)});
    }
    else
    {
        lines = TextLayout::BreakLines(font, characters, maxWidth);
    }
    const int textHeight = TextLayout::Height(font, static_cast<int>(lines.size()));
    // Vertical alignment uses the height of all the lines. For example, 3 lines of height 10
    // measure 3 x 10 + 2 x 2 = 34, so centring moves the text up 17.
    y -= AlignOffset(parameters.alignV, textHeight);
    int result = kNothingToDraw;
    float lineY = y;
    for (size_t index = 0; index < lines.size(); ++index)
    {
        const TextLine& line = lines[index];
        // Each line is aligned by its own recorded width.
        const float lineX = x - AlignOffset(parameters.alignH, line.width);
        if (index == 0 && out != nullptr)
        {
            *out = Rectf(lineX, y, static_cast<float>(maxWidth), 0.0f);
        }
        if (line.end > line.begin)
        {
            const int drawn = DrawRun(characters, line.begin, line.end, lineX, lineY, parameters, canvas);
            if (drawn < 0)
            {
                return drawn;
            }
            // A line that draws nothing does not replace an earlier result.
            if (drawn != kNothingToDraw)
            {
                result = drawn;
            }
        }
        // Each step is the line height plus 2, matching TextLayout::Height. Empty lines still take
        // their space.
        lineY += static_cast<float>(font.GetLineHeight() + 2);
    }
    return result;
}

} // namespace Graphics

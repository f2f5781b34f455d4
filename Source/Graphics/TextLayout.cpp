#include "Graphics/TextLayout.h"

#include "Graphics/Font.h"

namespace Graphics
{

std::vector<TextLine> TextLayout::BreakLines(Font& font, const std::u32string& characters, int maxWidth)
{
    std::vector<TextLine> lines;
    TextLine line;
    bool hasBlank = false;
    size_t blank = 0;
    int widthBeforeBlank = 0;
    int widthAfterBlank = 0;
    bool wrapped = false; // the current line began at a wrap, not at a line feed
    size_t i = 0;
    while (i < characters.size())
    {
        const char32_t character = characters[i];
        if (character == U'\n')
        {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1, 0};
            hasBlank = false;
            wrapped = false;
            ++i;
            continue;
        }
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
        const int advance = font.GetAdvance(character, next);
        if (character == U' ')
        {
            hasBlank = true;
            blank = i;
            widthBeforeBlank = line.width;
            widthAfterBlank = line.width + advance;
        }
        if (line.width + advance <= maxWidth)
        {
            line.width += advance;
            ++i;
            continue;
        }
        if (hasBlank)
        {
            // Break at the blank; this character is then tried again on the new line.
            const int following = blank == i ? 0 : line.width - widthAfterBlank;
            line.end = blank;
            line.width = widthBeforeBlank;
            lines.push_back(line);
            line = {blank + 1, blank + 1, following};
            hasBlank = false;
            wrapped = true;
            if (blank == i)
            {
                ++i;
            }
            continue;
        }
        line.end = i + 1;
        lines.push_back(line);
        line = {i + 1, i + 1, 0};
        wrapped = true;
        ++i;
    }
    // A wrap at the very end leaves nothing for another line; a final line feed does.
    line.end = characters.size();
    if (!(wrapped && line.begin == line.end))
    {
        lines.push_back(line);
    }
    return lines;
}

int TextLayout::Height(Font& font, int lineCount)
{
    if (lineCount <= 0)
    {
        return 0;
    }
    return lineCount * font.GetLineHeight() + (lineCount - 1) * 2;
}

} // namespace Graphics

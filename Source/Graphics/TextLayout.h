#pragma once
// Line breaking shared by wrapped-text measuring and drawing.
#include <string>
#include <vector>

namespace Graphics
{
class Font;

struct TextLine
{
    size_t begin = 0; // first character drawn
    size_t end = 0;   // one past the last character drawn
    int width = 0;    // the recorded width, used for alignment
};

class TextLayout
{
public:
    // Breaks the characters into lines no wider than maxWidth: at line feeds, at the last blank of
    // a line that overflows (the blank is not drawn), or after the character that overflows a line
    // without blanks (that character stays on the line, outside the recorded width).
    static std::vector<TextLine> BreakLines(Font& font, const std::u32string& characters, int maxWidth);
    // lines x line height plus 2 between lines.
    static int Height(Font& font, int lineCount);
};

} // namespace Graphics

#pragma once
// A font answers where a character's glyph picture is, how far the pen moves after it and how
// tall a line is. Text is UTF-8; glyphs are looked up by code point.
#include <string>

#include "Base/Utf8.h"

namespace Graphics
{
class Image;

// The glyph's rectangle inside its image; all zero for a glyph that does not exist.
struct GlyphInfo
{
    Image* image = nullptr; // not owned
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Font
{
public:
    virtual ~Font() = default;

    virtual void GetGlyph(char32_t character, GlyphInfo& glyph) = 0;
    virtual int GetLineHeight() = 0;
    // From this character's pen position to the next one's.
    virtual int GetAdvance(char32_t character, char32_t next) = 0;
    // Whether the font draws the character as itself (the blank counts), rather than as nothing
    // or as a stand-in box. By default: the blank, or a glyph with a width.
    virtual bool HasGlyph(char32_t character);

    // The sum of the advances, the last character's "next" being 0.
    int GetTextWidth(const std::string& text);
    // The height of the text wrapped at maxWidth as DrawWrappedText wraps it: 0 for an empty
    // text, one line for a width of 0 or less.
    int GetWrappedHeight(const std::string& text, int maxWidth);
};

} // namespace Graphics

/*
 * Parses the plain-text metrics of an image font with a small tokenizer over whitespace-separated
 * fields that counts lines for its error messages. Parse reads six header numbers and then count
 * glyph entries of character, x and width. In mode 2 it then reads a count x count table of
 * kerning values. Each field is range-checked as it is read, and the first failure ends parsing
 * with a "line L: ..." message. Any text after the last expected token is ignored.
 */
#include "Graphics/ImageFontMetrics.h"

#include "Base/Utf8.h"

#include <cctype>
#include <charconv>

namespace Graphics
{
namespace
{
// The format lists characters by byte value, so at most 256 glyphs make sense.
constexpr int kMaxGlyphs = 256;
// Glyph tops, heights, positions, widths and the size of spacing and space width above this are
// rejected.
constexpr int kMaxValue = 1 << 16;

class Tokens
{
public:
    explicit Tokens(const std::string& text) : text(text) {}

    int Line() const { return line; }

    // An optional leading '+' is accepted, which from_chars alone would reject. The number must
    // end at whitespace or at the end of text, so "12px" fails, and values outside int fail
    // through the error code. On failure, position is not advanced.
    bool Integer(int& value)
    {
        SkipBlanks();
        const char* begin = text.data() + position;
        const char* end = text.data() + text.size();
        const char* start = begin;
        if (start != end && *start == '+')
        {
            ++start;
        }
        const auto result = std::from_chars(start, end, value);
        if (result.ec != std::errc() || result.ptr == start ||
            (result.ptr != end && !std::isspace(static_cast<unsigned char>(*result.ptr))))
        {
            return false;
        }
        // The distance is measured from begin, so a leading '+' is consumed too.
        position += static_cast<size_t>(result.ptr - begin);
        return true;
    }

    // The next non-blank character: one UTF-8 sequence for characters up to 255, else a byte.
    bool Character(int& value)
    {
        // Blanks are skipped first, so a whitespace character can never be listed as a glyph, and
        // no separator is required after it.
        SkipBlanks();
        if (position >= text.size())
        {
            return false;
        }
        const Utf8Sequence sequence = DecodeUtf8Sequence(std::string_view(text).substr(position));
        // Only a two-byte sequence for U+0080 to U+00FF is taken whole, so "é" gives 233. ASCII
        // bytes, longer sequences and malformed bytes take just the current byte.
        if (sequence.length == 2 && sequence.codePoint <= 0xFF)
        {
            value = static_cast<int>(sequence.codePoint);
            position += 2;
            return true;
        }
        value = static_cast<unsigned char>(text[position]);
        ++position;
        return true;
    }

private:
    void SkipBlanks()
    {
        // Newlines are counted as they are skipped, so Fail reports the line where reading
        // stopped.
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])))
        {
            if (text[position] == '\n')
            {
                ++line;
            }
            ++position;
        }
    }

    const std::string& text;
    size_t position = 0;
    int line = 1;
};

bool Fail(std::string& error, const Tokens& tokens, const char* what)
{
    error = "line " + std::to_string(tokens.Line()) + ": " + what;
    return false;
}
} // namespace

bool ImageFontMetrics::Parse(const std::string& text, ImageFontMetrics& metrics, std::string& error)
{
    // Parsing starts from defaults, so nothing from the caller's earlier metrics survives. On
    // failure, the fields read so far remain set.
    metrics = ImageFontMetrics{};
    Tokens tokens(text);
    int count = 0;
    if (!tokens.Integer(metrics.glyphTop) || !tokens.Integer(metrics.glyphHeight) || !tokens.Integer(metrics.spacing) ||
        !tokens.Integer(metrics.mode) || !tokens.Integer(metrics.spaceWidth) || !tokens.Integer(count))
    {
        return Fail(error, tokens, "expected six numbers: glyph top, glyph height, spacing, mode, space width, count");
    }
    if (metrics.glyphTop < 0 || metrics.glyphHeight <= 0 || metrics.glyphHeight > kMaxValue ||
        metrics.glyphTop > kMaxValue || std::abs(metrics.spacing) > kMaxValue ||
        std::abs(metrics.spaceWidth) > kMaxValue)
    {
        return Fail(error, tokens, "glyph top, height, spacing or space width out of range");
    }
    if (metrics.mode < 0 || metrics.mode > 2)
    {
        return Fail(error, tokens, "mode must be 0, 1 or 2");
    }
    // This caps the glyphs at 256 and the kerning table at 65536 entries.
    if (count < 0 || count > kMaxGlyphs)
    {
        return Fail(error, tokens, "glyph count must be 0 to 256");
    }
    metrics.glyphs.resize(static_cast<size_t>(count));
    for (Glyph& glyph : metrics.glyphs)
    {
        if (!tokens.Character(glyph.character))
        {
            return Fail(error, tokens, "expected a glyph character");
        }
        if (!tokens.Integer(glyph.x) || !tokens.Integer(glyph.width))
        {
            return Fail(error, tokens, "expected the glyph's x and width");
        }
        if (glyph.x < 0 || glyph.width < 0 || glyph.x > kMaxValue || glyph.width > kMaxValue)
        {
            return Fail(error, tokens, "glyph x or width out of range");
        }
    }
    if (metrics.mode == 2)
    {
        // The values are count * count in glyph order, row by row. Each is truncated to int8_t, so
        // 200 is stored as -56.
        metrics.kerning.resize(static_cast<size_t>(count) * static_cast<size_t>(count));
        for (int8_t& kern : metrics.kerning)
        {
            int value = 0;
            if (!tokens.Integer(value))
            {
                return Fail(error, tokens, "expected a kerning number");
            }
            kern = static_cast<int8_t>(value);
        }
    }
    return true;
}

} // namespace Graphics

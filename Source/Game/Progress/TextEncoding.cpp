/*
 * Converts names between UTF-8 and UTF-16 code units. The shared UTF-8 decoder and encoder replace
 * malformed input with U+FFFD. UTF-16 text is trimmed without leaving half a surrogate pair.
 */
#include "Game/Progress/TextEncoding.h"

#include "Base/Utf8.h"

namespace TextEncoding
{
namespace
{
bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
} // namespace

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string units;
    for (const char32_t value : DecodeUtf8Replacing(utf8))
    {
        if (value < 0x10000)
            units += static_cast<char16_t>(value);
        else
        {
            // A code point above U+FFFF splits into two surrogates. For U+1F600, 0x1F600 - 0x10000
            // = 0xF600 gives high 0xD83D and low 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units)
{
    std::string out;
    for (size_t i = 0; i < units.size(); ++i)
    {
        const char16_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
        {
            // Joins a valid pair back into one code point, and the next line skips the low unit.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            AppendUtf8(out, kReplacementCharacter);
        else
            AppendUtf8(out, unit);
    }
    return out;
}

std::u16string CutUtf16(std::u16string_view units, size_t count)
{
    if (units.size() <= count)
        return std::u16string(units);
    size_t keep = count;
    // For example, count 3 with a pair at units 2 and 3 keeps only 2 units, so no lone high
    // surrogate remains.
    if (keep > 0 && IsHighSurrogate(units[keep - 1]) && IsLowSurrogate(units[keep]))
        --keep;
    return std::u16string(units.substr(0, keep));
}
} // namespace TextEncoding

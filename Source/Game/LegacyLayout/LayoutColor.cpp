/*
 * Reads colours written as "#rrggbbaa", one pair of hexadecimal digits per channel, each pair
 * scaled into 0..1.
 */
#include "Game/LegacyLayout/LayoutColor.h"

namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<ColorF> ParseLayoutColor(std::string_view text)
{
    // Only the length is checked, and character 0 is never read, so any leading character is
    // accepted.
    if (text.size() != 9)
        return std::nullopt;
    float parts[4];
    for (int i = 0; i < 4; ++i)
    {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, "80" gives 128 / 255, about 0.502.
        parts[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return ColorF{parts[0], parts[1], parts[2], parts[3]};
}

ColorF LayoutColorOr(std::string_view text, const ColorF& fallback)
{
    return ParseLayoutColor(text).value_or(fallback);
}

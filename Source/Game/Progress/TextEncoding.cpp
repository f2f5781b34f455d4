#include "Game/Progress/TextEncoding.h"

namespace TextEncoding
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point at position, which moves past it; U+FFFD for a malformed sequence, of which
// one byte is consumed so that the next valid character is found again.
char32_t Decode(std::string_view bytes, size_t& position)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(position);
    if (lead < 0x80)
    {
        ++position;
        return lead;
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        ++position;
        return kReplacement;
    }
    if (position + length > bytes.size())
    {
        ++position;
        return kReplacement;
    }
    for (size_t i = 1; i < length; ++i)
    {
        if ((byte(position + i) & 0xC0) != 0x80)
        {
            ++position;
            return kReplacement;
        }
        value = (value << 6) | (byte(position + i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        ++position;
        return kReplacement;
    }
    position += length;
    return value;
}

void Encode(char32_t value, std::string& out)
{
    if (value < 0x80)
        out += static_cast<char>(value);
    else if (value < 0x800)
    {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
    else if (value < 0x10000)
    {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}
} // namespace

std::string RepairUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (size_t position = 0; position < bytes.size();)
        Encode(Decode(bytes, position), out);
    return out;
}

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string units;
    for (size_t position = 0; position < utf8.size();)
    {
        const char32_t value = Decode(utf8, position);
        if (value < 0x10000)
            units += static_cast<char16_t>(value);
        else
        {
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
            Encode(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00), out);
            ++i;
        }
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            Encode(kReplacement, out);
        else
            Encode(unit, out);
    }
    return out;
}

std::u16string CutUtf16(std::u16string_view units, size_t count)
{
    if (units.size() <= count)
        return std::u16string(units);
    size_t keep = count;
    if (keep > 0 && IsHighSurrogate(units[keep - 1]) && IsLowSurrogate(units[keep]))
        --keep;
    return std::u16string(units.substr(0, keep));
}
} // namespace TextEncoding

#include "Graphics/Font.h"

#include "Graphics/TextLayout.h"

namespace Graphics
{

std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size)
    {
        const unsigned char lead = bytes[i];
        int length = 0;
        char32_t value = 0;
        if (lead < 0x80)
        {
            result.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            value = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            value = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            value = lead & 0x07;
        }
        bool valid = length > 0 && i + static_cast<size_t>(length) <= size;
        for (int k = 1; valid && k < length; ++k)
        {
            const unsigned char continuation = bytes[i + static_cast<size_t>(k)];
            valid = (continuation & 0xC0) == 0x80;
            value = value << 6 | (continuation & 0x3F);
        }
        static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        {
            result.push_back(lead);
            ++i;
            continue;
        }
        result.push_back(value);
        i += static_cast<size_t>(length);
    }
    return result;
}

int Font::GetTextWidth(const std::string& text)
{
    const std::u32string characters = DecodeUtf8(text);
    int width = 0;
    for (size_t i = 0; i < characters.size(); ++i)
    {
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

} // namespace Graphics

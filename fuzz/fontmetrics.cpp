// The image-font metrics reader on arbitrary text, and the repacking of what it accepts.
#include "Graphics/Image.h"
#include "Graphics/ImageFont.h"
#include "Graphics/ImageFontMetrics.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Graphics::ImageFontMetrics metrics;
    std::string error;
    if (!Graphics::ImageFontMetrics::Parse(text, metrics, error))
    {
        return 0;
    }
    // Keep repacking cheap: a small font image, and only fonts of modest glyphs.
    if (metrics.glyphHeight > 64)
    {
        return 0;
    }
    for (const auto& glyph : metrics.glyphs)
    {
        if (glyph.width > 256)
        {
            return 0;
        }
    }
    Graphics::Image source(256, 96);
    std::unique_ptr<Graphics::ImageFont> font = Graphics::ImageFont::Create(metrics, source);
    if (font != nullptr)
    {
        font->GetTextWidth("AB C");
        font->GetWrappedHeight("AB C\nD", 20);
    }
    return 0;
}

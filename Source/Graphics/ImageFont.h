#pragma once
// A hand-made bitmap font: an image of glyphs in one row and a ".txt" metrics file. The glyphs
// are repacked at load into a compact power-of-two image.
#include "Graphics/Font.h"
#include "Graphics/ImageFontMetrics.h"

#include <array>
#include <memory>
#include <vector>

namespace Graphics
{
class ImageManager;

class ImageFont : public Font
{
public:
    // From the metrics and the font image as drawn by its author. Null when the glyphs cannot be
    // repacked into an image of at most 8192 pixels a side.
    static std::unique_ptr<ImageFont> Create(const ImageFontMetrics& metrics, const Image& source);
    // Reads "<src>.txt" and the image src (with a mask lookup); null after a log line naming the
    // file when either is missing or broken.
    static std::unique_ptr<ImageFont> Load(ImageManager& images, const std::string& src);
    ~ImageFont() override;

    void GetGlyph(char32_t character, GlyphInfo& glyph) override;
    int GetLineHeight() override { return glyphHeight; }
    int GetAdvance(char32_t character, char32_t next) override;

    Image* GetImage() const { return image.get(); }

private:
    ImageFont() = default;

    int glyphTop = 0;
    int glyphHeight = 0;
    int spacing = 0;
    bool proportional = false;
    int spaceWidth = 0;
    std::vector<int8_t> kerning; // 256 x 256 when the font has kerning
    std::array<int, 256> widths{};
    std::array<int, 256> offsets{};
    std::unique_ptr<Image> image;
};

} // namespace Graphics

#pragma once
// Our own GIF reader: the first image of the file, as pixels or as a grey mask.
#include "Graphics/DecodedImage.h"

#include <string>

namespace Graphics
{

class GifReader
{
public:
    // Pixels 0xFFRRGGBB from the colour table, 0x00RRGGBB for the transparent index; hasAlpha is
    // set exactly when the file names a transparent colour.
    static bool Decode(const uint8_t* data, size_t size, DecodedImage& image, std::string* error = nullptr);
    // One byte per pixel: (R + G + B) / 3 of the pixel's colour.
    static bool DecodeMask(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& mask,
                           std::string* error = nullptr);

    // The indices and colours of the first image, before conversion.
    struct Frame
    {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> colors; // 0x00RRGGBB
        std::vector<int> indices;     // per pixel; -1 where the image leaves the screen uncovered
        int transparentIndex = -1;
    };
    static bool ReadFrame(const uint8_t* data, size_t size, Frame& frame, std::string& error);
};

} // namespace Graphics

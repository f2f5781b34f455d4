// Our GIF reader on arbitrary bytes, as an image and as a mask.
#include "Graphics/GifReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Graphics::DecodedImage image;
    if (Graphics::GifReader::Decode(data, size, image))
    {
        if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        {
            __builtin_trap();
        }
    }
    int width = 0;
    int height = 0;
    std::vector<uint8_t> mask;
    Graphics::GifReader::DecodeMask(data, size, width, height, mask);
    return 0;
}

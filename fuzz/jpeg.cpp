// The JPEG loading path on arbitrary bytes.
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Decodes the bytes through the general image path, choosing the JPEG reader by its ".jpg"
// extension.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    std::unique_ptr<Graphics::Image> image = Graphics::DecodeImage(".jpg", bytes);
    if (image != nullptr && image->GetWidth() > 0)
    {
        // Reads the last pixel that the reported width and height describe, so the decoded size is
        // actually used and not just returned.
        image->GetPixel(image->GetWidth() - 1, image->GetHeight() - 1);
    }
    return 0;
}

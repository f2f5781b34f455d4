#pragma once
// PNG through libpng: 16-bit channels stripped to 8, palettes, low bit depths and grey expanded
// to 8-bit RGB, tRNS expanded to alpha, opaque images given an alpha of 255.
#include "Graphics/DecodedImage.h"

#include <string>

namespace Graphics
{

// False on any failure, with the reason in *error when given.
bool DecodePng(const uint8_t* data, size_t size, DecodedImage& image, std::string* error = nullptr);

} // namespace Graphics

#pragma once
// JPEG through libjpeg: colour and grey-scale images become opaque 0xFFRRGGBB pixels.
#include "Graphics/DecodedImage.h"

#include <string>

namespace Graphics
{

// False on any failure, with the reason in *error when given.
bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& image, std::string* error = nullptr);

} // namespace Graphics

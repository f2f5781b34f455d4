#pragma once
// Writes 0xAARRGGBB pixels as an RGBA PNG (screenshots, tests).
#include <cstdint>
#include <string>
#include <vector>

namespace Graphics
{

// False when the pixels do not match the size or libpng fails.
bool EncodePng(const uint32_t* pixels, int width, int height, std::vector<uint8_t>& bytes);
// Writes through a temporary file renamed over path, so a failed write leaves no half file.
// False after a log line naming the file.
bool SavePng(const std::string& path, const uint32_t* pixels, int width, int height);

} // namespace Graphics

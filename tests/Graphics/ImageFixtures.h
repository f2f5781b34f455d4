#pragma once
// Small image files and an in-memory file system, made by the tests themselves.
#include "Base/IFileSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fixtures
{

// Opaque pixels whose red and green grow with x and y.
inline std::vector<uint32_t> Gradient(int width, int height, uint32_t alpha = 0xFF000000u)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            pixels.push_back(alpha | static_cast<uint32_t>(x * 16 % 256) << 16 |
                             static_cast<uint32_t>(y * 16 % 256) << 8 | 0x40);
        }
    }
    return pixels;
}

inline std::vector<uint32_t> Grey(int width, int height, uint8_t value)
{
    return std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xFF000000u | value * 0x010101u);
}

std::vector<uint8_t> MakePng(int width, int height, const std::vector<uint32_t>& pixels);
// Colour (0xRRGGBB per pixel) or grey (the low byte per pixel) JPEG at the given quality.
std::vector<uint8_t> MakeJpeg(int width, int height, const std::vector<uint32_t>& pixels, bool grey = false,
                              int quality = 100);
// A GIF of palette indices; colours 0xRRGGBB. transparentIndex -1 for none.
std::vector<uint8_t> MakeGif(int width, int height, const std::vector<uint32_t>& colors,
                             const std::vector<uint8_t>& indices, int transparentIndex = -1, bool interlaced = false,
                             bool globalTable = true);

// Base names with extensions mapped to file contents; every partition sees the same files.
class MemoryFileSystem : public Kestrum::IFileSystem
{
public:
    void Add(const std::string& fileName, std::vector<uint8_t> bytes) { files[fileName] = std::move(bytes); }
    void Add(const std::string& fileName, const std::string& text) { files[fileName] = {text.begin(), text.end()}; }

    void Start() override {}
    void Stop() override {}
    std::unique_ptr<Kestrum::IStream> Open(Kestrum::FileLocation& location, int access, int creation) override;
    void Close(std::unique_ptr<Kestrum::IStream>) override {}
    bool Exists(Kestrum::FileLocation& location) override;
    std::string GetRoot(int) const override { return ""; }
    std::string GetPath(const Kestrum::FileLocation& location) const override { return location.Describe(); }

    int opened = 0;

private:
    std::map<std::string, std::vector<uint8_t>> files;
};

} // namespace Fixtures

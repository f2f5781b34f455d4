#pragma once
// What the display code is told about the platform's rendering devices, display modes and pixel
// formats, in terms of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace Kestrum
{

// What device selection knows of a rendering device.
struct DisplayDevice
{
    std::string name;
    bool hardware = false;             // rasterises in hardware
    bool transformAndLighting = false; // the best kind of hardware device
    bool rgbEmulation = false;         // the plain software device
    bool primaryDriver = true;         // on the primary display driver
    bool rendersToWindow = true;
    std::vector<int> renderDepths{16, 24, 32};
};

struct DisplayMode
{
    int width = 0;
    int height = 0;
    int bits = 0; // by storage: a 32-bit pixel without alpha counts 32
};

struct TextureFormat
{
    std::string name;
    int bits = 0; // 0 for FourCC formats
    bool alpha = false;
    bool fourCC = false;
};

struct RendererCaps
{
    std::string name;
    bool accelerated = false;
    std::vector<TextureFormat> textureFormats;
    int maxTextureWidth = 0; // 0: not reported
    int maxTextureHeight = 0;
};

// A packed pixel layout: bytes per pixel times 8, and where red, green and blue sit.
struct PixelFormat
{
    int bits = 32;
    uint32_t redMask = 0x00FF0000u;
    uint32_t greenMask = 0x0000FF00u;
    uint32_t blueMask = 0x000000FFu;
};

// A frame in memory, rows pitch bytes apart.
struct FrameView
{
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelFormat format;
};

} // namespace Kestrum

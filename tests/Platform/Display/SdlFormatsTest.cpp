/*
 * Checks how SDL's renderer info and pixel format codes become the engine's device, texture format
 * and pixel format descriptions, each through a table of cases fed to one Describe function. The
 * pixel format test also maps each description back, so it must name the same SDL format it came
 * from.
 */
#include "Platform/Display/SdlFormats.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Kestrum;

TEST(SdlFormatsTest, RenderDriversBecomeDevicesOfTheirKind)
{
    // One row per renderer: its SDL name and flags, and the four capabilities its description must
    // report.
    struct Case
    {
        const char* name;
        uint32_t flags;
        bool hardware, transformAndLighting, rgbEmulation, rendersToWindow;
    };
    // The name alone sets hardware, transform-and-lighting and RGB emulation: "opengl" gets the
    // first two, "opengles2" only hardware, "software" only emulation, and an unknown name none.
    // Rendering to a window follows SDL_RENDERER_TARGETTEXTURE, except that "software" reports it
    // with or without that flag.
    const Case cases[] = {
        {"opengl", SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE, true, true, false, true},
        {"opengles2", SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE, true, false, false, true},
        {"software", SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, false, false, true, true},
        {"software", SDL_RENDERER_SOFTWARE, false, false, true, true},
        {"opengl", SDL_RENDERER_ACCELERATED, true, true, false, false},
        {"other", SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        const DisplayDevice device = DescribeRenderDriver(c.name, c.flags);
        EXPECT_EQ(device.name, c.name);
        EXPECT_EQ(device.hardware, c.hardware) << c.name;
        EXPECT_EQ(device.transformAndLighting, c.transformAndLighting) << c.name;
        EXPECT_EQ(device.rgbEmulation, c.rgbEmulation) << c.name;
        EXPECT_EQ(device.rendersToWindow, c.rendersToWindow) << c.name;
    }
}

TEST(SdlFormatsTest, TextureFormatsCountBitsByStorage)
{
    struct Case
    {
        uint32_t format;
        int bits;
        bool alpha, fourCC;
    };
    // RGB888 holds 24 bits of colour but is stored in four bytes, so it counts 32; YV12 is a
    // planar FourCC format, so it counts no bits and sets fourCC instead.
    const Case cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, 32, true, false},
        {SDL_PIXELFORMAT_RGB888, 32, false, false},
        {SDL_PIXELFORMAT_RGB565, 16, false, false},
        {SDL_PIXELFORMAT_YV12, 0, false, true},
    };
    for (const Case& c : cases)
    {
        const TextureFormat format = DescribeTextureFormat(c.format);
        // The name is taken from SDL, so it is compared with SDL's own name rather than a fixed
        // string.
        EXPECT_EQ(format.name, SDL_GetPixelFormatName(c.format));
        EXPECT_EQ(format.bits, c.bits) << format.name;
        EXPECT_EQ(format.alpha, c.alpha) << format.name;
        EXPECT_EQ(format.fourCC, c.fourCC) << format.name;
    }
}

TEST(SdlFormatsTest, PixelFormatsGoThereAndBack)
{
    for (uint32_t sdlFormat :
         {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB555})
    {
        const PixelFormat format = DescribePixelFormat(sdlFormat);
        // Bits are the stored bytes times eight, so BGR24 gives 24 and RGB555, stored in two
        // bytes, gives 16.
        EXPECT_EQ(format.bits, SDL_BYTESPERPIXEL(sdlFormat) * 8) << SDL_GetPixelFormatName(sdlFormat);
        EXPECT_EQ(SdlPixelFormatOf(format), sdlFormat) << SDL_GetPixelFormatName(sdlFormat);
    }
    // RGB565 packs five bits of red at the top, six of green, then five of blue.
    const PixelFormat rgb565 = DescribePixelFormat(SDL_PIXELFORMAT_RGB565);
    EXPECT_EQ(rgb565.redMask, 0xF800u);
    EXPECT_EQ(rgb565.greenMask, 0x07E0u);
    EXPECT_EQ(rgb565.blueMask, 0x001Fu);
}

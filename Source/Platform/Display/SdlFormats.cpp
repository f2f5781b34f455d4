/*
 * Translates SDL's render-driver info and SDL_PixelFormatEnum values into the display's
 * description structs, and a packed layout back into SDL's enum; each function stands alone, with
 * no shared state.
 */
#include "Platform/Display/SdlFormats.h"

#include <SDL2/SDL.h>
#include <string>

namespace Kestrum
{

DisplayDevice DescribeRenderDriver(const char* name, uint32_t flags)
{
    DisplayDevice device;
    device.name = name != nullptr ? name : "";
    // The software driver counts as RGB emulation, so it is never hardware whatever its flags, and
    // it always counts as rendering to the window.
    device.rgbEmulation = device.name == "software";
    device.hardware = !device.rgbEmulation && (flags & SDL_RENDERER_ACCELERATED) != 0;
    device.transformAndLighting = device.name == "opengl";
    device.rendersToWindow = (flags & SDL_RENDERER_TARGETTEXTURE) != 0 || device.rgbEmulation;
    return device;
}

TextureFormat DescribeTextureFormat(uint32_t format)
{
    TextureFormat description;
    description.name = SDL_GetPixelFormatName(format);
    description.fourCC = SDL_ISPIXELFORMAT_FOURCC(format);
    // FourCC formats have no packed pixel size, so bits stays 0; ARGB8888, for example, gives 4
    // bytes, so 32 bits.
    description.bits = description.fourCC ? 0 : SDL_BYTESPERPIXEL(format) * 8;
    description.alpha = !description.fourCC && SDL_ISPIXELFORMAT_ALPHA(format);
    return description;
}

PixelFormat DescribePixelFormat(uint32_t format)
{
    PixelFormat description;
    int bits = 0;
    uint32_t alphaMask = 0;
    if (SDL_PixelFormatEnumToMasks(format, &bits, &description.redMask, &description.greenMask, &description.blueMask,
                                   &alphaMask) != SDL_TRUE)
    {
        // An unknown format leaves all three masks zero, so it reads as no layout at all.
        description.redMask = description.greenMask = description.blueMask = 0;
    }
    // Bits by storage: SDL calls a 32-bit pixel without alpha "24 bits".
    description.bits = SDL_ISPIXELFORMAT_FOURCC(format) ? 0 : SDL_BYTESPERPIXEL(format) * 8;
    return description;
}

uint32_t SdlPixelFormatOf(const PixelFormat& format)
{
    // The alpha mask is passed as 0, matching DescribePixelFormat, which drops alpha as well.
    return SDL_MasksToPixelFormatEnum(format.bits, format.redMask, format.greenMask, format.blueMask, 0);
}

} // namespace Kestrum

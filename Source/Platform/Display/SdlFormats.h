#pragma once
// SDL's descriptions of renderers and pixel formats, in the display's terms.
#include "Platform/Display/DisplayDescriptions.h"

#include <cstdint>

namespace Kestrum
{

// A render driver by SDL's name and SDL_RendererFlags: "software" is the plain software device,
// any other accelerated one rasterises in hardware, and "opengl" is the best of those.
DisplayDevice DescribeRenderDriver(const char* name, uint32_t flags);
// An SDL_PixelFormatEnum as the 3D check sees it.
TextureFormat DescribeTextureFormat(uint32_t format);
// An SDL_PixelFormatEnum as a packed layout; bits by storage.
PixelFormat DescribePixelFormat(uint32_t format);
// The SDL_PixelFormatEnum of a packed layout, SDL_PIXELFORMAT_UNKNOWN when SDL has none.
uint32_t SdlPixelFormatOf(const PixelFormat& format);

} // namespace Kestrum

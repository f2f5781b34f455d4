#include "Platform/Display/SdlRenderDevice.h"

#include "Platform/Display/Letterbox.h"
#include "Platform/Display/PartialRedrawDevice.h"
#include "Platform/Display/SdlFormats.h"
#include "Platform/INativeWindow.h"

#include "Platform/X11DisplayWatch.h"

#include <SDL2/SDL.h>

namespace Kestrum
{

SdlRenderDevice::SdlRenderDevice(SDL_Window* window) : window(window) {}

SdlRenderDevice::~SdlRenderDevice()
{
    Release();
}

std::unique_ptr<IRenderDevice> SdlRenderDevice::Create(INativeWindow& nativeWindow)
{
    auto* sdlWindow = static_cast<SDL_Window*>(nativeWindow.GetNativeHandle());
    if (sdlWindow == nullptr)
    {
        return nullptr;
    }
    return std::make_unique<PartialRedrawDevice>(std::make_unique<SdlRenderDevice>(sdlWindow));
}

bool SdlRenderDevice::EnumerateDevices(std::vector<DisplayDevice>& devices)
{
    devices.clear();
    const int count = SDL_GetNumRenderDrivers();
    if (count < 0)
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        SDL_RendererInfo info{};
        devices.push_back(SDL_GetRenderDriverInfo(i, &info) == 0 ? DescribeRenderDriver(info.name, info.flags)
                                                                 : DisplayDevice{});
    }
    return true;
}

std::vector<DisplayMode> SdlRenderDevice::EnumerateModes()
{
    std::vector<DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0)
        {
            // Bits by storage: SDL calls a 32-bit pixel without alpha "24 bits".
            modes.push_back({mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8});
        }
    }
    return modes;
}

IRenderer* SdlRenderDevice::OpenRenderer(int device, bool accelerated)
{
    Release();
    const Uint32 flags = (accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* made = SDL_CreateRenderer(window, device, flags);
    if (made == nullptr)
    {
        return nullptr;
    }
    renderer = std::make_unique<SdlRenderer>(made);
    if (presentSync)
    {
        SDL_RenderSetVSync(made, 1);
    }
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(made, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return renderer.get();
}

bool SdlRenderDevice::SetPresentSync(bool on)
{
    presentSync = on;
    if (renderer == nullptr || SDL_RenderSetVSync(renderer->GetHandle(), on ? 1 : 0) != 0)
    {
        return false;
    }
    SDL_RendererInfo info{};
    return on && SDL_GetRendererInfo(renderer->GetHandle(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlRenderDevice::CreateFrame(int width, int height)
{
    if (renderer == nullptr)
    {
        return false;
    }
    if (frame != nullptr)
    {
        SDL_DestroyTexture(frame);
    }
    clientWidth = width;
    clientHeight = height;
    keptValid = false;
    SDL_Renderer* handle = renderer->GetHandle();
    frame = SDL_CreateTexture(handle, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (frame == nullptr)
    {
        return false;
    }
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    // The frame is opaque: shown by copying, not blending over the window's black.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(handle, frame);
    SDL_SetRenderDrawBlendMode(handle, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderDevice::TargetFrame()
{
    // The software renderer's window is a surface that keeps its pixels after presenting, so when
    // it is the frame's own size the frame is drawn there: no second clear, no copy. Other
    // renderers' back buffers are undefined after presenting, and screenshots read after it.
    SDL_Renderer* handle = renderer->GetHandle();
    SDL_SetRenderTarget(handle, nullptr); // the output size asked next is the current target's
    outputWidth = 0;
    outputHeight = 0;
    const bool sized = SDL_GetRendererOutputSize(handle, &outputWidth, &outputHeight) == 0;
    drawingToWindow = software && sized && outputWidth == clientWidth && outputHeight == clientHeight;
    if (!drawingToWindow)
    {
        SDL_SetRenderTarget(handle, frame);
    }
}

bool SdlRenderDevice::ClearFrame()
{
    if (renderer == nullptr)
    {
        return false;
    }
    TargetFrame();
    return renderer->Clear({0, 0, 0, 255}) == 0;
}

bool SdlRenderDevice::ResumeFrame()
{
    if (renderer == nullptr)
    {
        return false;
    }
    TargetFrame();
    // A window of another size shows nothing of the last picture, and a window surface made anew
    // has none of it.
    return keptValid && keptInWindow == drawingToWindow && keptOutputWidth == outputWidth &&
           keptOutputHeight == outputHeight;
}

PresentResult SdlRenderDevice::PresentFrame()
{
    if (renderer == nullptr)
    {
        return PresentResult::Failed;
    }
    SDL_Renderer* handle = renderer->GetHandle();
    int copied = 0;
    if (drawingToWindow)
    {
        SDL_RenderPresent(handle);
    }
    else
    {
        SDL_SetRenderTarget(handle, nullptr);
        // The frame is scaled to fit the window, letterboxed; the window maps mouse positions back.
        SDL_GetRendererOutputSize(handle, &outputWidth, &outputHeight);
        SDL_Rect place{0, 0, 0, 0};
        Letterbox::FitFrame(clientWidth, clientHeight, outputWidth, outputHeight, place.x, place.y, place.w, place.h);
        // Only bars need the clear.
        if (place.x != 0 || place.y != 0 || place.w != outputWidth || place.h != outputHeight)
        {
            renderer->Clear({0, 0, 0, 255});
        }
        // Enlarged (a 1280 x 800 screen takes it at 4/3), each frame pixel is drawn whole, as a block of
        // screen pixels: a filter would blur every edge of a picture drawn for 800 x 600. Shrunk, the
        // filter averages in the pixels a smaller window has no room for.
        const bool enlarged = place.w >= clientWidth && place.h >= clientHeight;
        SDL_SetTextureScaleMode(frame, enlarged ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        copied = SDL_RenderCopy(handle, frame, nullptr, &place);
        SDL_RenderPresent(handle);
        SDL_SetRenderTarget(handle, frame);
    }
    // A reset device lost every texture, the frame included.
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_RENDER_DEVICE_RESET, SDL_RENDER_DEVICE_RESET) > 0)
    {
        keptValid = false;
        return PresentResult::Lost;
    }
    keptValid = copied == 0;
    keptInWindow = drawingToWindow;
    keptOutputWidth = outputWidth;
    keptOutputHeight = outputHeight;
    return copied == 0 ? PresentResult::Ok : PresentResult::Failed;
}

bool SdlRenderDevice::OpenWindowSurface(int width, int height, PixelFormat& format)
{
    clientWidth = width;
    clientHeight = height;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr)
    {
        return false;
    }
    format = DescribePixelFormat(surface->format->format);
    return true;
}

bool SdlRenderDevice::HasWindowSurface()
{
    return SDL_GetWindowSurface(window) != nullptr;
}

void SdlRenderDevice::CopyToWindowSurface(const FrameView& view)
{
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr || view.pixels == nullptr)
    {
        return;
    }
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(view.pixels), view.width, view.height, view.format.bits,
                                           view.pitch, SdlPixelFormatOf(view.format));
    if (source == nullptr)
    {
        return;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (target->w == source->w && target->h == source->h)
    {
        SDL_BlitSurface(source, nullptr, target, nullptr);
    }
    else
    {
        SDL_Rect place;
        Letterbox::FitFrame(source->w, source->h, target->w, target->h, place.x, place.y, place.w, place.h);
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_BlitScaled(source, nullptr, target, &place);
    }
    SDL_FreeSurface(source);
}

bool SdlRenderDevice::BlitToWindowSurface(const uint32_t* pixels, int width, int height, int x, int y)
{
    SDL_Surface* target = SDL_GetWindowSurface(window);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr || source == nullptr)
    {
        SDL_FreeSurface(source);
        return false;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    int fx, fy, fw, fh;
    Letterbox::FitFrame(clientWidth, clientHeight, target->w, target->h, fx, fy, fw, fh);
    const int frameWidth = clientWidth > 0 ? clientWidth : 1;
    const int frameHeight = clientHeight > 0 ? clientHeight : 1;
    // From the scaled edges, not a scaled size: neighbouring pieces then meet exactly, where rounded
    // sizes would leave columns of the last picture between them at a scale like 4/3.
    const int left = fx + x * fw / frameWidth;
    const int top = fy + y * fh / frameHeight;
    SDL_Rect place{left, top, fx + (x + width) * fw / frameWidth - left, fy + (y + height) * fh / frameHeight - top};
    const int result = SDL_BlitScaled(source, nullptr, target, &place);
    SDL_FreeSurface(source);
    return result == 0;
}

PresentResult SdlRenderDevice::UpdateWindowSurface()
{
    // A failure means the window surface changed size: it is fetched again.
    return SDL_UpdateWindowSurface(window) == 0 ? PresentResult::Ok : PresentResult::Lost;
}

void SdlRenderDevice::Release()
{
    keptValid = false;
    if (frame != nullptr)
    {
        if (!X11DisplayWatch::IsWindowGone())
            SDL_DestroyTexture(frame);
        frame = nullptr;
    }
    renderer.reset();
}

std::string SdlRenderDevice::GetError() const
{
    return SDL_GetError();
}

} // namespace Kestrum

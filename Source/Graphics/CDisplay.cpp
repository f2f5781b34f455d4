#include "Graphics/CDisplay.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Graphics/DisplayResource.h"
#include "Graphics/Image.h"
#include "Graphics/RatesFont.h"
#include "Graphics/TextureContainer.h"
#include "Graphics/cScreenCanvas2d.h"
#include "Graphics/cScreenCanvas3d.h"
#include "Platform/INativeWindow.h"

#include <SDL.h>
#include <algorithm>

namespace Graphics
{
namespace
{
constexpr int kRequiredTextureSize = 1024;

// The rates line and other small texts: an image, and its texture once the 3D display drew it.
class TextSurface : public IDisplaySurface
{
public:
    explicit TextSurface(std::unique_ptr<Image> image) : image(std::move(image)) {}
    ~TextSurface() override
    {
        if (texture != nullptr)
        {
            SDL_DestroyTexture(texture);
        }
    }

    std::unique_ptr<Image> image;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;
};

bool IsBrokenDevice(const CDisplay::Device& device)
{
    if (device.hardware && device.name == "MOBILITY RADEON 7500C")
    {
        LOG("Broken 3D Hardware: ATI Mobility Radeon 7500C fails to manage texture memory correctly causing display "
            "corruption.\n");
        return true;
    }
    return false;
}

bool RendersAMode(const CDisplay::Device& device, const std::vector<CDisplay::Mode>& modes)
{
    for (const CDisplay::Mode& mode : modes)
    {
        if ((mode.bits == 32 || mode.bits == 24 || mode.bits == 16) &&
            std::find(device.renderDepths.begin(), device.renderDepths.end(), mode.bits) != device.renderDepths.end())
        {
            return true;
        }
    }
    return false;
}
} // namespace

CDisplay::~CDisplay()
{
    Release();
}

size_t CDisplay::SelectDevice(const std::vector<Device>& devices, const std::vector<Mode>& modes, bool force2D)
{
    std::vector<size_t> candidates;
    for (size_t i = 0; i < devices.size(); ++i)
    {
        const Device& device = devices[i];
        if ((device.primaryDriver || device.hardware) && RendersAMode(device, modes) && device.rendersToWindow &&
            !IsBrokenDevice(device))
        {
            candidates.push_back(i);
        }
    }
    auto first = [&](auto accept) -> long
    {
        for (size_t i : candidates)
        {
            if (accept(devices[i]))
            {
                return static_cast<long>(i);
            }
        }
        return -1;
    };
    long chosen = -1;
    if (!force2D)
    {
        chosen = first([](const Device& d) { return d.hardware && d.transformAndLighting; });
        if (chosen < 0)
        {
            chosen = first([](const Device& d) { return d.hardware; });
        }
    }
    if (chosen < 0)
    {
        chosen = first([](const Device& d) { return !d.hardware && !d.rgbEmulation; });
    }
    if (chosen < 0)
    {
        chosen = first([](const Device& d) { return d.rgbEmulation; });
    }
    if (chosen < 0)
    {
        THROW_DEVICE_ERROR("The 3D device could not be found.", kNoDevice);
    }
    return static_cast<size_t>(chosen);
}

CDisplay::Mode CDisplay::ChooseFullScreenMode(std::vector<Mode> modes, int width, int height, int bits)
{
    std::sort(modes.begin(), modes.end(),
              [](const Mode& a, const Mode& b)
              {
                  if (a.width != b.width)
                  {
                      return a.width < b.width;
                  }
                  if (a.height != b.height)
                  {
                      return a.height < b.height;
                  }
                  return a.bits < b.bits;
              });
    for (const Mode& mode : modes)
    {
        LOG("Exploring mode %dx%dx%d\n", mode.width, mode.height, mode.bits);
        if (mode.width >= width && mode.height >= height && mode.bits == bits)
        {
            LOG("Accepting mode %dx%dx%d\n", mode.width, mode.height, mode.bits);
            return mode;
        }
    }
    THROW_ENGINE_ERROR("Could not find a compatible full screen display mode.");
}

void CDisplay::CheckTextureSupport(const std::vector<uint32_t>& textureFormats, int maxWidth, int maxHeight)
{
    LOG("Texture Formats:\n");
    bool alphaFormat = false;
    for (uint32_t format : textureFormats)
    {
        const int bits = SDL_ISPIXELFORMAT_FOURCC(format) ? 0 : SDL_BYTESPERPIXEL(format) * 8;
        const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format);
        if (SDL_ISPIXELFORMAT_FOURCC(format))
        {
            LOG("\t%s - %s- Skipped\n", SDL_GetPixelFormatName(format), "FOURCC ");
            continue;
        }
        const bool good = bits == 32;
        LOG("\t%d bit %s - %s- %s\n", bits, SDL_GetPixelFormatName(format), alpha ? "ALPHAPIXELS RGB " : "RGB ",
            good ? "Good Format" : "Skipped");
        alphaFormat = alphaFormat || (good && alpha);
    }
    if (!alphaFormat)
    {
        THROW_ENGINE_ERROR("Could not find acceptable texture format.");
    }
    int width = 0;
    int height = 0;
    TextureContainer::ComputeTextureSize(kRequiredTextureSize, kRequiredTextureSize, maxWidth > 0 ? maxWidth : 256,
                                         maxHeight > 0 ? maxHeight : 256, width, height);
    if (width < kRequiredTextureSize || height < kRequiredTextureSize)
    {
        THROW_ENGINE_ERROR("3D Mode requires a minimum texture size of 1024x1024");
    }
}

void CDisplay::FitFrame(int frameWidth, int frameHeight, int targetWidth, int targetHeight, int& x, int& y, int& w,
                        int& h)
{
    if (frameWidth <= 0 || frameHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
    {
        x = y = w = h = 0;
        return;
    }
    if (int64_t{targetWidth} * frameHeight <= int64_t{targetHeight} * frameWidth)
    {
        w = targetWidth;
        h = static_cast<int>(int64_t{frameHeight} * targetWidth / frameWidth);
    }
    else
    {
        h = targetHeight;
        w = static_cast<int>(int64_t{frameWidth} * targetHeight / frameHeight);
    }
    x = (targetWidth - w) / 2;
    y = (targetHeight - h) / 2;
}

std::vector<CDisplay::Device> CDisplay::EnumerateDevices()
{
    const int count = SDL_GetNumRenderDrivers();
    if (count < 0)
    {
        THROW_DEVICE_ERROR("The 3D device enumeration failed.", kNoDevice);
    }
    std::vector<Device> devices;
    for (int i = 0; i < count; ++i)
    {
        SDL_RendererInfo info{};
        Device device;
        if (SDL_GetRenderDriverInfo(i, &info) == 0)
        {
            device.name = info.name;
            device.rgbEmulation = device.name == "software";
            device.hardware = !device.rgbEmulation && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            device.transformAndLighting = device.name == "opengl";
            device.rendersToWindow = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 || device.rgbEmulation;
        }
        devices.push_back(device);
    }
    return devices;
}

std::vector<CDisplay::Mode> CDisplay::EnumerateModes()
{
    std::vector<Mode> modes;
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

void CDisplay::Open(INativeWindow& nativeWindow, int width, int height, bool wantFullScreen, bool want3D)
{
    Release();
    window = static_cast<SDL_Window*>(nativeWindow.GetNativeHandle());
    if (window == nullptr || width <= 0 || height <= 0)
    {
        THROW_ENGINE_ERROR("Invalid arguments passed to CDisplay::Initialize");
    }
    try
    {
        clientWidth = width;
        clientHeight = height;
        fullScreen = wantFullScreen;
        if (nativeWindow.GetDesktopBitsPerPixel() <= 8)
        {
            THROW_DEVICE_ERROR("Screen is in 256 color or less mode.", kNoPaletteAttached);
        }
        const std::vector<Device> devices = EnumerateDevices();
        const std::vector<Mode> modes = EnumerateModes();
        const size_t chosen = SelectDevice(devices, modes, !want3D);
        const Device& device = devices[chosen];
        if (fullScreen)
        {
            if (std::find(device.renderDepths.begin(), device.renderDepths.end(), 32) == device.renderDepths.end())
            {
                THROW_ENGINE_ERROR("Unexpected bit depth in full screen.");
            }
            ChooseFullScreenMode(modes, width, height, 32);
        }
        nativeWindow.SetFullScreen(fullScreen);
        runsIn3D = want3D && device.hardware;
        if (runsIn3D)
        {
            Open3D(static_cast<int>(chosen), width, height);
        }
        else if (SDL_GetWindowSurface(window) == nullptr)
        {
            THROW_DEVICE_ERROR(fullScreen ? "Could not create primary fullscreen surface"
                                          : "Could not create primary windowed surface",
                               kDisplayFailed);
        }
        if (!runsIn3D)
        {
            SDL_AddEventWatch(MapMouse, this);
            mouseWatch = true;
        }
    }
    catch (...)
    {
        Release();
        throw;
    }
}

void CDisplay::Open3D(int driverIndex, int width, int height)
{
    renderer = SDL_CreateRenderer(window, driverIndex, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr)
    {
        THROW_DEVICE_ERROR(std::string("Could not create the 3D device"), kNoDevice);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    LOG("Renderer: %s\n", info.name);
    LOG("Driver Video Memory: not reported by the renderer, taken as sufficient\n");
    CheckTextureSupport(std::vector<uint32_t>(info.texture_formats, info.texture_formats + info.num_texture_formats),
                        info.max_texture_width, info.max_texture_height);
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (frame == nullptr)
    {
        THROW_DEVICE_ERROR(fullScreen ? "Could not get the fullscreen backbuffer"
                                      : "Could not create windowed backbuffer surface",
                           kDisplayFailed);
    }
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    // The frame is scaled to fit the window, letterboxed; SDL maps mouse positions back.
    SDL_RenderSetLogicalSize(renderer, width, height);
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void CDisplay::Release()
{
    // Textures belong to the renderer: drop them before it goes.
    TextureContainer::InvalidateAll();
    DisplayResource::ReleaseAll();
    if (mouseWatch)
    {
        SDL_DelEventWatch(MapMouse, this);
        mouseWatch = false;
    }
    if (frame != nullptr)
    {
        SDL_DestroyTexture(frame);
        frame = nullptr;
    }
    if (renderer != nullptr)
    {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    runsIn3D = false;
    deviceReset = false;
}

std::unique_ptr<ICanvas> CDisplay::CreateScreenCanvas(int width, int height)
{
    if (runsIn3D)
    {
        return std::make_unique<cScreenCanvas3d>(renderer, width, height);
    }
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    const uint32_t format =
        surface != nullptr ? surface->format->format : static_cast<uint32_t>(SDL_PIXELFORMAT_RGB888);
    return std::make_unique<cScreenCanvas2d>(this, width, height, format);
}

int32_t CDisplay::Clear()
{
    if (!runsIn3D)
    {
        return kDisplayOk;
    }
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    return SDL_RenderClear(renderer) == 0 ? kDisplayOk : kDisplayFailed;
}

int32_t CDisplay::BeginScene()
{
    if (runsIn3D && renderer == nullptr)
    {
        return kDisplayFailed;
    }
    return kDisplayOk;
}

int32_t CDisplay::Present()
{
    if (runsIn3D)
    {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const int copied = SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_SetRenderTarget(renderer, frame);
        // A reset device lost every texture, the frame included.
        SDL_Event event;
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_RENDER_DEVICE_RESET, SDL_RENDER_DEVICE_RESET) > 0 ||
            deviceReset)
        {
            deviceReset = true;
            return kSurfaceLost;
        }
        return copied == 0 ? kDisplayOk : kDisplayFailed;
    }
    if (window == nullptr)
    {
        return kDisplayFailed;
    }
    if (SDL_UpdateWindowSurface(window) != 0)
    {
        return kSurfaceLost; // the window surface changed size: it is fetched again
    }
    return kDisplayOk;
}

int32_t CDisplay::RestoreSurfaces()
{
    if (runsIn3D)
    {
        TextureContainer::InvalidateAll();
        if (frame != nullptr)
        {
            SDL_DestroyTexture(frame);
        }
        frame =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, clientWidth, clientHeight);
        if (frame == nullptr)
        {
            return kDisplayFailed;
        }
        SDL_SetRenderTarget(renderer, frame);
        DisplayResource::RestoreAll();
        deviceReset = false;
        return kDisplayOk;
    }
    return window != nullptr && SDL_GetWindowSurface(window) != nullptr ? kDisplayOk : kDisplayFailed;
}

void CDisplay::CopyToBackBuffer(SDL_Surface* source)
{
    SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (target == nullptr || source == nullptr)
    {
        return;
    }
    if (target->w == source->w && target->h == source->h)
    {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        return;
    }
    SDL_Rect place;
    FitFrame(source->w, source->h, target->w, target->h, place.x, place.y, place.w, place.h);
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(source, nullptr, target, &place);
}

void CDisplay::MapWindowToClient(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y)
{
    int left, top, w, h;
    FitFrame(clientWidth, clientHeight, windowWidth, windowHeight, left, top, w, h);
    if (w <= 0 || h <= 0)
    {
        return;
    }
    x = static_cast<int>(int64_t{x - left} * clientWidth / w);
    y = static_cast<int>(int64_t{y - top} * clientHeight / h);
}

void CDisplay::MapClientToWindow(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y)
{
    int left, top, w, h;
    FitFrame(clientWidth, clientHeight, windowWidth, windowHeight, left, top, w, h);
    if (clientWidth <= 0 || clientHeight <= 0)
    {
        return;
    }
    // The first window pixel whose left edge lies in the frame pixel, so that mapping back
    // lands on the same frame pixel.
    x = left + static_cast<int>((int64_t{x} * w + clientWidth - 1) / clientWidth);
    y = top + static_cast<int>((int64_t{y} * h + clientHeight - 1) / clientHeight);
}

void CDisplay::ClientToWindow(int& x, int& y) const
{
    if (window == nullptr)
    {
        return;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    if (windowWidth == clientWidth && windowHeight == clientHeight)
    {
        return;
    }
    MapClientToWindow(clientWidth, clientHeight, windowWidth, windowHeight, x, y);
}

int CDisplay::MapMouse(void* data, SDL_Event* event)
{
    auto* display = static_cast<CDisplay*>(data);
    if (display->window == nullptr)
    {
        return 1;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(display->window, &windowWidth, &windowHeight);
    if (windowWidth == display->clientWidth && windowHeight == display->clientHeight)
    {
        return 1;
    }
    const int clientWidth = display->clientWidth;
    const int clientHeight = display->clientHeight;
    if (event->type == SDL_MOUSEMOTION)
    {
        MapWindowToClient(clientWidth, clientHeight, windowWidth, windowHeight, event->motion.x, event->motion.y);
    }
    else if (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP)
    {
        MapWindowToClient(clientWidth, clientHeight, windowWidth, windowHeight, event->button.x, event->button.y);
    }
    return 1;
}

std::unique_ptr<IDisplaySurface> CDisplay::CreateTextSurface(const std::string& text, uint32_t background,
                                                             uint32_t foreground)
{
    return std::make_unique<TextSurface>(RatesFont::Render(text, background, foreground));
}

void CDisplay::WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int x, int y, uint32_t background,
                                uint32_t foreground)
{
    auto& textSurface = static_cast<TextSurface&>(surface);
    RatesFont::Write(*textSurface.image, text, x, y, background, foreground);
}

int32_t CDisplay::BltFast(int x, int y, IDisplaySurface& surface)
{
    auto& textSurface = static_cast<TextSurface&>(surface);
    Image& image = *textSurface.image;
    if (runsIn3D)
    {
        if (textSurface.texture == nullptr || textSurface.owner != renderer)
        {
            if (textSurface.texture != nullptr)
            {
                SDL_DestroyTexture(textSurface.texture);
            }
            textSurface.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                    image.GetWidth(), image.GetHeight());
            textSurface.owner = renderer;
            image.SetDirty(true);
        }
        if (textSurface.texture == nullptr)
        {
            return kDisplayFailed;
        }
        if (image.IsDirty())
        {
            SDL_UpdateTexture(textSurface.texture, nullptr, image.GetPixels(), image.GetWidth() * 4);
            image.SetDirty(false);
        }
        const SDL_Rect place{x, y, image.GetWidth(), image.GetHeight()};
        return SDL_RenderCopy(renderer, textSurface.texture, nullptr, &place) == 0 ? kDisplayOk : kDisplayFailed;
    }
    SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(image.GetPixels(), image.GetWidth(), image.GetHeight(), 32,
                                                             image.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr || source == nullptr)
    {
        SDL_FreeSurface(source);
        return kDisplayFailed;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    int fx, fy, fw, fh;
    FitFrame(clientWidth, clientHeight, target->w, target->h, fx, fy, fw, fh);
    SDL_Rect place{fx + x * fw / std::max(clientWidth, 1), fy + y * fh / std::max(clientHeight, 1),
                   image.GetWidth() * fw / std::max(clientWidth, 1),
                   image.GetHeight() * fh / std::max(clientHeight, 1)};
    const int result = SDL_BlitScaled(source, nullptr, target, &place);
    SDL_FreeSurface(source);
    return result == 0 ? kDisplayOk : kDisplayFailed;
}

void CDisplay::LogTextureStatistics(bool detailed)
{
    TextureContainer::LogStatistics(detailed);
}

void CDisplay::InvalidateTextures()
{
    TextureContainer::InvalidateAll();
}

} // namespace Graphics

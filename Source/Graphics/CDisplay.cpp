/*
 * Opens and drives the game's display on a render device made by a factory. Open picks a device,
 * checks the modes, then opens either a 3D renderer with its frame or a plain window surface;
 * Release undoes all of it. Once open, frames run Clear, BeginScene, drawing on a canvas from
 * CreateScreenCanvas, then Present. When Present reports a lost surface, RestoreSurfaces rebuilds
 * the frame and the display resources. Small texts are kept as images and become a texture on the
 * current renderer the first time they are drawn in 3D.
 */
#include "Graphics/CDisplay.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/DisplayResult.h"
#include "Graphics/DisplayResource.h"
#include "Graphics/Image.h"
#include "Graphics/RatesFont.h"
#include "Graphics/TextureContainer.h"
#include "Graphics/cScreenCanvas2d.h"
#include "Graphics/cScreenCanvas3d.h"
#include "Platform/Display/SdlRenderDevice.h"
#include "Platform/INativeWindow.h"

#include <algorithm>

namespace Graphics
{
namespace
{
// Both sides of the computed texture size must reach this, or 3D opening fails.
constexpr int kRequiredTextureSize = 1024;

// The rates line and other small texts: an image, and its texture once the 3D display drew it.
class TextSurface : public IDisplaySurface
{
public:
    explicit TextSurface(std::unique_ptr<Image> image) : image(std::move(image)) {}

    std::unique_ptr<Image> image;
    // owner records the renderer that made texture, so BltFast makes a fresh texture after the
    // renderer changes.
    std::unique_ptr<Kestrum::IDeviceTexture> texture;
    Kestrum::IRenderer* owner = nullptr;
};

bool IsBrokenDevice(const CDisplay::Device& device)
{
    // Only a hardware device whose name matches this one string is refused.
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
        // Only 16, 24 and 32 bit modes count, and the device must render at that depth. Example:
        // modes of 8 and 16 bits with render depths {16, 32} pass through the 16 bit mode.
        if ((mode.bits == 32 || mode.bits == 24 || mode.bits == 16) &&
            std::find(device.renderDepths.begin(), device.renderDepths.end(), mode.bits) != device.renderDepths.end())
        {
            return true;
        }
    }
    return false;
}
} // namespace

// The SDL device factory is the default; the other constructor takes any factory.
CDisplay::CDisplay() : CDisplay(Kestrum::SdlRenderDevice::Create) {}

CDisplay::CDisplay(DeviceFactory deviceFactory) : deviceFactory(std::move(deviceFactory)) {}

CDisplay::~CDisplay()
{
    // Release also clears the shared texture and resource lists, so destroying any display clears
    // them.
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
    // Returns the lowest candidate index that passes the test, or -1.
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
    // Preference order: hardware with transform and lighting, then any hardware, then software
    // without RGB emulation, then RGB emulation. Example: candidates [software, hardware without
    // T&L] give 1 normally and 0 with force2D.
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
        // Reached when there is no candidate, or with force2D when every candidate is hardware
        // without RGB emulation.
        THROW_DEVICE_ERROR("The 3D device could not be found.", kNoDevice);
    }
    return static_cast<size_t>(chosen);
}

CDisplay::Mode CDisplay::ChooseFullScreenMode(std::vector<Mode> modes, int width, int height, int bits)
{
    // Sorted by width, then height, then bits, so the first match is the smallest fitting mode.
    // Example: asking 800x600x32 among 1024x768x32 and 800x600x32 picks 800x600x32.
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

void CDisplay::CheckTextureSupport(const std::vector<Kestrum::TextureFormat>& textureFormats, int maxWidth,
                                   int maxHeight)
{
    LOG("Texture Formats:\n");
    bool alphaFormat = false;
    for (const Kestrum::TextureFormat& format : textureFormats)
    {
        // FOURCC formats never count toward the required format.
        if (format.fourCC)
        {
            LOG("\t%s - %s- Skipped\n", format.name.c_str(), "FOURCC ");
            continue;
        }
        const bool good = format.bits == 32;
        LOG("\t%d bit %s - %s- %s\n", format.bits, format.name.c_str(), format.alpha ? "ALPHAPIXELS RGB " : "RGB ",
            good ? "Good Format" : "Skipped");
        // At least one 32 bit format with alpha is required.
        alphaFormat = alphaFormat || (good && format.alpha);
    }
    if (!alphaFormat)
    {
        THROW_ENGINE_ERROR("Could not find acceptable texture format.");
    }
    int width = 0;
    int height = 0;
    // A reported maximum of zero or less is replaced by 256 before the size is computed.
    TextureContainer::ComputeTextureSize(kRequiredTextureSize, kRequiredTextureSize, maxWidth > 0 ? maxWidth : 256,
                                         maxHeight > 0 ? maxHeight : 256, width, height);
    if (width < kRequiredTextureSize || height < kRequiredTextureSize)
    {
        THROW_ENGINE_ERROR("3D Mode requires a minimum texture size of 1024x1024");
    }
}

void CDisplay::Open(INativeWindow& nativeWindow, int width, int height, bool wantFullScreen, bool want3D)
{
    // Reopening starts from nothing. A zero or negative size leaves the device null, which throws
    // below.
    Release();
    if (width > 0 && height > 0)
    {
        device = deviceFactory(nativeWindow);
    }
    if (device == nullptr)
    {
        THROW_ENGINE_ERROR("Invalid arguments passed to CDisplay::Initialize");
    }
    // Any failure from here on releases the device again before the error goes on.
    try
    {
        clientWidth = width;
        clientHeight = height;
        fullScreen = wantFullScreen;
        // A desktop of 8 bits per pixel or fewer is refused.
        if (nativeWindow.GetDesktopBitsPerPixel() <= 8)
        {
            THROW_DEVICE_ERROR("Screen is in 256 color or less mode.", kNoPaletteAttached);
        }
        std::vector<Device> devices;
        if (!device->EnumerateDevices(devices))
        {
            THROW_DEVICE_ERROR("The 3D device enumeration failed.", kNoDevice);
        }
        const std::vector<Mode> modes = device->EnumerateModes();
        const size_t chosen = SelectDevice(devices, modes, !want3D);
        const Device& chosenDevice = devices[chosen];
        if (fullScreen)
        {
            if (std::find(chosenDevice.renderDepths.begin(), chosenDevice.renderDepths.end(), 32) ==
                chosenDevice.renderDepths.end())
            {
                THROW_ENGINE_ERROR("Unexpected bit depth in full screen.");
            }
            // The result is not kept: this only throws when no 32 bit mode fits the size.
            ChooseFullScreenMode(modes, width, height, 32);
        }
        nativeWindow.SetFullScreen(fullScreen);
        // 3D needs both the request and a hardware device; a software device opens the window
        // surface even when 3D was asked for.
        runsIn3D = want3D && chosenDevice.hardware;
        if (runsIn3D)
        {
            Open3D(static_cast<int>(chosen), width, height);
        }
        else if (!device->OpenWindowSurface(width, height, surfaceFormat))
        {
            THROW_DEVICE_ERROR(fullScreen ? "Could not create primary fullscreen surface"
                                          : "Could not create primary windowed surface",
                               kDisplayFailed);
        }
    }
    catch (...)
    {
        Release();
        throw;
    }
}

void CDisplay::Open3D(int deviceIndex, int width, int height)
{
    renderer = device->OpenRenderer(deviceIndex, true);
    if (renderer == nullptr)
    {
        THROW_DEVICE_ERROR(std::string("Could not create the 3D device"), kNoDevice);
    }
    // A sync setting made before opening is applied to the new device here.
    if (presentSync)
    {
        device->SetPresentSync(true);
    }
    Kestrum::RendererCaps caps;
    renderer->GetCaps(caps);
    LOG("Renderer: %s\n", caps.name.c_str());
    LOG("Driver Video Memory: not reported by the renderer, taken as sufficient\n");
    // Throws when textures fall short; Open's catch then releases the renderer and the device.
    CheckTextureSupport(caps.textureFormats, caps.maxTextureWidth, caps.maxTextureHeight);
    if (!device->CreateFrame(width, height))
    {
        THROW_DEVICE_ERROR(fullScreen ? "Could not get the fullscreen backbuffer"
                                      : "Could not create windowed backbuffer surface",
                           kDisplayFailed);
    }
}

bool CDisplay::SetPresentSync(bool on)
{
    presentSync = on;
    // The setting is kept even when it can't be applied, so the next Open3D uses it. Returns true
    // only when a 3D device accepted it.
    return runsIn3D && device != nullptr && device->SetPresentSync(on);
}

void CDisplay::Release()
{
    // Textures belong to the renderer: drop them before it goes.
    TextureContainer::InvalidateAll();
    DisplayResource::ReleaseAll();
    renderer = nullptr;
    if (device != nullptr)
    {
        device->Release();
        device.reset();
    }
    runsIn3D = false;
    // Cleared so a newly opened device does not start out as lost.
    deviceReset = false;
}

std::unique_ptr<ICanvas> CDisplay::CreateScreenCanvas(int width, int height)
{
    // In 3D the canvas draws through the renderer; otherwise a 2D canvas draws on this display in
    // the window surface's format.
    if (runsIn3D && renderer != nullptr)
    {
        return std::make_unique<cScreenCanvas3d>(*renderer, width, height);
    }
    return std::make_unique<cScreenCanvas2d>(this, width, height, surfaceFormat);
}

int32_t CDisplay::Clear()
{
    // Without 3D there is no frame to clear, so it succeeds.
    if (!runsIn3D)
    {
        return kDisplayOk;
    }
    return device->ClearFrame() ? kDisplayOk : kDisplayFailed;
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
    if (device == nullptr)
    {
        return kDisplayFailed;
    }
    // Set first, so the window path always counts as shown; in 3D an Unchanged result marks the
    // frame as not shown.
    lastFrameShown = true;
    if (runsIn3D)
    {
        // A reset device lost every texture, the frame included, until the surfaces are restored.
        const Kestrum::PresentResult result = device->PresentFrame();
        // Once lost, every later Present returns kSurfaceLost, even when presenting succeeds,
        // until RestoreSurfaces clears deviceReset.
        if (result == Kestrum::PresentResult::Lost || deviceReset)
        {
            deviceReset = true;
            return kSurfaceLost;
        }
        lastFrameShown = result != Kestrum::PresentResult::Unchanged;
        return ToDisplayResult(result);
    }
    // A lost window surface changed size: it is fetched again.
    return ToDisplayResult(device->UpdateWindowSurface());
}

void CDisplay::ForgetFrame()
{
    if (device != nullptr)
    {
        device->ForgetFrame();
    }
}

int32_t CDisplay::RestoreSurfaces()
{
    if (device == nullptr)
    {
        return kDisplayFailed;
    }
    if (runsIn3D)
    {
        // Textures are dropped before the frame is made again, and resources are restored only
        // after it exists; a failure leaves deviceReset set.
        TextureContainer::InvalidateAll();
        if (!device->CreateFrame(clientWidth, clientHeight))
        {
            return kDisplayFailed;
        }
        DisplayResource::RestoreAll();
        deviceReset = false;
        return kDisplayOk;
    }
    // In the window path this only checks that a window surface is still there.
    return device->HasWindowSurface() ? kDisplayOk : kDisplayFailed;
}

void CDisplay::CopyToBackBuffer(const Kestrum::FrameView& frame)
{
    if (device != nullptr)
    {
        device->CopyToWindowSurface(frame);
    }
}

std::unique_ptr<IDisplaySurface> CDisplay::CreateTextSurface(const std::string& text, uint32_t background,
                                                             uint32_t foreground)
{
    return std::make_unique<TextSurface>(RatesFont::Render(text, background, foreground));
}

void CDisplay::WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int x, int y, uint32_t background,
                                uint32_t foreground)
{
    // The surface must come from CreateTextSurface; the cast relies on it being a TextSurface.
    auto& textSurface = static_cast<TextSurface&>(surface);
    RatesFont::Write(*textSurface.image, text, x, y, background, foreground);
}

int32_t CDisplay::BltFast(int x, int y, IDisplaySurface& surface)
{
    auto& textSurface = static_cast<TextSurface&>(surface);
    Image& image = *textSurface.image;
    if (runsIn3D)
    {
        // A new texture is made when there is none or the renderer changed, as after Release and
        // Open. Marking the image dirty forces the upload below.
        if (textSurface.texture == nullptr || textSurface.owner != renderer)
        {
            textSurface.texture = renderer->CreateTexture(image.GetWidth(), image.GetHeight());
            textSurface.owner = renderer;
            image.SetDirty(true);
        }
        if (textSurface.texture == nullptr)
        {
            return kDisplayFailed;
        }
        if (image.IsDirty())
        {
            // The row pitch is width * 4, four bytes per pixel; e.g. 100 pixels wide gives 400.
            textSurface.texture->Update(image.GetPixels(), image.GetWidth() * 4);
            image.SetDirty(false);
        }
        const Kestrum::RenderRect place{x, y, image.GetWidth(), image.GetHeight()};
        // CopyTexture counts as successful only when it returns 0.
        return renderer->CopyTexture(*textSurface.texture, place) == 0 ? kDisplayOk : kDisplayFailed;
    }
    if (device == nullptr)
    {
        return kDisplayFailed;
    }
    // Without 3D the image's pixels are copied straight into the window surface at x, y.
    return device->BlitToWindowSurface(image.GetPixels(), image.GetWidth(), image.GetHeight(), x, y) ? kDisplayOk
                                                                                                     : kDisplayFailed;
}

void CDisplay::LogTextureStatistics(bool detailed)
{
    TextureContainer::LogStatistics(detailed);
}

void CDisplay::InvalidateTextures()
{
    // Only textures are dropped; Release also releases display resources and the device.
    TextureContainer::InvalidateAll();
}

} // namespace Graphics

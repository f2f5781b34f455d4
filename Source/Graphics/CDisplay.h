#pragma once
// The display of the window: picks the rendering device, chooses the full-screen mode, checks
// that the device can run the game in 3D, and presents frames, all over the platform's render
// device. In 3D the frame is drawn by the device's renderer and shown scaled to fit the window;
// in 2D the software canvas's frame is copied into the window surface the same way.
#include "Framework/IDisplayBackend.h"
#include "Platform/Display/IRenderDevice.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Graphics
{

class CDisplay : public IDisplayBackend
{
public:
    using Device = Kestrum::DisplayDevice;
    using Mode = Kestrum::DisplayMode;
    // Makes the render device of a window; null when the window has none.
    using DeviceFactory = std::function<std::unique_ptr<Kestrum::IRenderDevice>(INativeWindow&)>;

    // Over the platform's own render device.
    CDisplay();
    explicit CDisplay(DeviceFactory deviceFactory);
    ~CDisplay() override;

    // Throws device_error or engine_error with the texts of the fall-back rules; releases
    // everything it made before rethrowing.
    void Open(INativeWindow& window, int width, int height, bool fullScreen, bool want3D) override;
    bool RunsIn3D() const override { return runsIn3D; }
    bool IsFullScreen() const override { return fullScreen; }
    std::unique_ptr<ICanvas> CreateScreenCanvas(int width, int height) override;

    int32_t TestCooperativeLevel() override { return kDisplayOk; }
    int32_t Clear() override;
    int32_t BeginScene() override;
    int32_t Present() override;
    int32_t RestoreSurfaces() override;
    void UpdateRect() override {}
    bool LastFrameShown() const override { return lastFrameShown; }
    void ForgetFrame() override;

    std::unique_ptr<IDisplaySurface> CreateTextSurface(const std::string& text, uint32_t background,
                                                       uint32_t foreground) override;
    void WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int x, int y, uint32_t background,
                          uint32_t foreground) override;
    int32_t BltFast(int x, int y, IDisplaySurface& surface) override;

    bool SetPresentSync(bool on) override;
    void LogTextureStatistics(bool detailed) override;
    void InvalidateTextures() override;

    // Releases the renderer, the frame and every texture; the display can be opened again.
    void Release();

    // The 2D canvas's frame, scaled to fit the window surface.
    void CopyToBackBuffer(const Kestrum::FrameView& frame);
    // The 3D renderer, null in 2D.
    Kestrum::IRenderer* GetRenderer() const { return renderer; }

    // Device order: unless 2D is forced, the hardware transform-and-lighting device, then any
    // other hardware device; then a software device other than the RGB emulation device; then
    // the RGB emulation device. Devices that cannot render one of the modes, or not into a
    // window, or that are known to be broken, are never chosen. Throws when none is left.
    static size_t SelectDevice(const std::vector<Device>& devices, const std::vector<Mode>& modes, bool force2D);
    // The first mode, by width, height and bits ascending, at least width x height with exactly
    // the bits; each one looked at is logged. Throws when none fits.
    static Mode ChooseFullScreenMode(std::vector<Mode> modes, int width, int height, int bits);
    // The 3D requirements: an alpha texture format of 32 bits and textures of 1024 x 1024.
    static void CheckTextureSupport(const std::vector<Kestrum::TextureFormat>& textureFormats, int maxWidth,
                                    int maxHeight);

private:
    void Open3D(int deviceIndex, int width, int height);

    DeviceFactory deviceFactory;
    std::unique_ptr<Kestrum::IRenderDevice> device;
    Kestrum::IRenderer* renderer = nullptr; // owned by the device
    Kestrum::PixelFormat surfaceFormat;
    int clientWidth = 0;
    int clientHeight = 0;
    bool fullScreen = false;
    bool runsIn3D = false;
    bool deviceReset = false;
    bool presentSync = false; // kept for the renderers of later modes
    bool lastFrameShown = true;
};

} // namespace Graphics

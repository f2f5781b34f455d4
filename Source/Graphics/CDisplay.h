#pragma once
// The display of the window over SDL: picks the rendering device, chooses the full-screen mode,
// checks that the device can run the game in 3D, and presents frames. In 3D the frame is drawn
// through SDL_Renderer into a texture of the client size, then scaled to fit the window,
// letterboxed; in 2D the software canvas's frame is copied into the window surface the same way,
// and mouse positions are mapped back to client pixels.
#include "Framework/IDisplayBackend.h"

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Graphics
{

class CDisplay : public IDisplayBackend
{
public:
    // What device selection knows of a rendering device.
    struct Device
    {
        std::string name;
        bool hardware = false;             // rasterises in hardware
        bool transformAndLighting = false; // the best kind of hardware device
        bool rgbEmulation = false;         // the plain software device
        bool primaryDriver = true;         // on the primary display driver
        bool rendersToWindow = true;
        std::vector<int> renderDepths{16, 24, 32};
    };
    struct Mode
    {
        int width = 0;
        int height = 0;
        int bits = 0;
    };

    CDisplay() = default;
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

    std::unique_ptr<IDisplaySurface> CreateTextSurface(const std::string& text, uint32_t background,
                                                       uint32_t foreground) override;
    void WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int x, int y, uint32_t background,
                          uint32_t foreground) override;
    int32_t BltFast(int x, int y, IDisplaySurface& surface) override;

    void LogTextureStatistics(bool detailed) override;
    void InvalidateTextures() override;

    // Releases the renderer, the frame and every texture; the display can be opened again.
    void Release();

    // The 2D canvas's frame, scaled to fit the window surface.
    void CopyToBackBuffer(SDL_Surface* frame);
    SDL_Renderer* GetRenderer() const { return renderer; }

    // Device order: unless 2D is forced, the hardware transform-and-lighting device, then any
    // other hardware device; then a software device other than the RGB emulation device; then
    // the RGB emulation device. Devices that cannot render one of the modes, or not into a
    // window, or that are known to be broken, are never chosen. Throws when none is left.
    static size_t SelectDevice(const std::vector<Device>& devices, const std::vector<Mode>& modes, bool force2D);
    // The first mode, by width, height and bits ascending, at least width x height with exactly
    // the bits; each one looked at is logged. Throws when none fits.
    static Mode ChooseFullScreenMode(std::vector<Mode> modes, int width, int height, int bits);
    // The 3D requirements: an alpha texture format of 32 bits and textures of 1024 x 1024.
    static void CheckTextureSupport(const std::vector<uint32_t>& textureFormats, int maxWidth, int maxHeight);
    // Where a frame of frameWidth x frameHeight goes in a target of targetWidth x targetHeight:
    // as large as fits, centred.
    static void FitFrame(int frameWidth, int frameHeight, int targetWidth, int targetHeight, int& x, int& y, int& w,
                         int& h);
    // A point between frame and window coordinates when the frame is fitted into the window;
    // each undoes the other up to the rounding of one scaled pixel.
    static void MapWindowToClient(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y);
    static void MapClientToWindow(int clientWidth, int clientHeight, int windowWidth, int windowHeight, int& x, int& y);
    void ClientToWindow(int& x, int& y) const override;

private:
    static std::vector<Device> EnumerateDevices();
    static std::vector<Mode> EnumerateModes();
    void Open3D(int driverIndex, int width, int height);
    static int MapMouse(void* display, SDL_Event* event);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;
    int clientWidth = 0;
    int clientHeight = 0;
    bool fullScreen = false;
    bool runsIn3D = false;
    bool mouseWatch = false;
    bool deviceReset = false;
};

} // namespace Graphics

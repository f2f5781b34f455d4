#pragma once
// The display under an SDL window: SDL's render drivers and display modes, in 3D a renderer that
// draws into a frame texture shown scaled to fit the window (or, in software at the frame's own
// size, straight into the window), and in 2D the window surface.
#include "Platform/Display/IRenderDevice.h"
#include "Platform/Display/SdlRenderer.h"

#include <memory>

class INativeWindow;
struct SDL_Texture;
struct SDL_Window;

namespace Kestrum
{

class SdlRenderDevice : public IRenderDevice
{
public:
    explicit SdlRenderDevice(SDL_Window* window);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    // The device of an SDL native window, drawing only what changed (PartialRedrawDevice); null
    // when the window has no SDL window.
    static std::unique_ptr<IRenderDevice> Create(INativeWindow& window);

    bool EnumerateDevices(std::vector<DisplayDevice>& devices) override;
    std::vector<DisplayMode> EnumerateModes() override;

    IRenderer* OpenRenderer(int device, bool accelerated) override;
    bool CreateFrame(int width, int height) override;
    bool ClearFrame() override;
    bool ResumeFrame() override;
    PresentResult PresentFrame() override;
    void ForgetFrame() override { keptValid = false; }

    bool OpenWindowSurface(int width, int height, PixelFormat& format) override;
    bool HasWindowSurface() override;
    void CopyToWindowSurface(const FrameView& frame) override;
    bool BlitToWindowSurface(const uint32_t* pixels, int width, int height, int x, int y) override;
    PresentResult UpdateWindowSurface() override;

    bool SetPresentSync(bool on) override;
    void Release() override;
    std::string GetError() const override;

private:
    // Draws into the frame texture, or straight into the window when that is the same.
    void TargetFrame();

    SDL_Window* window; // not owned
    std::unique_ptr<SdlRenderer> renderer;
    SDL_Texture* frame = nullptr;
    int clientWidth = 0;
    int clientHeight = 0;
    bool software = false;        // the renderer is SDL's software one
    bool presentSync = false;     // asked for vertical sync
    bool drawingToWindow = false; // this frame skips the frame texture
    // Where the last presented picture stays: valid until the frame is made again or lost, in the
    // window only while the window keeps its size.
    bool keptValid = false;
    bool keptInWindow = false;
    int keptOutputWidth = 0;
    int keptOutputHeight = 0;
    int outputWidth = 0; // of the window, as the frame is drawn
    int outputHeight = 0;
};

} // namespace Kestrum

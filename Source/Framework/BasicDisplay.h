#pragma once
// A display over the platform's renderer that clears and presents frames and shows the rates line
// in a tiny built-in digit font. It has no screen canvas: it serves until a full display is
// plugged in, and keeps the window's set-up, fall-back and frame-loop paths real meanwhile.
#include "Framework/IDisplayBackend.h"
#include "Platform/Display/IRenderDevice.h"

#include <memory>

class BasicDisplay : public IDisplayBackend
{
public:
    BasicDisplay() = default;
    ~BasicDisplay() override;

    void Open(INativeWindow& window, int width, int height, bool fullScreen, bool want3D) override;
    bool RunsIn3D() const override { return runsIn3D; }
    bool IsFullScreen() const override { return fullScreen; }
    std::unique_ptr<Graphics::ICanvas> CreateScreenCanvas(int width, int height) override;

    int32_t TestCooperativeLevel() override { return kDisplayOk; }
    int32_t Clear() override;
    int32_t BeginScene() override { return renderer != nullptr ? kDisplayOk : kDisplayFailed; }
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

private:
    void Release();

    std::unique_ptr<Kestrum::IRenderDevice> device;
    Kestrum::IRenderer* renderer = nullptr; // owned by the device
    int clientWidth = 0;
    int clientHeight = 0;
    bool runsIn3D = false;
    bool fullScreen = false;
    bool lastFrameShown = true;
};

#pragma once
// A render device that draws only what changed. Its renderer records each frame; at present time
// the frame is compared with the last one shown: the same picture draws and presents nothing
// (PresentResult::Unchanged), another one is drawn again only where it differs, into a frame that
// kept the last picture, and presented. The whole frame is drawn when there is no last picture
// to build on: the first frame, a frame made anew, a reset device, a window of another size, and
// after ForgetFrame (the window was exposed), or when most of it changed.
#include "Platform/Display/IRenderDevice.h"
#include "Platform/Display/RecordingRenderer.h"

#include <memory>

namespace Kestrum
{

class PartialRedrawDevice : public IRenderDevice
{
public:
    // Parts larger than this share of the frame are drawn by drawing everything.
    static constexpr double kWholeShare = 0.75;
    static constexpr size_t kMaxParts = 8;

    explicit PartialRedrawDevice(std::unique_ptr<IRenderDevice> inner);
    ~PartialRedrawDevice() override;
    PartialRedrawDevice(const PartialRedrawDevice&) = delete;
    PartialRedrawDevice& operator=(const PartialRedrawDevice&) = delete;

    bool EnumerateDevices(std::vector<DisplayDevice>& devices) override;
    std::vector<DisplayMode> EnumerateModes() override;

    IRenderer* OpenRenderer(int device, bool accelerated) override;
    bool CreateFrame(int width, int height) override;
    bool ClearFrame() override;
    bool ResumeFrame() override;
    PresentResult PresentFrame() override;
    void ForgetFrame() override;

    bool OpenWindowSurface(int width, int height, PixelFormat& format) override;
    bool HasWindowSurface() override;
    void CopyToWindowSurface(const FrameView& frame) override;
    bool BlitToWindowSurface(const uint32_t* pixels, int width, int height, int x, int y) override;
    PresentResult UpdateWindowSurface() override;

    bool SetPresentSync(bool on) override;
    void Release() override;
    std::string GetError() const override;

    // What the last present did, for tests and measurements.
    enum class Drawn
    {
        Nothing,
        Parts,
        Whole,
    };
    Drawn GetLastDrawn() const { return lastDrawn; }
    // The parts drawn by the last present that drew parts.
    const std::vector<RenderRect>& GetLastParts() const { return lastParts; }

private:
    std::unique_ptr<IRenderDevice> inner;
    std::unique_ptr<RecordingRenderer> renderer;
    std::vector<DrawCommand> shown; // the picture last presented
    bool shownValid = false;
    int frameWidth = 0;
    int frameHeight = 0;
    Drawn lastDrawn = Drawn::Nothing;
    std::vector<RenderRect> lastParts;
};

} // namespace Kestrum

#pragma once
// What the window needs of a display: the operations of the frame loop, the display-mode set-up
// with its failures, and the screen canvas. The graphics library provides the full display; the
// framework has a basic one that only clears and presents; tests use a fake that fails on demand.
//
// Failures while opening are exceptions (device_error with one of the codes below, or
// engine_error); they make the window fall back from 3D to 2D and from full screen to windowed.
// Per-frame operations return one of the codes instead (kDisplayOk on success).
#include <cstdint>
#include <memory>
#include <string>

class INativeWindow;

namespace Graphics
{
class ICanvas;
}

// Result codes of the display operations, named after the failures the frame loop tells apart.
constexpr int32_t kDisplayOk = 0;
constexpr int32_t kSurfaceLost = -1;             // surfaces must be restored
constexpr int32_t kWrongMode = -2;               // the desktop mode changed under us
constexpr int32_t kExclusiveModeAlreadySet = -3; // another program holds the screen
constexpr int32_t kNoExclusiveMode = -4;         // full-screen ownership was lost
constexpr int32_t kNoPaletteAttached = -5;       // the desktop has 256 colours or fewer
constexpr int32_t kNoDevice = -6;                // no device can draw at all
constexpr int32_t kDisplayFailed = -7;           // any other device failure

// A small off-screen surface of the display (the window's rates text).
class IDisplaySurface
{
public:
    virtual ~IDisplaySurface() = default;
};

class IDisplayBackend
{
public:
    virtual ~IDisplayBackend() = default;

    // Opens the display over the native window at the client size, full screen or windowed,
    // in 3D when want3D and the device can, otherwise in 2D. Throws on failure.
    virtual void Open(INativeWindow& window, int width, int height, bool fullScreen, bool want3D) = 0;
    virtual bool RunsIn3D() const = 0;
    virtual bool IsFullScreen() const = 0;

    // The screen canvas for the display as opened (3D or 2D), sized width x height; null when the
    // display draws nothing but the cleared frame.
    virtual std::unique_ptr<Graphics::ICanvas> CreateScreenCanvas(int width, int height) = 0;
    // Called once the canvas is in place.
    virtual void FinishSetup() {}

    // kDisplayOk when drawing is allowed now; kExclusiveModeAlreadySet or kNoExclusiveMode when
    // the frame must be skipped; anything else is a failure.
    virtual int32_t TestCooperativeLevel() = 0;
    virtual int32_t Clear() = 0;
    virtual int32_t BeginScene() = 0;
    virtual int32_t Present() = 0;
    virtual int32_t RestoreSurfaces() = 0;
    // The window moved: recompute where the frame is presented.
    virtual void UpdateRect() = 0;
    // False when the last Present found the picture unchanged and showed nothing.
    virtual bool LastFrameShown() const { return true; }
    // The next frame is drawn and shown whole even when unchanged: the window was exposed or
    // resized and shows nothing of the last picture.
    virtual void ForgetFrame() {}

    // Colours are 0xAARRGGBB.
    virtual std::unique_ptr<IDisplaySurface> CreateTextSurface(const std::string& text, uint32_t background,
                                                               uint32_t foreground) = 0;
    virtual void WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int x, int y, uint32_t background,
                                  uint32_t foreground) = 0;
    // Copies the surface to the frame at x, y.
    virtual int32_t BltFast(int x, int y, IDisplaySurface& surface) = 0;

    // Presents wait for the display's refresh when on; true when they do.
    virtual bool SetPresentSync(bool on) { return false; }

    // Texture statistics and invalidation, for the debug keys.
    virtual void LogTextureStatistics(bool detailed) {}
    virtual void InvalidateTextures() {}
};

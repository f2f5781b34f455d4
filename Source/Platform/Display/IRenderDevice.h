#pragma once
// The platform's display under one window, as the engine's displays drive it: what devices and
// modes there are; in 3D a renderer drawing into a frame that is shown scaled to fit the window;
// in 2D the window's own surface. The SDL one is SdlRenderDevice; tests use a fake that fails on
// demand. Policy (which device, which texts on failure) stays with the caller.
#include "Platform/Display/DisplayDescriptions.h"
#include "Platform/Display/IRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrum
{

enum class PresentResult
{
    Ok,
    Lost,      // the device was reset: the frame and every texture are gone
    Failed,    // anything else
    Unchanged, // the picture was the one already shown: nothing was drawn or presented
};

class IRenderDevice
{
public:
    static constexpr int kFirstDevice = -1;

    virtual ~IRenderDevice() = default;

    // The platform's rendering devices in its own order; false when they cannot be listed.
    virtual bool EnumerateDevices(std::vector<DisplayDevice>& devices) = 0;
    // The modes of the first display.
    virtual std::vector<DisplayMode> EnumerateModes() = 0;

    // 3D. A renderer on the device numbered as EnumerateDevices lists them, or with kFirstDevice on
    // the platform's first accelerated (else software) one; null when it cannot be made. The
    // device keeps it until Release.
    virtual IRenderer* OpenRenderer(int device, bool accelerated) = 0;
    // (Re)makes the width x height frame the renderer draws into; false when it cannot be made.
    virtual bool CreateFrame(int width, int height) = 0;
    // Clears the frame to black and draws into it; false on failure.
    virtual bool ClearFrame() = 0;
    // Draws into the frame without clearing it. True when the frame still holds the picture last
    // presented, so that drawing what changed completes the next one; false when it must be drawn
    // whole (made anew, reset, shown at another size, or never presented).
    virtual bool ResumeFrame() = 0;
    // Shows the frame scaled to fit the window, letterboxed, and draws into the frame again.
    virtual PresentResult PresentFrame() = 0;
    // The next frame is drawn and shown whole, even when unchanged (the window was exposed).
    virtual void ForgetFrame() {}

    // 2D. The window's surface for a client area of width x height; false when there is none.
    virtual bool OpenWindowSurface(int width, int height, PixelFormat& format) = 0;
    virtual bool HasWindowSurface() = 0;
    // Copies a client-sized frame to the window surface, scaled to fit, letterboxed.
    virtual void CopyToWindowSurface(const FrameView& frame) = 0;
    // Copies 0xAARRGGBB pixels to client point x, y of the window surface, scaled as the frame is.
    virtual bool BlitToWindowSurface(const uint32_t* pixels, int width, int height, int x, int y) = 0;
    // Lost when the surface changed under us (it is fetched again).
    virtual PresentResult UpdateWindowSurface() = 0;

    // Presents wait for the display's refresh (vertical sync) when on, from now and for renderers
    // opened later; true when they do. A device that cannot sync says false.
    virtual bool SetPresentSync(bool on) { return false; }

    // Drops the renderer and its frame; every texture of it must be gone already.
    virtual void Release() = 0;
    virtual std::string GetError() const = 0;
};

} // namespace Kestrum

#pragma once
// The one native window of the program and its event queue, as the engine's window needs them.
// SdlNativeWindow is the real one; tests use a fake.
#include "Platform/WindowEvent.h"

#include <functional>
#include <string>

enum class CursorShape
{
    None,
    Arrow,
};

class INativeWindow
{
public:
    virtual ~INativeWindow() = default;

    // Creates the window hidden, centred, with a client area of the given size; throws os_error
    // "Registering the window class failed." or "Creating the main window failed.".
    virtual void Create(const std::string& title, const std::string& className, int clientWidth, int clientHeight) = 0;
    virtual void Show() = 0;
    // Ends the window; the event queue then reports Quit.
    virtual void Destroy() = 0;
    virtual bool IsCreated() const = 0;

    // Takes the next event when one is waiting.
    virtual bool PollEvent(WindowEvent& event) = 0;
    // Blocks until an event is waiting, without taking it.
    virtual void WaitEvent() = 0;
    // Blocks until an event is waiting or the milliseconds have passed, without taking it; true
    // when an event waits. A window that cannot wait says false at once.
    virtual bool WaitEventFor(int milliseconds) { return false; }
    // Queues a Close event (thread-safe).
    virtual void PostClose() = 0;
    // The clock input events are stamped on (the frame loop's); it may be read on the thread that
    // queues an event. A window that stamps nothing ignores it.
    virtual void SetInputClock(std::function<double()> now) {}

    virtual bool IsMinimized() const = 0;
    // The window was taken away (another program destroyed it, or the display went): nothing may
    // be drawn into it any more. Looks at what the display has sent so far, without waiting.
    virtual bool IsLost() { return false; }
    virtual void Restore() = 0;
    // Desktop full screen with the frame scaled to fit, or the window at its remembered place.
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void GetDesktopSize(int& width, int& height) const = 0;
    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    virtual int GetRefreshRate() const { return 0; }
    virtual int GetDesktopBitsPerPixel() const = 0;

    virtual void SetCursorShape(CursorShape shape) = 0;
    // Pointer positions are in client pixels: events and these two map them from and to the
    // window where the frame is shown scaled to fit. GetMousePosition gives the last one known.
    virtual void GetMousePosition(int& x, int& y) const = 0;
    virtual void SetMousePosition(int x, int y) = 0;
    virtual void CaptureMouse(bool capture) = 0;
    virtual void Raise() = 0;

    // The platform's own handle (an SDL_Window*), for display backends of the same platform.
    virtual void* GetNativeHandle() const = 0;
};

/*
 * Keeps the X11 or Wayland connection under the SDL window from ending the process. Install
 * records the display and, on X11, replaces Xlib's error handlers with ones that only set flags.
 * Inspect, LookForLoss, OnProtocolError and CheckConnection set the same flags from events, errors
 * and the connection state, and GetLoss reads them. The state lives in file-scope globals; the
 * flags that the handlers and the main loop both touch are atomics. Install comes first, Refresh
 * follows any new X window SDL makes, and Remove restores the saved handlers only while nothing
 * was lost.
 */
#include "Platform/X11DisplayWatch.h"

#include "Base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <wayland-client-core.h>

#include <atomic>
#include <cstring>

namespace
{
// Guards against a second Install; only Remove clears it.
std::atomic<bool> installed{false};
std::atomic<bool> windowDestroyed{false};
std::atomic<bool> displayLost{false};
std::atomic<unsigned long> watchedWindow{0};
// Counts the X errors logged since the last Reset, up to kMaxLoggedErrors.
std::atomic<int> errorsLogged{0};
constexpr int kMaxLoggedErrors = 5;
// The Wayland connection of the watched window; null on other drivers. Used by the main thread only.
wl_display* waylandDisplay = nullptr;

#if defined(SDL_VIDEO_DRIVER_X11)
SDL_Window* watchedSdlWindow = nullptr;
XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousIoErrorHandler = nullptr;
Display* watchedDisplay = nullptr;

int OnXError(Display*, XErrorEvent* error)
{
    X11DisplayWatch::OnProtocolError(error->error_code, error->resourceid);
    // fetch_add returns the old count, so the first five errors are logged and the rest are only
    // recorded.
    if (errorsLogged.fetch_add(1) < kMaxLoggedErrors)
        LOG("X error %d (request %d.%d) for resource 0x%lx\n", error->error_code, error->request_code,
            error->minor_code, error->resourceid);
    // Xlib ignores this return value; returning at all is what keeps the process running.
    return 0;
}

int OnXIoError(Display*)
{
    X11DisplayWatch::OnConnectionLost();
    // Only records the loss; the exit handler set in Install covers the point where Xlib would end
    // the process.
    return 0;
}

// Called where Xlib would exit: returning leaves the connection marked broken, and Xlib's later
// calls on it return at once.
void OnXIoErrorExit(Display*, void*)
{
    X11DisplayWatch::OnConnectionLost();
}
#endif
} // namespace

void X11DisplayWatch::Install(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // A second Install returns here, so the saved previous handlers are never overwritten with
    // this watch's own.
    if (window == nullptr || installed)
        return;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE)
        return;
    if (info.subsystem == SDL_SYSWM_WAYLAND)
    {
        // On Wayland only the display is kept and no handlers are set; CheckConnection polls the
        // display instead.
        Reset();
        waylandDisplay = info.info.wl.display;
        installed = true;
        return;
    }
    if (info.subsystem != SDL_SYSWM_X11)
        return;
    Reset();
    watchedDisplay = info.info.x11.display;
    watchedSdlWindow = window;
    Watch(info.info.x11.window);
    // The replaced handlers are saved for Remove to put back.
    previousErrorHandler = XSetErrorHandler(OnXError);
    previousIoErrorHandler = XSetIOErrorHandler(OnXIoError);
    XSetIOErrorExitHandler(watchedDisplay, OnXIoErrorExit, nullptr);
    // The destruction of the window arrives as a raw X event only.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    installed = true;
#else
    (void)window;
#endif
}

void X11DisplayWatch::Remove()
{
    // A Wayland watch has no handlers to restore, so it is cleared whatever was lost.
    if (waylandDisplay != nullptr)
    {
        waylandDisplay = nullptr;
        installed = false;
        return;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!installed)
        return;
    // After a loss the errors of the requests that free the window arrive late, as late as the
    // closing of the connection: Xlib's handlers would still end the process on them.
    if (GetLoss() != Loss::Intact)
        return;
    XSetErrorHandler(previousErrorHandler);
    XSetIOErrorHandler(previousIoErrorHandler);
    SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
    previousErrorHandler = nullptr;
    previousIoErrorHandler = nullptr;
    watchedDisplay = nullptr;
    watchedSdlWindow = nullptr;
    installed = false;
#endif
}

void X11DisplayWatch::Refresh()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // After the connection is lost, no more requests go to the server.
    if (!installed || watchedSdlWindow == nullptr || displayLost)
        return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Only a window still on X11 is followed; otherwise the old window id stays watched.
    if (SDL_GetWindowWMInfo(watchedSdlWindow, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        Watch(info.info.x11.window);
#endif
}

void X11DisplayWatch::CheckConnection()
{
    if (waylandDisplay == nullptr || displayLost)
        return;
    // wl_display_get_error gives 0 while the connection works and an errno value once it has
    // failed.
    if (const int error = wl_display_get_error(waylandDisplay); error != 0)
    {
        LOG("The Wayland connection failed: %s\n", std::strerror(error));
        OnConnectionLost();
    }
}

bool X11DisplayWatch::IsInstalled()
{
    return installed;
}

X11DisplayWatch::Loss X11DisplayWatch::GetLoss()
{
    // A lost display is reported before a destroyed window, since both flags may be set.
    if (displayLost)
        return Loss::DisplayLost;
    if (windowDestroyed)
        return Loss::WindowDestroyed;
    return Loss::Intact;
}

bool X11DisplayWatch::LookForLoss()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // XCheckTypedWindowEvent takes only a matching DestroyNotify off the queue and does not block,
    // so other events stay for SDL.
    if (installed && !IsWindowGone() && watchedDisplay != nullptr && watchedWindow != 0)
    {
        XEvent event;
        if (XCheckTypedWindowEvent(watchedDisplay, watchedWindow, DestroyNotify, &event) == True)
            windowDestroyed = true;
    }
#endif
    return IsWindowGone();
}

void X11DisplayWatch::Inspect(const SDL_Event& event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& raw = event.syswm.msg->msg.x11.event;
    // Destroy events for other windows, such as one SDL replaced, are ignored; Refresh keeps
    // watchedWindow current.
    if (raw.type == DestroyNotify && raw.xdestroywindow.window == watchedWindow)
        windowDestroyed = true;
#else
    (void)event;
#endif
}

void X11DisplayWatch::Watch(unsigned long window)
{
    watchedWindow = window;
}

void X11DisplayWatch::OnProtocolError(unsigned char errorCode, unsigned long resource)
{
    // BadWindow (3) and BadDrawable (9) for the watched window: somebody else destroyed it.
    constexpr unsigned char kBadWindow = 3;
    constexpr unsigned char kBadDrawable = 9;
    // A resource of 0 is never taken for the window, so an unset watchedWindow cannot match.
    if ((errorCode == kBadWindow || errorCode == kBadDrawable) && resource != 0 && resource == watchedWindow)
        windowDestroyed = true;
}

void X11DisplayWatch::OnConnectionLost()
{
    displayLost = true;
}

void X11DisplayWatch::Reset()
{
    // Install calls this before watching a window, so losses recorded earlier do not carry over;
    // installed is left as it is.
    windowDestroyed = false;
    displayLost = false;
    errorsLogged = 0;
}

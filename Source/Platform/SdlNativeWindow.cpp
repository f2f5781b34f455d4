#include "Platform/SdlNativeWindow.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Utf8.h"
#include "Platform/Display/Letterbox.h"
#include "Platform/ScreenKeyboard.h"
#include "Platform/VideoDriverChoice.h"
#include "Platform/VirtualKeys.h"
#include "Platform/X11DisplayWatch.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace
{
constexpr uint32_t kFocusSettleMilliseconds = 500;
// A wait for events looks this often whether the display is still there.
constexpr int kWaitCheckMilliseconds = 250;
} // namespace

SdlNativeWindow::SdlNativeWindow(bool headless) : headless(headless) {}

SdlNativeWindow::~SdlNativeWindow()
{
    if (X11DisplayWatch::IsWindowGone())
    {
        // Nothing of the window's can be freed safely any more; the process ends right after.
        stamps.Remove();
        return;
    }
    if (window != nullptr)
        SDL_DestroyWindow(window);
    X11DisplayWatch::Remove();
    if (arrowCursor != nullptr)
        SDL_FreeCursor(arrowCursor);
    stamps.Remove();
    pads.Stop();
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlNativeWindow::Create(const std::string& title, const std::string& className, int width, int height)
{
    // An SDL_VIDEODRIVER of the player's own outranks the hint.
    if (const std::string drivers = ChooseVideoDrivers(CurrentVideoDriverSession(), headless); !drivers.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // A closing window must ask the modes first; SDL would otherwise quit on its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The mouse is captured only when an object asks for it.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, className.c_str());
    if (!videoStarted)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw os_error(__FILE__, __LINE__, "Registering the window class failed. " + std::string(SDL_GetError()),
                           0);
        videoStarted = true;
        LOG("Video driver: %s\n", SDL_GetCurrentVideoDriver());
        closeEventType = SDL_RegisterEvents(1);
        stamps.Install();
        // A headless window never has the focus that SDL waits for before it reports pads.
        pads.Start(headless);
    }
    // Any size the player likes: the frame is scaled to fit, letterboxed, at the screen's own
    // pixel density.
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
        throw os_error(__FILE__, __LINE__, "Creating the main window failed. " + std::string(SDL_GetError()), 0);
    windowId = SDL_GetWindowID(window);
    X11DisplayWatch::Install(window);
    clientWidth = width;
    clientHeight = height;
    destroyed = false;
    // Typed text arrives everywhere, but a screen keyboard would cover the game: it only comes up
    // for a field that asks for text.
    if (!ScreenKeyboard::IsAvailable())
        SDL_StartTextInput();
    // The player may drop a module file onto the window.
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
}

void SdlNativeWindow::Show()
{
    if (window != nullptr)
        SDL_ShowWindow(window);
}

void SdlNativeWindow::Destroy()
{
    if (window != nullptr)
    {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    destroyed = true;
}

bool SdlNativeWindow::PollEvent(WindowEvent& event)
{
    if (destroyed)
    {
        event = WindowEvent{WindowEvent::Type::Quit};
        return true;
    }
    if (ReportLoss(event))
        return true;
    if (!videoStarted)
        return false;
    if (!pendingCharacters.empty())
    {
        event = WindowEvent{WindowEvent::Type::KeyDown};
        event.key = VirtualKey::Packet;
        event.character = pendingCharacters.front();
        pendingCharacters.erase(0, 1);
        return true;
    }
    if (!pendingPadEvents.empty())
    {
        event = pendingPadEvents.front();
        pendingPadEvents.pop_front();
        return true;
    }
    X11DisplayWatch::Refresh();
    X11DisplayWatch::CheckConnection();
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent))
    {
        // SDL's Wayland driver says a failed connection with a quit; the watch tells it apart.
        if (sdlEvent.type == SDL_QUIT)
            X11DisplayWatch::CheckConnection();
        if (ReportLoss(event))
            return true;
        if (Translate(sdlEvent, event))
            return true;
    }
    return ReportLoss(event);
}

bool SdlNativeWindow::ReportLoss(WindowEvent& event)
{
    // The main loop ends; the watch tells it why.
    if (X11DisplayWatch::GetLoss() == X11DisplayWatch::Loss::Intact)
        return false;
    event = WindowEvent{WindowEvent::Type::Quit};
    return true;
}

void SdlNativeWindow::WaitEvent()
{
    if (destroyed || !videoStarted)
        return;
    // Wait without taking the event: the main loop takes it on its next pass. The wait ends now
    // and then, so a display that went away is noticed rather than waited on for ever.
    SDL_Event sdlEvent;
    if (SDL_WaitEventTimeout(&sdlEvent, kWaitCheckMilliseconds))
        SDL_PushEvent(&sdlEvent);
}

bool SdlNativeWindow::WaitEventFor(int milliseconds)
{
    if (destroyed || !videoStarted)
        return false;
    // A null event is looked at, not taken.
    return SDL_WaitEventTimeout(nullptr, std::max(0, milliseconds)) == 1;
}

void SdlNativeWindow::PostClose()
{
    if (!videoStarted)
        return;
    SDL_Event sdlEvent{};
    sdlEvent.type = closeEventType;
    SDL_PushEvent(&sdlEvent);
}

bool SdlNativeWindow::Translate(const SDL_Event& sdlEvent, WindowEvent& event)
{
    event = WindowEvent{};
    using Type = WindowEvent::Type;
    if (sdlEvent.type == closeEventType || sdlEvent.type == SDL_QUIT)
    {
        event.type = Type::Close;
        return true;
    }
    switch (sdlEvent.type)
    {
    case SDL_SYSWMEVENT:
        X11DisplayWatch::Inspect(sdlEvent);
        return false;
    case SDL_WINDOWEVENT:
        if (sdlEvent.window.windowID != windowId)
            return false;
        switch (sdlEvent.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            event.type = Type::Close;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.type = Type::Activate;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (static_cast<int32_t>(SDL_GetTicks() - ignoreFocusLossUntil) < 0)
                return false;
            event.type = Type::Deactivate;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            event.type = Type::Paint;
            return true;
        case SDL_WINDOWEVENT_MOVED:
            event.type = Type::Move;
            return true;
        case SDL_WINDOWEVENT_MAXIMIZED:
            event.type = Type::Maximize;
            return true;
        case SDL_WINDOWEVENT_LEAVE:
            event.type = Type::MouseLeave;
            return true;
        default:
            return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        event.type = sdlEvent.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
        event.key = TranslateKey(sdlEvent.key.keysym);
        if (event.key == 0)
            return false;
        event.repeat = sdlEvent.key.repeat != 0;
        event.systemKey = (sdlEvent.key.keysym.mod & KMOD_ALT) != 0 || event.key == VirtualKey::F10;
        event.seconds = stamps.Take(sdlEvent);
        if (sdlEvent.type == SDL_KEYDOWN)
        {
            // SDL reports the typed text as a separate event right behind its key press.
            SDL_Event text;
            SDL_PumpEvents();
            if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                text.type == SDL_TEXTINPUT)
            {
                SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
                event.character = DecodeUtf8Sequence(text.text.text).codePoint;
            }
        }
        return true;
    }
    case SDL_TEXTINPUT:
    {
        // Text that no key press took along: a composed letter or a key without a number.
        std::u32string typed = DecodeUtf8(sdlEvent.text.text);
        if (typed.empty())
            return false;
        event.type = Type::KeyDown;
        event.key = VirtualKey::Packet;
        event.character = typed.front();
        pendingCharacters.append(typed, 1);
        return true;
    }
    case SDL_MOUSEMOTION:
        event.type = Type::MouseMove;
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        WindowToClient(event.x, event.y);
        mouseX = event.x;
        mouseY = event.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdlEvent.button.button != SDL_BUTTON_LEFT && sdlEvent.button.button != SDL_BUTTON_RIGHT)
            return false;
        event.type = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? Type::ButtonDown : Type::ButtonUp;
        event.button = sdlEvent.button.button == SDL_BUTTON_LEFT ? 0 : 1;
        event.seconds = stamps.Take(sdlEvent);
        event.x = sdlEvent.button.x;
        event.y = sdlEvent.button.y;
        WindowToClient(event.x, event.y);
        mouseX = event.x;
        mouseY = event.y;
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    {
        // Every stamped event takes its stamp, the stick's small moves too.
        const double seconds = InputTimeStamps::IsStamped(sdlEvent) ? stamps.Take(sdlEvent) : 0.0;
        std::vector<WindowEvent> translated;
        pads.Translate(sdlEvent, seconds, translated);
        if (translated.empty())
            return false;
        event = translated.front();
        pendingPadEvents.insert(pendingPadEvents.end(), translated.begin() + 1, translated.end());
        return true;
    }
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        event.type = Type::DisplayReset;
        return true;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        // SDL hands the text over: it is ours to free.
        if (sdlEvent.drop.file == nullptr)
            return false;
        event.type = Type::FileDrop;
        event.path = sdlEvent.drop.file;
        SDL_free(sdlEvent.drop.file);
        return sdlEvent.type == SDL_DROPFILE;
    default:
        return false;
    }
}

bool SdlNativeWindow::IsMinimized() const
{
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool SdlNativeWindow::IsLost()
{
    return X11DisplayWatch::LookForLoss();
}

void SdlNativeWindow::Restore()
{
    if (window != nullptr)
        SDL_RestoreWindow(window);
}

void SdlNativeWindow::SetFullScreen(bool fullScreen)
{
    if (window == nullptr)
        return;
    ignoreFocusLossUntil = SDL_GetTicks() + kFocusSettleMilliseconds;
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlNativeWindow::GetDesktopSize(int& width, int& height) const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
    {
        width = height = 0;
        return;
    }
    width = mode.w;
    height = mode.h;
}

int SdlNativeWindow::GetRefreshRate() const
{
    SDL_DisplayMode mode{};
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

int SdlNativeWindow::GetDesktopBitsPerPixel() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return 0;
    // SDL counts the padding byte of 32-bit formats out; a 4-byte pixel is 32 bits here.
    return SDL_BYTESPERPIXEL(mode.format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

void SdlNativeWindow::SetCursorShape(CursorShape shape)
{
    if (!videoStarted)
        return;
    if (shape == CursorShape::None)
    {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    if (arrowCursor == nullptr)
        arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrowCursor != nullptr && SDL_GetCursor() != arrowCursor)
        SDL_SetCursor(arrowCursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlNativeWindow::GetMousePosition(int& x, int& y) const
{
    x = mouseX;
    y = mouseY;
}

void SdlNativeWindow::SetMousePosition(int x, int y)
{
    if (window == nullptr)
        return;
    ClientToWindow(x, y);
    SDL_WarpMouseInWindow(window, x, y);
}

void SdlNativeWindow::WindowToClient(int& x, int& y) const
{
    if (window == nullptr)
        return;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    if (windowWidth == clientWidth && windowHeight == clientHeight)
        return;
    Kestrum::Letterbox::MapWindowToClient(clientWidth, clientHeight, windowWidth, windowHeight, x, y);
}

void SdlNativeWindow::ClientToWindow(int& x, int& y) const
{
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    if (windowWidth == clientWidth && windowHeight == clientHeight)
        return;
    Kestrum::Letterbox::MapClientToWindow(clientWidth, clientHeight, windowWidth, windowHeight, x, y);
}

void SdlNativeWindow::CaptureMouse(bool capture)
{
    if (videoStarted)
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

void SdlNativeWindow::Raise()
{
    if (window == nullptr)
        return;
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

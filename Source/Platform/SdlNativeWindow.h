#pragma once
// The native window over SDL2. SDL events become WindowEvents: keys get their virtual-key numbers
// and the character SDL reports right after the key press, SDL_QUIT (also raised by SIGINT and
// SIGTERM) becomes a user close, so the modes are asked before anything ends, and mouse positions
// are mapped from the window to the client area where the frame is shown letterboxed. Game pads
// are opened with the window (GamePads) and come and go with it.
#include "Platform/GamePads.h"
#include "Platform/INativeWindow.h"
#include "Platform/InputTimeStamps.h"

#include <cstdint>
#include <deque>
#include <string>

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

class SdlNativeWindow : public INativeWindow
{
public:
    // headless selects SDL's dummy video driver: a window that exists only in memory.
    explicit SdlNativeWindow(bool headless = false);
    ~SdlNativeWindow() override;

    void Create(const std::string& title, const std::string& className, int clientWidth, int clientHeight) override;
    void Show() override;
    void Destroy() override;
    bool IsCreated() const override { return window != nullptr; }

    bool PollEvent(WindowEvent& event) override;
    void WaitEvent() override;
    bool WaitEventFor(int milliseconds) override;
    void PostClose() override;
    void SetInputClock(std::function<double()> now) override { stamps.SetClock(std::move(now)); }

    bool IsMinimized() const override;
    bool IsLost() override;
    void Restore() override;
    void SetFullScreen(bool fullScreen) override;
    void GetDesktopSize(int& width, int& height) const override;
    int GetRefreshRate() const override;
    int GetDesktopBitsPerPixel() const override;

    void SetCursorShape(CursorShape shape) override;
    void GetMousePosition(int& x, int& y) const override;
    void SetMousePosition(int x, int y) override;
    void CaptureMouse(bool capture) override;
    void Raise() override;
    void* GetNativeHandle() const override { return window; }

    // Turns one SDL event into a WindowEvent; false when it means nothing to the engine.
    // The character of a key press is taken from a text event waiting right behind it; a pad
    // event that means two events leaves the second for the next poll.
    bool Translate(const SDL_Event& sdlEvent, WindowEvent& event);

    const GamePads& GetGamePads() const { return pads; }

private:
    // Between window and client coordinates while the window is not of the client size.
    void WindowToClient(int& x, int& y) const;
    void ClientToWindow(int& x, int& y) const;
    // A destroyed window or a lost display ends the main loop like a destroyed window of ours.
    bool ReportLoss(WindowEvent& event);

    bool headless;
    bool videoStarted = false;
    bool destroyed = false;
    SDL_Window* window = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    uint32_t closeEventType = 0;
    uint32_t windowId = 0;
    // Focus losses right after our own full-screen switches are the window manager's doing.
    uint32_t ignoreFocusLossUntil = 0;
    int mouseX = 0;
    int mouseY = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    // The rest of a text event of several characters, delivered one key-down each.
    std::u32string pendingCharacters;
    // Pad events translated but not yet taken.
    std::deque<WindowEvent> pendingPadEvents;
    InputTimeStamps stamps;
    GamePads pads;
};

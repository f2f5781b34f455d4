#pragma once
// The main window: owns the native window, the display and its screen canvas, and the stack of
// modes. With Application::Run it forms the frame loop; it turns window events into mode input,
// carries out the queued mode-stack operations, draws the stack and recovers from display failures
// by falling back from 3D to 2D and from full screen to windowed.
#include "Base/Errors.h"
#include "Framework/Canvas/cCanvasProxy.h"
#include "Framework/IDatabaseHost.h"
#include "Framework/IDisplayBackend.h"
#include "Framework/InputEvent.h"
#include "Platform/INativeWindow.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Application;
class ApplicationMode;

namespace Graphics
{
class Image;
}

// Mode-stack operations, queued with Window::QueueModeOperation and carried out at the start of
// the next update. None of them leaves the stack empty: only closing the window ends the program.
enum class ModeOperation : int
{
    Replace = 0, // pop the top mode when there is one, then push
    Push = 1,    // push above the current top
    PopTo = 2,   // pop until the mode is on top; push it when the stack runs empty without it
    Pop = 3,     // pop the given mode (null: the current mode when queued), with any mode above it
};

class Window : public IDatabaseHost
{
public:
    using DisplayFactory = std::function<std::unique_ptr<IDisplayBackend>()>;

    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 600;

    Window(std::unique_ptr<INativeWindow> nativeWindow, DisplayFactory displayFactory);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One fixed update of step seconds.
    virtual void Update(float step);
    // One frame.
    virtual void Draw();
    // Some mode moves with time even without updates (the music's dots): a frame at every refresh.
    bool WantsEveryFrame() const;
    // The last Draw put a new picture on the screen (false: the same picture stood).
    bool LastFrameShown() const;
    // Presents wait for the display's refresh when on; true when they do.
    bool SetPresentSync(bool on);
    // The next frame is drawn and shown whole, even when nothing in it changed.
    void ForgetFrame();
    // Drawn after every mode and before the cursor.
    virtual void DrawOverlay() {}
    virtual int32_t RestoreSurfaces();
    virtual int GetClientWidth() const { return kClientWidth; }
    virtual int GetClientHeight() const { return kClientHeight; }
    virtual std::string GetTitle() const;
    virtual std::string GetClassName() const;
    // The window procedure: one translated event.
    virtual void HandleMessage(const WindowEvent& event);
    virtual void OnActivate(bool activated);
    // Gaining or losing the foreground, before OnActivate; the game pauses here.
    virtual void OnActivateApplication(bool activated);
    virtual void OnKey(const WindowEvent& event);
    virtual void OnSysKey(const WindowEvent& event);
    // A key-down no mode took: the top mode left it unhandled, or no mode could take it then. The
    // program's own keys that work on every screen (its debug keys, say) belong here; the window
    // knows none of them.
    virtual void OnUnhandledKeyDown(const WindowEvent& event) {}
    // A key-down (not a repeat's) before the top mode gets it; true takes it from the mode. The
    // program's focus on the screen's controls claims the key that presses the focused one here.
    virtual bool PreviewKeyDown(ApplicationMode& top, const InputEvent& event) { return false; }
    // A move, a leave, or a press or release of a button.
    virtual void OnPointer(const WindowEvent& event);
    // A game pad's button: to the top mode; a press it leaves unhandled becomes its menu key
    // (PadMenuKeys), sent on as a key of the same moment, and that key goes up with the button.
    virtual void OnPad(const WindowEvent& event);
    // A game pad was connected (true) or disconnected.
    virtual void OnPadConnection(bool connected) {}

    // The application that runs the window, set when it takes the window: the title, the frame
    // loop's clock and settings, and whether the program may close come from it. A window without
    // one stamps events by the monotonic clock and saves screenshots where it is told.
    void SetApplication(Application* owner);

    void Create();
    void Show();
    // Draws the current frame and saves it as a PNG; false (after a log line) without a screen
    // canvas or when the file cannot be written. A relative path is read from where the program
    // was started.
    bool SaveScreenshot(const std::string& path);
    // (Re)creates display and canvas windowed (0) or full screen (1), with the fall-backs.
    void SetDisplayMode(int mode);
    // SetDisplayMode, then remembers the mode for the current player.
    void SwitchDisplayMode(int mode);
    // The current player changed: reads the display setting kept in the new profile folder
    // ("" when there is none: windowed, nothing saved) and, with apply, switches to it.
    void OnProfileChanged(const std::string& profileDirectory, bool apply);
    // The user asks to close: modes may refuse through "ConfirmCloseMessage".
    void UserClose();
    // Ends the native window; the main loop then returns.
    void Destroy();

    // The mode becomes owned by the stack when the operation is carried out (a popped mode is
    // only named). A second pop of a mode that has already left is ignored, as is a pop of the
    // last mode that nothing queued after it replaces.
    void QueueModeOperation(ApplicationMode* mode, ModeOperation operation);
    void QueueModeOperation(std::unique_ptr<ApplicationMode> mode, ModeOperation operation);
    // Operations wait for the next update. Meanwhile no key or click reaches any mode: it was
    // meant for a screen that is leaving or about to be covered.
    bool IsChangingModes() const { return !pendingOperations.empty(); }
    // The mode set as current, else the top of the stack, else null.
    ApplicationMode* GetCurrentMode() const;
    void SetCurrentMode(ApplicationMode* mode);
    void ClearCurrentMode() { currentMode = nullptr; }
    void RunInMode(ApplicationMode* mode, const std::function<void()>& function);
    ApplicationMode* GetTopMode() const;
    size_t GetModeCount() const { return modeStack.size(); }
    ApplicationMode* GetMode(size_t indexFromBottom) const;

    void SetCursor(CursorShape cursor, Graphics::Image* image, int hotspotX, int hotspotY);
    void SetUseSystemCursor(bool use);
    bool IsUsingSystemCursor() const { return useSystemCursor; }
    void SetMousePosition(int x, int y);
    int GetLastMouseX() const { return lastMouseX; }
    int GetLastMouseY() const { return lastMouseY; }
    bool IsMouseInside() const { return mouseInside; }
    // Asks for a user close through the event queue (safe from any thread).
    void RequestClose();
    // The screen canvas (through the proxy, which survives display changes), or null when the
    // display has none.
    Graphics::ICanvas* GetCanvas();
    IDisplayBackend* GetDisplay() const { return display.get(); }
    INativeWindow& GetNativeWindow() const { return *nativeWindow; }

    bool IsActive() const { return active; }
    int GetWindowMode() const { return windowMode; }
    void SetWindowMode(int mode) { windowMode = mode; }
    // The update and draw rates, drawn in the top left corner.
    bool IsShowingStats() const { return showStats; }
    void SetShowingStats(bool show) { showStats = show; }
    int GetErrorCount() const { return errorCount; }
    // The character typed with the key-down being dispatched, 0 when it typed none.
    uint32_t GetKeyCharacter() const { return keyCharacter; }

    // The modes reach the window through these.
    Vector2<int> GetLastMousePosition() override { return {lastMouseX, lastMouseY}; }
    void CaptureMouse(bool capture) override;

    // Gets the path of each file dropped onto the window; nothing happens to one without it.
    void SetFileDropHandler(std::function<void(const std::string& path)> handler) { fileDropped = std::move(handler); }

protected:
    // Whether another attempt makes sense after the display failed; switches 3D off first, then
    // full screen (trying 3D again windowed).
    bool FallBack();

private:
    // The application; throws engine_error when the window runs without one.
    Application& App() const;
    // The frame loop's clock, on which input events are stamped.
    double NowSeconds() const;
    void BuildDisplay();
    void ReleaseDisplay();
    void LogException(const engine_error& error);
    void DrawFrame();
    void DrawModeStack();
    void DrawCursor();
    void CarryOut(ApplicationMode* mode, ModeOperation operation, ApplicationMode*& topAtStart);
    void PushMode(ApplicationMode* mode, ApplicationMode*& topAtStart);
    void PopMode(ApplicationMode*& topAtStart);
    void PopDownTo(ApplicationMode* mode, ApplicationMode*& topAtStart);
    bool IsOnStack(const ApplicationMode* mode) const;
    bool IsModeQueued() const;
    // The top mode when it may take a key or click now, else null (after a log line naming what
    // was dropped).
    ApplicationMode* InputMode(const char* input);
    // The event as the modes get it, stamped by the frame loop's clock when the platform gave no
    // time.
    InputEvent ToInput(const WindowEvent& event) const;
    // To the top mode; a key-down it leaves unhandled goes on to OnUnhandledKeyDown.
    void DispatchKey(const WindowEvent& event);
    void BroadcastToModes(const char* messageName, bool stopWhenRefused, bool* refused);
    void UpdateCursorShape();

    Application* application = nullptr; // not owned
    std::function<void(const std::string& path)> fileDropped;
    std::unique_ptr<INativeWindow> nativeWindow;
    DisplayFactory displayFactory;
    bool active = false;
    int deactivateCountdown = 0;
    std::unique_ptr<IDisplayBackend> display;
    std::unique_ptr<Graphics::ICanvas> screenCanvas; // held by canvasProxy
    Graphics::cCanvasProxy canvasProxy;
    int windowMode = 0;
    std::string profileDirectory; // where the display setting is saved; "" saves nothing
    int lastMouseX = 0;
    int lastMouseY = 0;
    bool mouseInside = false;
    std::unique_ptr<IDisplaySurface> statsSurface;
    char statsText[30] = {};
    bool showStats = false;
    bool useSystemCursor = true;
    CursorShape systemCursor = CursorShape::None;
    CursorShape shownCursor = CursorShape::Arrow;
    Graphics::Image* cursorImage = nullptr; // not owned
    int cursorHotspotX = 0;
    int cursorHotspotY = 0;
    std::vector<std::unique_ptr<ApplicationMode>> modeStack; // front is the bottom
    // The mode on whose behalf code runs outside the top mode; not owned.
    ApplicationMode* currentMode = nullptr;
    // The mode of a push is owned until it is carried out; the mode of a pop is only named.
    std::vector<std::pair<ApplicationMode*, ModeOperation>> pendingOperations;
    int errorCount = 0; // failed frames since the last one presented
    uint32_t keyCharacter = 0;
    // The pad buttons held down whose press went on as a menu key.
    std::set<int> padButtonsAsKeys;
};

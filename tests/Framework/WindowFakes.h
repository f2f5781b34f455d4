/*
 * Builds a window stack out of fakes that a test can both steer and inspect. WindowFixture wires
 * the parts together. It gives the application a stepped clock and makes a FakeNativeWindow and a
 * display factory whose FakeDisplays all share one FakeDisplayControl. It passes both to a Window
 * or a caller-made subclass, hands that window to the application and calls Create. Tests then
 * queue native events and display result codes, and read the ordered lines that displays and
 * canvases append to the control's log; RecordingModes append to whatever log they are given.
 */
#pragma once
// Test doubles for the window: a native window with a hand-fed event queue, a display that fails
// on demand, a canvas that records fills, an application without services, and a mode that
// records what happens to it.
#include "Base/Clock.h"
#include "Base/Errors.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"
#include "Framework/Canvas/IScreen.h"
#include "Framework/IDisplayBackend.h"
#include "Framework/Window.h"
#include "Platform/INativeWindow.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using EventLog = std::vector<std::string>;

// Its public fields are either inputs a test sets (events, desktop size, minimized, lost, onWait)
// or records a test reads (fullScreenCalls, closePosts, waits, cursor, captured).
class FakeNativeWindow : public INativeWindow
{
public:
    // PollEvent hands these out front first.
    std::deque<WindowEvent> events;
    std::vector<bool> fullScreenCalls;
    bool created = false;
    bool destroyed = false;
    bool minimized = false;
    bool lost = false;
    int desktopWidth = 1024;
    int desktopHeight = 768;
    int desktopBits = 32;
    int closePosts = 0;
    int mouseX = 0;
    int mouseY = 0;
    CursorShape cursor = CursorShape::Arrow;
    bool captured = false;
    int waits = 0;
    std::function<void()> onWait;

    // The title, class and size arguments are ignored; only the flag changes.
    void Create(const std::string&, const std::string&, int, int) override { created = true; }
    void Show() override {}
    void Destroy() override { destroyed = true; }
    // After Destroy this reports false, even though created stays set.
    bool IsCreated() const override { return created && !destroyed; }
    bool PollEvent(WindowEvent& event) override
    {
        // Once destroyed, every poll yields Quit and the queue is never consulted, so a polling
        // loop sees Quit instead of running out of events.
        if (destroyed)
        {
            event = WindowEvent{WindowEvent::Type::Quit};
            return true;
        }
        if (events.empty())
            return false;
        event = events.front();
        events.pop_front();
        return true;
    }
    // Nothing blocks here. The call only counts itself and runs onWait, which a test can use to
    // feed events or change state for the waiting code.
    void WaitEvent() override
    {
        ++waits;
        if (onWait)
            onWait();
    }
    void PostClose() override
    {
        // The Close event goes to the back of the queue, so events already queued come out first.
        ++closePosts;
        events.push_back(WindowEvent{WindowEvent::Type::Close});
    }
    bool IsMinimized() const override { return minimized; }
    bool IsLost() override { return lost; }
    // Restore only clears minimized.
    void Restore() override { minimized = false; }
    // Each request is recorded in order and has no other effect.
    void SetFullScreen(bool fullScreen) override { fullScreenCalls.push_back(fullScreen); }
    void GetDesktopSize(int& width, int& height) const override
    {
        width = desktopWidth;
        height = desktopHeight;
    }
    int GetDesktopBitsPerPixel() const override { return desktopBits; }
    void SetCursorShape(CursorShape shape) override { cursor = shape; }
    void GetMousePosition(int& x, int& y) const override
    {
        x = mouseX;
        y = mouseY;
    }
    void SetMousePosition(int x, int y) override
    {
        mouseX = x;
        mouseY = y;
    }
    void CaptureMouse(bool capture) override { captured = capture; }
    void Raise() override {}
    void* GetNativeHandle() const override { return nullptr; }
};

// Records fills and frame brackets; offers IScreen and IQuadDrawingCanvas.
class FakeCanvas : public Graphics::IScreen, public Graphics::IQuadDrawingCanvas
{
public:
    // Holds a reference to the log, so the log must outlive the canvas; the fixture passes the
    // display control's log.
    explicit FakeCanvas(EventLog& log) : log(log) {}

    Name GetType() const override { return Name("FakeCanvas"); }
    Recti GetBounds() const override { return {0, 0, 800, 600}; }
    // Both the screen name and the generic canvas name give back the IScreen-typed pointer. An
    // unknown name returns false and leaves result untouched.
    bool QueryInterface(const Name& name, void** result) override
    {
        if (name == Name(Graphics::CanvasNames::kIScreen))
            *result = static_cast<Graphics::IScreen*>(this);
        else if (name == Name(Graphics::CanvasNames::kIQuadDrawingCanvas))
            *result = static_cast<Graphics::IQuadDrawingCanvas*>(this);
        else if (name == Name(Graphics::CanvasNames::kICanvas))
            *result = static_cast<Graphics::IScreen*>(this);
        else
            return false;
        return true;
    }
    int BeginFrame() override { return 0; }
    int EndFrame() override { return 0; }
    bool SaveScreenshot(const std::string&) override { return false; }
    int DrawFilledRect(const Rectf& rect, const Graphics::DrawParameters& parameters) override
    {
        // Coordinates are truncated to int and sent through the Recti overload, so both fill paths
        // log the same way. For example, a width of 10.7 logs as 10.
        return DrawFilledRect(Recti(int(rect.x), int(rect.y), int(rect.width), int(rect.height)), parameters);
    }
    int DrawFilledRect(const Recti& rect, const Graphics::DrawParameters& parameters) override
    {
        // A line reads like "fill 800x600 alpha 0.5 black yes". std::to_string gives "0.500000"
        // for the alpha, and substr keeps its first three characters, so an alpha of 1 logs as
        // "1.0".
        log.push_back("fill " + std::to_string(rect.width) + "x" + std::to_string(rect.height) + " alpha " +
                      std::to_string(parameters.color.a).substr(0, 3) + " black " +
                      (parameters.color.r == 0 && parameters.color.g == 0 && parameters.color.b == 0 ? "yes" : "no"));
        return 0;
    }
    int DrawImage(Graphics::PalettizedImage*, float, float, const Graphics::DrawParameters&) override { return 0; }
    int DrawImage(Graphics::Image*, float x, float y, const Graphics::DrawParameters&) override
    {
        // Only plain images are logged, by truncated position; the other draw calls do nothing and
        // return 0.
        log.push_back("image at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        return 0;
    }
    int DrawStretchedImage(Graphics::PalettizedImage*, const Recti&, const Graphics::DrawParameters&) override
    {
        return 0;
    }
    int DrawStretchedImage(Graphics::Image*, const Recti&, const Graphics::DrawParameters&) override { return 0; }
    int DrawRotatedImage(Graphics::Image*, float, float, float, const Graphics::DrawParameters&) override { return 0; }
    int DrawImageStrip(Graphics::Image*, int, const Vector2f*, const Graphics::DrawParameters&) override { return 0; }

private:
    EventLog& log;
};

// Shared by every display the factory makes, so a test steers the next one.
struct FakeDisplayControl
{
    // Display opens, restores, stats text, texture reports and canvas fills all go here, giving
    // one ordered record across every display the factory makes.
    EventLog log;
    // Called by Open; may throw to make that attempt fail.
    std::function<void(bool fullScreen, bool want3D)> onOpen;
    // Results of the next frames, front first; kDisplayOk when empty.
    std::deque<int32_t> cooperativeResults;
    // Consumed by Present; a result other than kDisplayOk is not counted as presented.
    std::deque<int32_t> presentResults;
    // When set, CreateScreenCanvas returns null.
    bool noCanvas = false;
    // Each presented frame takes this long on the clock.
    SteppedClock* clock = nullptr;
    // The clock advances by this much on every Present call, whether or not the present succeeds.
    uint32_t drawMilliseconds = 0;
    // Counted only after onOpen returns, so an attempt that throws is logged but not counted.
    int opened = 0;
    int presented = 0;
    int restored = 0;
    // Presents that find the picture unchanged and show nothing.
    bool framesUnchanged = false;
    int forgotten = 0;
};

class FakeDisplay : public IDisplayBackend
{
public:
    // Every display made from one control shares its queues, counters and log.
    explicit FakeDisplay(FakeDisplayControl& control) : control(control) {}

    void Open(INativeWindow&, int, int, bool fullScreen, bool want3D) override
    {
        // The log line is written before onOpen runs, so a failing attempt still shows up, for
        // example as "open 3D full".
        control.log.push_back(std::string("open ") + (want3D ? "3D" : "2D") + (fullScreen ? " full" : " windowed"));
        if (control.onOpen)
            control.onOpen(fullScreen, want3D);
        // The mode flags change only when onOpen does not throw, so they describe the last
        // successful Open.
        in3D = want3D;
        full = fullScreen;
        ++control.opened;
    }
    bool RunsIn3D() const override { return in3D; }
    bool IsFullScreen() const override { return full; }
    std::unique_ptr<Graphics::ICanvas> CreateScreenCanvas(int, int) override
    {
        if (control.noCanvas)
            return nullptr;
        // The canvas logs into the control's log, so its fills are interleaved with display
        // events.
        return std::make_unique<FakeCanvas>(control.log);
    }
    // Each call takes the next queued cooperative-level result.
    int32_t TestCooperativeLevel() override { return Next(control.cooperativeResults); }
    int32_t Clear() override { return kDisplayOk; }
    int32_t BeginScene() override { return kDisplayOk; }
    int32_t Present() override
    {
        if (control.clock != nullptr)
            control.clock->Advance(control.drawMilliseconds);
        const int32_t result = Next(control.presentResults);
        if (result == kDisplayOk)
            ++control.presented;
        return result;
    }
    int32_t RestoreSurfaces() override
    {
        ++control.restored;
        control.log.push_back("restore");
        return kDisplayOk;
    }
    void UpdateRect() override {}
    // Returns false while framesUnchanged is set.
    bool LastFrameShown() const override { return !control.framesUnchanged; }
    void ForgetFrame() override { ++control.forgotten; }
    std::unique_ptr<IDisplaySurface> CreateTextSurface(const std::string&, uint32_t, uint32_t) override
    {
        return std::make_unique<IDisplaySurface>();
    }
    void WriteSurfaceText(IDisplaySurface&, const std::string& text, int, int, uint32_t, uint32_t) override
    {
        // Only the most recent text is kept, so a later BltFast logs whatever was last written,
        // not what was current when the surface was made.
        lastText = text;
    }
    int32_t BltFast(int, int, IDisplaySurface&) override
    {
        // The stats line appears at blit time, prefixed with "stats ".
        control.log.push_back("stats " + lastText);
        return kDisplayOk;
    }
    void LogTextureStatistics(bool detailed) override
    {
        control.log.push_back(detailed ? "texture list" : "texture summary");
    }
    void InvalidateTextures() override { control.log.push_back("invalidate textures"); }

private:
    // An empty queue means kDisplayOk, so a test queues only the failures it wants, and each
    // queued value is used once.
    static int32_t Next(std::deque<int32_t>& results)
    {
        if (results.empty())
            return kDisplayOk;
        const int32_t result = results.front();
        results.pop_front();
        return result;
    }

    FakeDisplayControl& control;
    bool in3D = false;
    bool full = false;
    std::string lastText;
};

// An application without services: the tests give it a window and a stepped clock.
class TestApplication : public Application
{
public:
    // Returns null because the fixture supplies the window through SetWindow instead.
    std::unique_ptr<Window> CreateMainWindow() override { return nullptr; }
    // A test clears allowClose to refuse closing.
    bool CanClose() override { return allowClose; }
    void Idle() override
    {
        if (onIdle)
            onIdle();
    }
    // Write the inherited state and cheatEnabled members directly.
    void SetState(int newState) { state = newState; }
    void SetCheat(bool enabled) { cheatEnabled = enabled; }

    bool allowClose = true;
    std::function<void()> onIdle;
};

// A mode that writes every call it gets into a log, prefixed with its name.
class RecordingMode : public ApplicationMode
{
public:
    // The draw mode defaults to kTranslucent and is set at construction.
    RecordingMode(std::string name, EventLog& log, int drawMode = kTranslucent) : name(std::move(name)), log(log)
    {
        SetDrawMode(drawMode);
    }
    // Destruction is logged too, so the log must outlive the mode.
    ~RecordingMode() override { log.push_back(name + " destroyed"); }

    void Enter() override { log.push_back(name + " enter"); }
    void Exit() override { log.push_back(name + " exit"); }
    void Activate() override { log.push_back(name + " activate"); }
    void Deactivate() override { log.push_back(name + " deactivate"); }
    void Update(float step) override
    {
        // The log line comes before onUpdate, so anything the hook logs appears after this mode's
        // update line.
        log.push_back(name + " update");
        if (onUpdate)
            onUpdate();
    }
    void Draw() override
    {
        // Likewise, onDraw runs after the draw line is logged.
        log.push_back(name + " draw");
        if (onDraw)
            onDraw();
    }
    bool MovesWithTime() const override { return movesWithTime; }
    bool movesWithTime = false;
    // Every event as it came, then on to the per-kind handlers below.
    MessageResult Input(const InputEvent& event) override
    {
        // Every event is stored before dispatch, whatever handler it reaches.
        inputs.push_back(event);
        // Pad events stop here and return padResult; every other kind goes to the base Input.
        if (event.kind == InputEvent::Kind::PadDown || event.kind == InputEvent::Kind::PadUp)
        {
            log.push_back(name + (event.kind == InputEvent::Kind::PadDown ? " paddown " : " padup ") +
                          std::to_string(event.padButton));
            return padResult;
        }
        return ApplicationMode::Input(event);
    }
    MessageResult KeyDown(int key) override
    {
        log.push_back(name + " keydown " + std::to_string(key));
        // Presses and releases both return the same configurable keyResult.
        return keyResult;
    }
    MessageResult KeyUp(int key) override
    {
        log.push_back(name + " keyup " + std::to_string(key));
        return keyResult;
    }
    MessageResult MouseMove(int x, int y) override
    {
        log.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
        // Mouse moves and presses are always reported as handled.
        return MessageResult::Handled;
    }
    MessageResult MouseDown(MouseButton button, int x, int y) override
    {
        log.push_back(name + " down " + std::to_string(int(button)));
        return MessageResult::Handled;
    }
    void HandleMessage(const ObjectMessage& message) override
    {
        // Every message is logged by name. Only a ConfirmCloseMessage, and only while refuseClose
        // is set, gets result true.
        log.push_back(name + " message " + message.name.GetString());
        if (refuseClose && message.name == Name("ConfirmCloseMessage"))
            message.result = true;
    }

    std::string name;
    EventLog& log;
    bool refuseClose = false;
    MessageResult keyResult = MessageResult::Handled;    // what each key press and release returns
    MessageResult padResult = MessageResult::NotHandled; // what each pad press and release returns
    std::vector<InputEvent> inputs;
    std::function<void()> onUpdate;
    std::function<void()> onDraw;
};

// An application and a window made of fakes, with a stepped clock.
struct WindowFixture
{
    // A window of some subclass, made of the fake parts.
    using WindowMaker = std::function<std::unique_ptr<Window>(std::unique_ptr<INativeWindow>, Window::DisplayFactory)>;

    // Declared first so that it outlives the window, whose modes may log into it as they end.
    FakeDisplayControl display;
    // Declared before application, so it is destroyed after the application and the modes it ends.
    EventLog log;
    TestApplication application;
    // These are non-owning pointers to the clock and window the application owns and the native
    // window the window owns; they stay valid while the fixture lives.
    SteppedClock* clock = nullptr;
    FakeNativeWindow* native = nullptr;
    Window* window = nullptr;

    // With no makeWindow, a base Window is built from the fakes.
    explicit WindowFixture(const WindowMaker& makeWindow = nullptr)
    {
        auto ownedClock = std::make_unique<SteppedClock>(100000);
        clock = ownedClock.get();
        application.SetClock(std::move(ownedClock));
        // The display control shares this clock, so each Present advances the application's time.
        display.clock = clock;
        auto ownedNative = std::make_unique<FakeNativeWindow>();
        native = ownedNative.get();
        // The factory captures this fixture, so every display it makes is steered by this
        // fixture's display control.
        Window::DisplayFactory displays = [this] { return std::make_unique<FakeDisplay>(display); };
        auto ownedWindow = makeWindow ? makeWindow(std::move(ownedNative), std::move(displays))
                                      : std::make_unique<Window>(std::move(ownedNative), std::move(displays));
        window = ownedWindow.get();
        application.SetWindow(std::move(ownedWindow));
        // Create runs only after the application holds both the clock and the window.
        window->Create();
    }
};

// The window's display: set-up with fall-backs, drawing a frame, and recovery from failed frames.
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/Window.h"
#include "Framework/WindowModeFile.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// Draw lets failures that are neither lost surfaces nor a wrong mode pile up until errorCount
// exceeds this, so the sixth failed frame in a row is the one that makes it fall back.
constexpr int kMaxFailedFrames = 5;
// While the display's exclusive use is not available, DrawFrame sleeps this long and skips the
// frame. This keeps the loop from spinning.
constexpr uint32_t kExclusiveWaitMilliseconds = 50;
constexpr uint32_t kStatsBackground = 0xFF000000;
constexpr uint32_t kStatsForeground = 0xFFFFFF00; // yellow
} // namespace

void Window::LogException(const engine_error& error)
{
    LOG("Exception\n");
    LOG("\tFile:\t%s\n", error.GetFile().c_str());
    LOG("\tLine:\t%d\n", error.GetLine());
    LOG("\tMessage:\t%s\n", error.what());
}

// Each call steps once down the ladder 3D full screen, 2D full screen, 3D windowed, 2D windowed,
// and gives false only from 2D windowed. Starting from 3D full screen, that allows four attempts.
bool Window::FallBack()
{
    Application& application = App();
    if (!application.IsUsing2D())
    {
        LOG("Falling back to 2D\n");
        application.SetUse2D(true);
        return true;
    }
    if (windowMode == 1)
    {
        LOG("Falling back to Windowed Mode\n");
        application.SetUse2D(false); // 3D is tried again, windowed
        windowMode = 0;
        return true;
    }
    return false;
}

// The proxy lets go of the canvas before the canvas is destroyed, and the display's surfaces go
// before the display that made them.
void Window::ReleaseDisplay()
{
    canvasProxy.SetCanvas(nullptr);
    screenCanvas.reset();
    statsSurface.reset();
    display.reset();
}

void Window::BuildDisplay()
{
    // The old display is gone before the factory builds the new one.
    ReleaseDisplay();
    display = displayFactory();
    const bool fullScreen = windowMode == 1;
    // A minimized window is restored before it is made full screen.
    if (fullScreen && nativeWindow->IsMinimized())
        nativeWindow->Restore();
    nativeWindow->SetFullScreen(fullScreen);
    display->Open(*nativeWindow, GetClientWidth(), GetClientHeight(), fullScreen, !App().IsUsing2D());
    // The surface is sized by the widest text it is meant to hold.
    statsSurface = display->CreateTextSurface("100UPS/100DPS", kStatsBackground, kStatsForeground);
    screenCanvas = display->CreateScreenCanvas(GetClientWidth(), GetClientHeight());
    canvasProxy.SetCanvas(screenCanvas.get());
    display->FinishSetup();
}

void Window::SetDisplayMode(int mode)
{
    if (App().IsShuttingDown())
        return;
    windowMode = mode;
    // The loop ends either with a built display or with a rethrow, once FallBack has nothing left
    // to try. Each pass may have changed windowMode or the 3D setting.
    for (;;)
    {
        try
        {
            BuildDisplay();
            FlushLog();
            break;
        }
        catch (const device_error& error)
        {
            LogException(error);
            FlushLog();
            // This error is thrown from inside a handler, so the engine_error handler below does
            // not catch it. It leaves SetDisplayMode with no fall-back tried.
            if (error.GetCode() == kNoPaletteAttached)
                THROW_ENGINE_ERROR("This application cannot be run in 256 color mode.");
            if (!FallBack())
                throw;
        }
        catch (const engine_error& error)
        {
            LogException(error);
            FlushLog();
            if (!FallBack())
                throw;
        }
    }
    // The modes hear of the change only after a display stands.
    BroadcastToModes("WindowModeChange", false, nullptr);
    App().ResetClock();
}

void Window::SwitchDisplayMode(int mode)
{
    // Fall-backs may have changed windowMode, so the file gets the mode actually in use. For
    // example, a failed full-screen request is saved as 0.
    SetDisplayMode(mode);
    if (profileDirectory.empty())
        return;
    try
    {
        WindowModeFile::Write(profileDirectory, windowMode);
    }
    catch (const engine_error& error)
    {
        // The switch itself stands; only the next start may open the other way.
        std::string text = error.what();
        std::replace(text.begin(), text.end(), '\n', ' ');
        LOG("Could not save the window mode: %s\n", text.c_str());
    }
}

void Window::OnProfileChanged(const std::string& directory, bool apply)
{
    profileDirectory = directory;
    // With no profile folder the mode is windowed.
    const int mode = directory.empty() ? 0 : WindowModeFile::Read(directory);
    // Without apply, the mode is only remembered for the next build. With apply, the display is
    // rebuilt only when the mode differs.
    if (!apply)
        windowMode = mode;
    else if (mode != windowMode)
        SetDisplayMode(mode);
}

int32_t Window::RestoreSurfaces()
{
    if (display == nullptr)
        return kDisplayFailed;
    const int32_t result = display->RestoreSurfaces();
    // The stats text is written again after the restore: the last one drawn, or the sizing text
    // before any frame has drawn stats.
    if (statsSurface != nullptr)
        display->WriteSurfaceText(*statsSurface, statsText[0] != '\0' ? statsText : "100UPS/100DPS", 0, 0,
                                  kStatsBackground, kStatsForeground);
    return result;
}

namespace
{
// The frame's drawing context, popped however the drawing ends.
struct FrameContext
{
    // The context pushed for the frame is popped even when a mode's drawing throws.
    explicit FrameContext(const Graphics::DrawingContext& context) { Graphics::PushDrawingContext(context); }
    ~FrameContext() { Graphics::PopDrawingContext(); }
    FrameContext(const FrameContext&) = delete;
    FrameContext& operator=(const FrameContext&) = delete;
};
} // namespace

void Window::Draw()
{
    if (nativeWindow->IsMinimized() || display == nullptr || nativeWindow->IsLost())
        return;
    try
    {
        DrawFrame();
    }
    catch (const device_error& error)
    {
        LogException(error);
        // errorCount counts frames failed in a row. DrawFrame clears it only after a present
        // succeeds.
        ++errorCount;
        // A lost surface is restored, and a wrong mode rebuilds the same mode. Any other failure
        // only counts until the sixth in a row. That one falls back and rebuilds, or rethrows when
        // nothing is left to try.
        if (error.GetCode() == kSurfaceLost)
            RestoreSurfaces();
        else if (error.GetCode() == kWrongMode)
            SetDisplayMode(windowMode);
        else if (errorCount > kMaxFailedFrames)
        {
            if (!FallBack())
                throw;
            SetDisplayMode(windowMode);
        }
    }
}

bool Window::WantsEveryFrame() const
{
    return std::any_of(modeStack.begin(), modeStack.end(),
                       [](const std::unique_ptr<ApplicationMode>& mode) { return mode->MovesWithTime(); });
}

bool Window::LastFrameShown() const
{
    return display == nullptr || display->LastFrameShown();
}

void Window::ForgetFrame()
{
    if (display != nullptr)
        display->ForgetFrame();
}

bool Window::SetPresentSync(bool on)
{
    return display != nullptr && display->SetPresentSync(on);
}

void Window::DrawFrame()
{
    // The two exclusive-mode codes are waited out and not counted as failures. Any other code but
    // kDisplayOk throws and reaches Draw's recovery.
    const int32_t level = display->TestCooperativeLevel();
    if (level == kExclusiveModeAlreadySet || level == kNoExclusiveMode)
    {
        App().GetClock().Sleep(kExclusiveWaitMilliseconds);
        return;
    }
    if (level != kDisplayOk)
        THROW_DEVICE_ERROR("TestCooperativeLevel failed", level);

    display->Clear();
    Graphics::ICanvas* canvas = GetCanvas();
    if (const int32_t result = display->BeginScene(); result != kDisplayOk)
        THROW_DEVICE_ERROR("BeginScene failed", result);
    Graphics::BeginFrame(canvas);
    {
        // What the modes draw goes to this frame's canvas unless they push a context of their own.
        Graphics::DrawingContext frame = Graphics::GetDrawingContext();
        frame.canvas = canvas;
        const FrameContext current(frame);
        DrawModeStack();
        DrawOverlay();
        DrawCursor();
    }
    Graphics::EndFrame(canvas);
    // The stats go straight onto the display after the canvas frame has ended, so they sit above
    // the modes, the overlay and the cursor.
    if (showStats && statsSurface != nullptr)
    {
        const Application& application = App();
        // snprintf truncates within the 30-byte buffer.
        std::snprintf(statsText, sizeof statsText, "%iUPS/%iDPS", static_cast<int>(application.GetUpdatesPerSecond()),
                      static_cast<int>(application.GetDrawsPerSecond()));
        display->WriteSurfaceText(*statsSurface, statsText, 0, 0, kStatsBackground, kStatsForeground);
        display->BltFast(0, 0, *statsSurface);
    }
    if (const int32_t result = display->Present(); result != kDisplayOk)
        THROW_DEVICE_ERROR("EndScene failed", result);
    // The redraw flag and the failure count clear only once the frame has been presented.
    App().SetNeedsRedraw(false);
    errorCount = 0;
}

void Window::DrawModeStack()
{
    if (modeStack.empty())
        return;
    // From the top down, stopping before the bottom mode: an opaque mode starts the drawing, the
    // lowest translucent one above it is where the darkening goes.
    size_t first = 0;
    ApplicationMode* dimmingPoint = nullptr;
    // The scan stops above the bottom mode, so drawing starts at the bottom when no opaque mode
    // sits above it. Take [A, B translucent, C translucent]: the scan sets the dimming point to C
    // and then B, and leaves first at 0. The result is A, the darkening, then B and C.
    for (size_t i = modeStack.size() - 1; i > 0; --i)
    {
        const int drawMode = modeStack[i]->GetDrawMode();
        if (drawMode == ApplicationMode::kOpaque)
        {
            first = i;
            break;
        }
        if (drawMode == ApplicationMode::kTranslucent)
            dimmingPoint = modeStack[i].get();
    }
    ApplicationMode* top = modeStack.back().get();
    for (size_t i = first; i < modeStack.size(); ++i)
    {
        ApplicationMode* mode = modeStack[i].get();
        // Every canvas dims: the software one blends the fill as the 3D one does, so a window,
        // the 2D fall-back and a headless screenshot show the same picture.
        if (mode == dimmingPoint)
        {
            Graphics::DrawingContext dimmed = Graphics::GetDrawingContext();
            dimmed.parameters.color = ColorF(0.0f, 0.0f, 0.0f, 0.5f);
            Graphics::PushDrawingContext(dimmed);
            Graphics::DrawFilledRect(Recti(0, 0, GetClientWidth(), GetClientHeight()),
                                     Graphics::GetDrawingContext().parameters, GetCanvas());
            Graphics::PopDrawingContext();
        }
        // The top mode is drawn directly, since GetCurrentMode already falls back to it. Lower
        // modes are made current while they draw.
        if (mode == top)
            mode->Draw();
        else
            RunInMode(mode, [mode] { mode->Draw(); });
    }
}

void Window::DrawCursor()
{
    // The cursor is drawn only for a custom image while the pointer is inside the window.
    if (useSystemCursor || cursorImage == nullptr || !mouseInside)
        return;
    // Where the last pointer event put it: a script's pointer moves it too, and a headless window
    // has no pointer of its own.
    const int x = lastMouseX;
    const int y = lastMouseY;
    const Graphics::DrawingContext& context = Graphics::GetDrawingContext();
    // The context's canvas is used when one is set, otherwise the screen canvas.
    Graphics::ICanvas* canvas = context.canvas != nullptr ? context.canvas : GetCanvas();
    Graphics::DrawImage(cursorImage, static_cast<float>(x - cursorHotspotX), static_cast<float>(y - cursorHotspotY),
                        context.parameters, canvas);
}

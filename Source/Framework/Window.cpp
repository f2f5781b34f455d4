#include "Framework/Window.h"

#include "Framework/Canvas/IScreen.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/CommandLine.h"
#include "Framework/PadMenuKeys.h"
#include "Platform/VirtualKeys.h"

#include <algorithm>
#include <set>

#include "Platform/MonotonicClock.h"

Application& Window::App() const
{
    if (application == nullptr)
        THROW_ENGINE_ERROR("The window runs without an application.");
    return *application;
}

double Window::NowSeconds() const
{
    return application != nullptr ? application->GetClock().NowSeconds() : MonotonicSeconds();
}

void Window::SetApplication(Application* owner)
{
    application = owner;
    // Events are judged on the frame loop's clock: a headless run's is not the monotonic one.
    nativeWindow->SetInputClock([this] { return NowSeconds(); });
}

Window::Window(std::unique_ptr<INativeWindow> native, DisplayFactory factory)
    : nativeWindow(std::move(native)), displayFactory(std::move(factory))
{
    // Windowed until the owner hands over the current player's setting (OnProfileChanged).
}

Window::~Window()
{
    ReleaseDisplay();
    std::set<ApplicationMode*> onStack;
    for (const auto& mode : modeStack)
        onStack.insert(mode.get());
    // Bottom first, each with itself as the current mode.
    for (auto& mode : modeStack)
    {
        currentMode = mode.get();
        mode->Deactivate();
        mode->Exit();
        currentMode = nullptr;
        mode.reset();
    }
    modeStack.clear();
    // Modes queued but never carried out still belong to the window.
    std::set<ApplicationMode*> released;
    for (auto& [mode, operation] : pendingOperations)
        if (mode != nullptr && operation != ModeOperation::Pop && onStack.count(mode) == 0 &&
            released.insert(mode).second)
            delete mode;
    pendingOperations.clear();
}

std::string Window::GetTitle() const
{
    return App().GetProductName();
}

std::string Window::GetClassName() const
{
    return App().GetProductName();
}

void Window::Create()
{
    nativeWindow->Create(GetTitle(), GetClassName(), GetClientWidth(), GetClientHeight());
}

void Window::Show()
{
    if (GetRunMode() == RunMode::ScreenSaver)
        windowMode = 1;
    if (windowMode == 0)
    {
        nativeWindow->Show();
        App().SetNeedsRedraw(true);
    }
    SetDisplayMode(windowMode);
    if (windowMode != 0)
        nativeWindow->Show();
    // A window shown by the program starts active, as a newly shown top-level window does; the
    // platform's focus events take over from here.
    OnActivate(true);
    LOG("Window shown: %dx%d \"%s\"\n", GetClientWidth(), GetClientHeight(), GetTitle().c_str());
    FlushLog();
}

void Window::Destroy()
{
    // The last frame is kept when asked for, whatever ends the run.
    if (application != nullptr && nativeWindow->IsCreated())
    {
        if (const auto& path = application->GetLaunchOptions().screenshotPath)
            SaveScreenshot(*path);
    }
    // The display's textures and renderer go before their window: SDL unloads the window's GL
    // library with it (on Wayland EGL and its driver), and freeing them later would call into code
    // no longer there.
    ReleaseDisplay();
    nativeWindow->Destroy();
}

bool Window::SaveScreenshot(const std::string& requestedPath)
{
    const std::string path = application != nullptr ? application->ResolveStartPath(requestedPath) : requestedPath;
    auto* screen = dynamic_cast<Graphics::IScreen*>(screenCanvas.get());
    if (screen == nullptr)
    {
        LOG("No screen to save as %s\n", path.c_str());
        return false;
    }
    Draw();
    if (!screen->SaveScreenshot(path))
        return false;
    LOG("Saved the screen as %s\n", path.c_str());
    return true;
}

void Window::RequestClose()
{
    nativeWindow->PostClose();
}

void Window::HandleMessage(const WindowEvent& event)
{
    using Type = WindowEvent::Type;
    switch (event.type)
    {
    case Type::Close:
        UserClose();
        break;
    case Type::Activate:
        OnActivateApplication(true);
        OnActivate(true);
        break;
    case Type::Deactivate:
        OnActivateApplication(false);
        OnActivate(false);
        break;
    case Type::Paint:
        // The window shows nothing of the last picture: it is drawn whole, changed or not.
        ForgetFrame();
        App().SetNeedsRedraw(true);
        break;
    case Type::Move:
        if (display != nullptr)
            display->UpdateRect();
        break;
    case Type::Maximize:
        // The window may have any size: a maximised window stays a window, the frame scaled to fit.
        ForgetFrame();
        App().SetNeedsRedraw(true);
        break;
    case Type::KeyDown:
    case Type::KeyUp:
        keyCharacter = event.type == Type::KeyDown ? event.character : 0;
        if (event.systemKey)
            OnSysKey(event);
        else
            OnKey(event);
        keyCharacter = 0;
        break;
    case Type::MouseMove:
    case Type::MouseLeave:
    case Type::ButtonDown:
    case Type::ButtonUp:
        OnPointer(event);
        break;
    case Type::DisplayReset:
        if (display != nullptr)
        {
            display->InvalidateTextures();
            RestoreSurfaces();
        }
        break;
    case Type::FileDrop:
        if (fileDropped)
            fileDropped(event.path);
        break;
    case Type::PadDown:
    case Type::PadUp:
        OnPad(event);
        break;
    case Type::PadAdded:
    case Type::PadRemoved:
        // The buttons of a pad that went away are up.
        padButtonsAsKeys.clear();
        OnPadConnection(event.type == Type::PadAdded);
        break;
    case Type::Quit:
    case Type::None:
        break;
    }
}

void Window::OnActivate(bool activated)
{
    if (GetRunMode() == RunMode::ScreenSaver && !activated)
    {
        Destroy();
        return;
    }
    if (activated)
    {
        active = true;
        deactivateCountdown = 0;
    }
    else
        deactivateCountdown = 2; // two more updates, then the loop waits
    UpdateCursorShape();
}

void Window::OnActivateApplication(bool activated)
{
    if (GetRunMode() == RunMode::ScreenSaver && !activated)
        Destroy();
}

void Window::OnKey(const WindowEvent& event)
{
    if (GetRunMode() == RunMode::ScreenSaver)
    {
        Destroy();
        return;
    }
    DispatchKey(event);
}

void Window::OnSysKey(const WindowEvent& event)
{
    if (GetRunMode() == RunMode::ScreenSaver)
    {
        Destroy();
        return;
    }
    if (event.type == WindowEvent::Type::KeyDown && event.key == VirtualKey::Return && !event.repeat)
        SwitchDisplayMode(windowMode == 0 ? 1 : 0);
    DispatchKey(event);
}

InputEvent Window::ToInput(const WindowEvent& event) const
{
    using Type = WindowEvent::Type;
    InputEvent input;
    switch (event.type)
    {
    case Type::KeyDown:
        input.kind = InputEvent::Kind::KeyDown;
        break;
    case Type::KeyUp:
        input.kind = InputEvent::Kind::KeyUp;
        break;
    case Type::ButtonDown:
        input.kind = InputEvent::Kind::ButtonDown;
        break;
    case Type::ButtonUp:
        input.kind = InputEvent::Kind::ButtonUp;
        break;
    case Type::MouseLeave:
        input.kind = InputEvent::Kind::Leave;
        break;
    case Type::PadDown:
        input.kind = InputEvent::Kind::PadDown;
        break;
    case Type::PadUp:
        input.kind = InputEvent::Kind::PadUp;
        break;
    default:
        input.kind = InputEvent::Kind::Move;
        break;
    }
    const bool key = input.kind == InputEvent::Kind::KeyDown || input.kind == InputEvent::Kind::KeyUp;
    const bool pointer =
        event.type == Type::MouseMove || event.type == Type::ButtonDown || event.type == Type::ButtonUp;
    input.key = key ? event.key : 0;
    input.button = event.button == 0 ? MouseButton::Left : MouseButton::Right;
    // Keys and a leave happen where the pointer last was.
    input.x = pointer ? event.x : lastMouseX;
    input.y = pointer ? event.y : lastMouseY;
    input.repeat = key && event.repeat;
    input.character = input.kind == InputEvent::Kind::KeyDown ? event.character : 0;
    const bool pad = input.kind == InputEvent::Kind::PadDown || input.kind == InputEvent::Kind::PadUp;
    input.padButton = pad ? event.padButton : 0;
    // The platform stamps what it can; the rest happened as the window takes it.
    input.seconds = event.seconds > 0.0 ? event.seconds : NowSeconds();
    return input;
}

void Window::DispatchKey(const WindowEvent& event)
{
    const bool down = event.type == WindowEvent::Type::KeyDown;
    MessageResult result = MessageResult::NotHandled;
    if (ApplicationMode* top = InputMode(down ? "A key" : "A key release"))
    {
        const InputEvent input = ToInput(event);
        if (down && PreviewKeyDown(*top, input))
            return;
        result = top->Input(input);
    }
    if (down && result != MessageResult::Handled)
        OnUnhandledKeyDown(event);
}

void Window::OnPad(const WindowEvent& event)
{
    const bool down = event.type == WindowEvent::Type::PadDown;
    MessageResult result = MessageResult::NotHandled;
    const InputEvent input = ToInput(event);
    if (ApplicationMode* top = InputMode(down ? "A pad press" : "A pad release"))
        result = top->Input(input);
    const std::optional<int> key = MenuKeyOfPadButton(event.padButton);
    if (!key)
        return;
    WindowEvent keyEvent;
    keyEvent.key = *key;
    // The key happened when the button did.
    keyEvent.seconds = input.seconds;
    if (down)
    {
        if (result == MessageResult::Handled)
            return;
        padButtonsAsKeys.insert(event.padButton);
        keyEvent.type = WindowEvent::Type::KeyDown;
        HandleMessage(keyEvent);
    }
    else if (padButtonsAsKeys.erase(event.padButton) != 0)
    {
        keyEvent.type = WindowEvent::Type::KeyUp;
        HandleMessage(keyEvent);
    }
}

void Window::OnPointer(const WindowEvent& event)
{
    using Type = WindowEvent::Type;
    switch (event.type)
    {
    case Type::MouseMove:
    {
        WindowEvent inside = event;
        inside.x = std::max(event.x, 0);
        inside.y = std::max(event.y, 0);
        lastMouseX = inside.x;
        lastMouseY = inside.y;
        if (!mouseInside)
        {
            mouseInside = true;
            UpdateCursorShape();
        }
        if (ApplicationMode* top = GetTopMode())
            top->Input(ToInput(inside));
        return;
    }
    case Type::MouseLeave:
        mouseInside = false;
        if (ApplicationMode* top = GetTopMode())
            top->Input(ToInput(event));
        return;
    case Type::ButtonDown:
    case Type::ButtonUp:
        if (GetRunMode() == RunMode::ScreenSaver)
            return Destroy();
        if (ApplicationMode* top = InputMode(event.type == Type::ButtonDown ? "A button press" : "A button release"))
            top->Input(ToInput(event));
        return;
    default:
        return;
    }
}

void Window::UserClose()
{
    bool refused = false;
    BroadcastToModes("ConfirmCloseMessage", true, &refused);
    if (refused || !App().CanClose())
        return;
    if (windowMode == 1)
        SetDisplayMode(0);
    Destroy();
}

void Window::BroadcastToModes(const char* messageName, bool stopWhenRefused, bool* refused)
{
    ObjectMessage message;
    message.sender = -1;
    message.name = Name(messageName);
    // Top first; a copy, since a receiver may queue stack changes (they wait for the next update).
    std::vector<ApplicationMode*> modes;
    for (auto it = modeStack.rbegin(); it != modeStack.rend(); ++it)
        modes.push_back(it->get());
    for (ApplicationMode* mode : modes)
    {
        message.result = false;
        mode->Broadcast(message);
        if (stopWhenRefused && message.result)
        {
            *refused = true;
            return;
        }
    }
}

void Window::SetCursor(CursorShape cursor, Graphics::Image* image, int hotspotX, int hotspotY)
{
    systemCursor = cursor;
    cursorImage = image;
    cursorHotspotX = hotspotX;
    cursorHotspotY = hotspotY;
    UpdateCursorShape();
}

void Window::SetUseSystemCursor(bool use)
{
    useSystemCursor = use;
    UpdateCursorShape();
}

void Window::UpdateCursorShape()
{
    // Inside the window: no platform cursor while a drawn one replaces it, else the chosen one.
    const CursorShape wanted = (!useSystemCursor && active) ? CursorShape::None : systemCursor;
    if (wanted != shownCursor)
    {
        shownCursor = wanted;
        nativeWindow->SetCursorShape(wanted);
    }
}

void Window::SetMousePosition(int x, int y)
{
    // The native window maps frame coordinates to its own.
    nativeWindow->SetMousePosition(x, y);
}

void Window::CaptureMouse(bool capture)
{
    nativeWindow->CaptureMouse(capture);
}

Graphics::ICanvas* Window::GetCanvas()
{
    return screenCanvas != nullptr ? &canvasProxy : nullptr;
}

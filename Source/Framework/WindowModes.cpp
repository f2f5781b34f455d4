// The window's mode stack: queued operations, carried out at the start of each update.
#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"

#include <algorithm>

void Window::QueueModeOperation(ApplicationMode* mode, ModeOperation operation)
{
    // A pop names its mode now: by the time it is carried out the top may be another one.
    if (operation == ModeOperation::Pop && mode == nullptr)
        mode = GetCurrentMode() != nullptr ? GetCurrentMode() : GetTopMode();
    pendingOperations.emplace_back(mode, operation);
}

void Window::QueueModeOperation(std::unique_ptr<ApplicationMode> mode, ModeOperation operation)
{
    QueueModeOperation(mode.release(), operation);
}

ApplicationMode* Window::GetTopMode() const
{
    return modeStack.empty() ? nullptr : modeStack.back().get();
}

ApplicationMode* Window::GetMode(size_t indexFromBottom) const
{
    return indexFromBottom < modeStack.size() ? modeStack[indexFromBottom].get() : nullptr;
}

ApplicationMode* Window::GetCurrentMode() const
{
    if (currentMode != nullptr)
        return currentMode;
    return GetTopMode();
}

void Window::SetCurrentMode(ApplicationMode* mode)
{
    currentMode = mode;
}

void Window::RunInMode(ApplicationMode* mode, const std::function<void()>& function)
{
    currentMode = mode;
    function();
    currentMode = nullptr;
}

bool Window::IsOnStack(const ApplicationMode* mode) const
{
    return std::any_of(modeStack.begin(), modeStack.end(), [mode](const auto& entry) { return entry.get() == mode; });
}

bool Window::IsModeQueued() const
{
    return std::any_of(pendingOperations.begin(), pendingOperations.end(),
                       [](const auto& entry) { return entry.first != nullptr && entry.second != ModeOperation::Pop; });
}

ApplicationMode* Window::InputMode(const char* input)
{
    ApplicationMode* top = GetTopMode();
    if (top != nullptr && IsChangingModes())
    {
        LOG("%s dropped: the screen is changing.\n", input);
        return nullptr;
    }
    return top;
}

void Window::Update(float step)
{
    if (deactivateCountdown > 0 && --deactivateCountdown == 0)
        active = false;

    ApplicationMode* topAtStart = GetTopMode();
    const bool anyQueued = !pendingOperations.empty();
    // Operations queued by Enter or Exit of a mode run in the same pass, after those before them.
    while (!pendingOperations.empty())
    {
        const auto [mode, operation] = pendingOperations.front();
        pendingOperations.erase(pendingOperations.begin());
        CarryOut(mode, operation, topAtStart);
    }
    if (anyQueued)
        LOG("*** Modes on stack: %d\n", static_cast<int>(modeStack.size()));

    ApplicationMode* top = GetTopMode();
    if (top == nullptr)
        return;
    if (top != topAtStart)
        top->Activate();
    top->Update(step);
}

void Window::CarryOut(ApplicationMode* mode, ModeOperation operation, ApplicationMode*& topAtStart)
{
    switch (operation)
    {
    case ModeOperation::Replace:
        if (mode == nullptr)
        {
            LOG("A screen was to be replaced by none; it stays.\n");
            break;
        }
        if (!modeStack.empty())
            PopMode(topAtStart);
        PushMode(mode, topAtStart);
        break;
    case ModeOperation::Push:
        PushMode(mode, topAtStart);
        break;
    case ModeOperation::Pop:
        // A second OK, or a timer after a click: the mode has gone already.
        if (mode == nullptr || !IsOnStack(mode))
        {
            LOG("A screen that has already left was asked to leave again; ignored.\n");
            break;
        }
        if (modeStack.front().get() == mode && !IsModeQueued())
        {
            LOG("The last screen asked to leave with no screen to follow; it stays.\n");
            break;
        }
        PopDownTo(mode, topAtStart);
        break;
    case ModeOperation::PopTo:
        if (mode == nullptr)
        {
            LOG("The screens were to be popped down to none; they stay.\n");
            break;
        }
        while (!modeStack.empty() && modeStack.back().get() != mode)
            PopMode(topAtStart);
        if (modeStack.empty())
            PushMode(mode, topAtStart);
        break;
    }
}

void Window::PopDownTo(ApplicationMode* mode, ApplicationMode*& topAtStart)
{
    // The modes above were opened over it after it asked to leave, and cannot stay without it.
    while (!modeStack.empty())
    {
        const bool last = modeStack.back().get() == mode;
        PopMode(topAtStart);
        if (last)
            break;
    }
}

void Window::PushMode(ApplicationMode* mode, ApplicationMode*& topAtStart)
{
    if (mode == nullptr)
        return;
    if (IsOnStack(mode))
    {
        // The stack owns each mode once; a second push would free it twice.
        LOG("A mode already on the stack was pushed again; ignored.\n");
        return;
    }
    if (!modeStack.empty() && modeStack.back().get() == topAtStart)
    {
        topAtStart->Deactivate();
        topAtStart = nullptr;
    }
    modeStack.emplace_back(mode);
    mode->AttachHost(this);
    mode->Enter();
}

void Window::PopMode(ApplicationMode*& topAtStart)
{
    ApplicationMode* top = modeStack.back().get();
    if (top == topAtStart)
    {
        top->Deactivate();
        topAtStart = nullptr;
    }
    top->Exit();
    if (currentMode == top)
        currentMode = nullptr;
    // Out of the stack before it is destroyed, so its destructor sees the stack without it.
    std::unique_ptr<ApplicationMode> popped = std::move(modeStack.back());
    modeStack.pop_back();
    // Further pops of it would name a freed mode, whose address a new mode may take.
    const auto stale = std::remove_if(pendingOperations.begin(), pendingOperations.end(),
                                      [gone = popped.get()](const auto& entry)
                                      { return entry.second == ModeOperation::Pop && entry.first == gone; });
    if (stale != pendingOperations.end())
    {
        LOG("A screen that has already left was asked to leave again; ignored.\n");
        pendingOperations.erase(stale, pendingOperations.end());
    }
    popped.reset();
}

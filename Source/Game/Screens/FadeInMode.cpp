#include "Game/Screens/FadeInMode.h"

#include "Framework/Application.h"
#include "Framework/CompositeTasks.h"
#include "Framework/Interpolator.h"
#include "Framework/SimpleTasks.h"
#include "Game/Screens/FillScreenNode.h"
#include "Scene/NodeTasks.h"

FadeInMode::FadeInMode(std::unique_ptr<ApplicationMode> target, ModeOperation operation, float duration,
                       const ColorF& color)
    : target(std::move(target)), operation(operation), duration(duration), color(color),
      fadingOut(this->target != nullptr || operation == ModeOperation::Pop)
{
    // Drawn over the screen below without the dialogs' darkening, which would jump to half dark
    // at the first frame of the fade and back to full light at its end.
    drawMode = kOverlay;
}

FadeInMode::~FadeInMode() = default;

void FadeInMode::Enter()
{
    SceneApplicationMode::Enter();
    auto made = std::make_unique<FillScreenNode>(ColorF{color.r, color.g, color.b, fadingOut ? 0.0f : 1.0f});
    FillScreenNode* cover = made.get();
    Add(std::move(made));
    cover->SetParent(root);

    auto fade = std::make_unique<SerialTask>();
    fade->Add(
        std::make_unique<NodeAlphaTask>(fadingOut ? 1.0f : 0.0f, duration, std::make_shared<LinearInterpolator>()));
    fade->Add(std::make_unique<FunctionTask<Object>>(
        [this](Object*, float)
        {
            Window* window = Application::GetWindow();
            // A close names the screen it closes, the one under the cover, before the cover goes.
            ApplicationMode* closing = operation == ModeOperation::Pop ? ModeBelow(*window) : nullptr;
            window->QueueModeOperation(this, ModeOperation::Pop);
            if (fadingOut && operation == ModeOperation::Pop)
                window->QueueModeOperation(closing, ModeOperation::Pop);
            else if (fadingOut)
                window->QueueModeOperation(std::move(target), operation);
            handedOver = true;
            return TaskStatus::Done;
        }));
    cover->AddTask(std::move(fade));
}

ApplicationMode* FadeInMode::ModeBelow(const Window& window) const
{
    for (size_t index = 1; index < window.GetModeCount(); ++index)
        if (window.GetMode(index) == this)
            return window.GetMode(index - 1);
    return nullptr;
}

void FadeInMode::Exit()
{
    // Only a fade that has made its change uncovers the new screen; one ended by the window
    // closing (the window is going, and the application no longer hands it out) queues nothing.
    Window* window = Application::Exists() ? Application::GetWindow() : nullptr;
    if (fadingOut && handedOver && window != nullptr)
        window->QueueModeOperation(std::make_unique<FadeInMode>(nullptr, ModeOperation::Replace, duration, color),
                                   ModeOperation::Push);
    SceneApplicationMode::Exit();
}

void FadeTo(std::unique_ptr<ApplicationMode> mode, ModeOperation operation, float duration, const ColorF& color)
{
    Application::GetWindow()->QueueModeOperation(
        std::make_unique<FadeInMode>(std::move(mode), operation, duration, color), ModeOperation::Push);
}

void FadeClose(float duration, const ColorF& color)
{
    FadeTo(nullptr, ModeOperation::Pop, duration, color);
}

#include "Game/Results/InGameMenuMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"
#include "Game/Results/InGameQuitConfirmMode.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenOpeners.h"

namespace
{
const Name kButtonClick("ButtonClick");

void PushOnTop(std::unique_ptr<ApplicationMode> mode, const char* screen)
{
    if (!mode)
    {
        LOG("The screen %s is not available here.\n", screen);
        return;
    }
    if (Application::Exists() && Application::GetWindow() != nullptr)
        Application::GetWindow()->QueueModeOperation(std::move(mode), ModeOperation::Push);
}
} // namespace

void InGameMenuMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor();
    // Without the layout the menu cannot be left: the pause ends at once instead.
    if (InstantiateOptional(*this, kLayout) == nullptr)
    {
        LOG("The scene layout '%s' is missing: the pause menu closes.\n", kLayout);
        if (Application::Exists() && Application::GetWindow() != nullptr)
            Application::GetWindow()->QueueModeOperation(nullptr, ModeOperation::Pop);
        return;
    }
    RouteObjectMessage(Name("button_resume"), kButtonClick, &InGameMenuMode::OnResume);
    RouteObjectMessage(Name("button_options"), kButtonClick, &InGameMenuMode::OnOptions);
    RouteObjectMessage(Name("button_menu"), kButtonClick, &InGameMenuMode::OnMenu);
    RouteObjectMessage(Name("button_quit"), kButtonClick, &InGameMenuMode::OnQuit);
    RouteObjectMessage(Name("button_trophy"), kButtonClick, &InGameMenuMode::OnTrophy);
}

void InGameMenuMode::OnResume(const ObjectMessage&)
{
    if (Application::Exists() && Application::GetWindow() != nullptr)
        Application::GetWindow()->QueueModeOperation(nullptr, ModeOperation::Pop);
}

void InGameMenuMode::OnOptions(const ObjectMessage&)
{
    PushOnTop(MakeScreen(ScreenNames::kOptions, nullptr), ScreenNames::kOptions);
}

void InGameMenuMode::OnMenu(const ObjectMessage&)
{
    PushOnTop(std::make_unique<InGameQuitConfirmMode>(), "InGameQuitConfirmMode");
}

void InGameMenuMode::OnQuit(const ObjectMessage&)
{
    PushOnTop(MakeScreen(ScreenNames::kQuitConfirm, nullptr), ScreenNames::kQuitConfirm);
}

void InGameMenuMode::OnTrophy(const ObjectMessage&)
{
    auto room = MakeScreen(ScreenNames::kTrophies, nullptr);
    if (!room)
    {
        LOG("The screen %s is not available here.\n", ScreenNames::kTrophies);
        return;
    }
    FadeTo(std::move(room), ModeOperation::Push);
}

/*
 * Runs the pause menu pushed over a playing level. Enter makes sure the layout is loaded,
 * instantiates it and routes each button's click to a handler. Each handler either pushes a screen
 * on top through the window's queue, or pops the menu to resume play. The practice button is wired
 * only when the offer given to the menu holds a definition.
 */
#include "Game/Results/InGameMenuMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Results/InGameQuitConfirmMode.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Game/Selection/PracticeSetupMode.h"
#include "Platform/VirtualKeys.h"
#include "Scene/SceneLayout.h"

namespace
{
const Name kButtonClick("ButtonClick");

// A null mode, meaning the screen cannot be made here, is logged and nothing is pushed; without a
// window the mode is dropped without a log.
void PushOnTop(Window* window, std::unique_ptr<ApplicationMode> mode, const char* screen)
{
    if (!mode)
    {
        LOG("The screen %s is not available here.\n", screen);
        return;
    }
    if (window != nullptr)
        window->QueueModeOperation(std::move(mode), ModeOperation::Push);
}
} // namespace

void InGameMenuMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    // A level started from the command line never passed the loading screen that loads it.
    ResourceManager& resources = services.resources;
    // The layout is checked before loading, so later pauses do not load the file again.
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        resources.Load(kLayoutFile);
    // Without the layout the menu cannot be left: the pause ends at once instead.
    if (InstantiateOptional(services.resources, *this, kLayout) == nullptr)
    {
        LOG("The scene layout '%s' is missing from %s: the pause menu closes.\n", kLayout, kLayoutFile);
        // The menu queues its own pop before any button is routed, so control goes back to the
        // level.
        Resume();
        return;
    }
    RouteObjectMessage(Name("button_resume"), kButtonClick, &InGameMenuMode::OnResume);
    RouteObjectMessage(Name("button_options"), kButtonClick, &InGameMenuMode::OnOptions);
    if (practice.definition != nullptr)
        RouteObjectMessage(Name("button_practice"), kButtonClick, &InGameMenuMode::OnPractice);
    else
        HideAndDisable(FindNodeBelow(GetRoot(), "button_practice"));
    RouteObjectMessage(Name("button_menu"), kButtonClick, &InGameMenuMode::OnMenu);
    RouteObjectMessage(Name("button_quit"), kButtonClick, &InGameMenuMode::OnQuit);
    RouteObjectMessage(Name("button_trophy"), kButtonClick, &InGameMenuMode::OnTrophy);
}

MessageResult InGameMenuMode::KeyDown(int key)
{
    // Escape paused the level and Escape resumes it.
    if (key == VirtualKey::Escape)
    {
        Resume();
        return MessageResult::Handled;
    }
    // Every other key goes to the router's default handling.
    return MessageRouter::KeyDown(key);
}

void InGameMenuMode::Resume()
{
    if (services.window != nullptr)
        services.window->QueueModeOperation(this, ModeOperation::Pop);
}

void InGameMenuMode::OnResume(const ObjectMessage&)
{
    Resume();
}

void InGameMenuMode::OnPractice(const ObjectMessage&)
{
    // The practice setup gets the offer worked out when the menu was opened.
    PushOnTop(services.window, std::make_unique<PracticeSetupMode>(services, practice), "PracticeSetupMode");
}

void InGameMenuMode::OnOptions(const ObjectMessage&)
{
    // MakeScreen can return null; PushOnTop logs that case.
    PushOnTop(services.window, MakeScreen(ScreenNames::kOptions, nullptr), ScreenNames::kOptions);
}

void InGameMenuMode::OnMenu(const ObjectMessage&)
{
    // The menu button first asks for confirmation before the level is left.
    PushOnTop(services.window, std::make_unique<InGameQuitConfirmMode>(services), "InGameQuitConfirmMode");
}

void InGameMenuMode::OnQuit(const ObjectMessage&)
{
    PushOnTop(services.window, MakeScreen(ScreenNames::kQuitConfirm, nullptr), ScreenNames::kQuitConfirm);
}

void InGameMenuMode::OnTrophy(const ObjectMessage&)
{
    auto room = MakeScreen(ScreenNames::kTrophies, nullptr);
    if (!room)
    {
        LOG("The screen %s is not available here.\n", ScreenNames::kTrophies);
        return;
    }
    // The trophy room goes through FadeTo with a push, instead of PushOnTop, so it gets its own
    // null check and log above.
    FadeTo(std::move(room), ModeOperation::Push);
}

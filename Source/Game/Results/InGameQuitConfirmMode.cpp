/*
 * Shows the leave-level confirmation over the pause menu. Enter loads the options layout file when
 * the quit layout is not yet registered, instantiates the layout, puts this mode's own question
 * into the dialog's text, and routes the cancel and OK clicks. Cancel pops only this mode. OK
 * queues the main menu with PopTo. Every mode change goes through the window's queue, and nothing
 * is queued when there is no window.
 */
#include "Game/Results/InGameQuitConfirmMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Comfort/TextSizeFit.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/SceneLayout.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
// The question's font at 100 %; the player's text size picks a larger one where it fits.
constexpr const char* kDialogFont = "font_ui";
constexpr const char* kLayoutFile = "options";

// This overload hands a newly made mode over to the window. The other overload names a mode that
// already exists, here always this one.
void Queue(Window* window, std::unique_ptr<ApplicationMode> mode, ModeOperation operation)
{
    if (window != nullptr)
        window->QueueModeOperation(std::move(mode), operation);
}

void Queue(Window* window, ApplicationMode* mode, ModeOperation operation)
{
    if (window != nullptr)
        window->QueueModeOperation(mode, operation);
}
} // namespace

void InGameQuitConfirmMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor(services);
    ResourceManager& resources = services.resources;
    // The layout file is loaded only when the layout is not registered, so opening the dialog a
    // second time loads nothing.
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        resources.Load(kLayoutFile);
    // Without the dialog there is nothing to confirm with: it closes at once.
    SceneNode* layout = InstantiateOptional(services.resources, *this, kLayout);
    if (layout == nullptr)
    {
        LOG("The scene layout '%s' is missing: the quit confirmation closes.\n", kLayout);
        Queue(services.window, this, ModeOperation::Pop);
        return;
    }
    // The dialog is the quit dialog's: its question is this one's own.
    if (auto* text = FindNodeAs<TextSpriteNode>(layout, "text"))
    {
        text->SetText(LookupText(kQuestion));
        // The question's size is capped by the room above the OK button, keeping an 8-unit gap, so
        // a larger text size cannot run into the buttons.
        if (const SceneNode* ok = FindNode(layout, "button_ok"))
            Comfort::KeepTextSizeFitted(*text, services.resources, kDialogFont, Comfort::RoomAbove(*text, *ok, 8.0f));
    }
    // The routes are set only after the layout exists; on the missing-layout path the mode is
    // popped before any route is made.
    RouteObjectMessage(Name("button_cancel"), kButtonClick, &InGameQuitConfirmMode::OnCancel);
    RouteObjectMessage(Name("button_ok"), kButtonClick, &InGameQuitConfirmMode::OnOk);
}

void InGameQuitConfirmMode::OnCancel(const ObjectMessage&)
{
    Queue(services.window, this, ModeOperation::Pop);
}

void InGameQuitConfirmMode::OnOk(const ObjectMessage&)
{
    Queue(services.window, std::make_unique<MainMenuMode>(services), ModeOperation::PopTo);
}

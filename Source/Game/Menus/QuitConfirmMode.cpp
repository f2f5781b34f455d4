/*
 * Puts the quit question over the screen beneath it. Enter loads the options file when the quit
 * layout is not yet known, instantiates the layout, sets the question text and keeps its size
 * fitted above the OK button. It then routes OK and Cancel. OK asks the window to close, and
 * Cancel queues this mode's pop.
 */
#include "Game/Menus/QuitConfirmMode.h"

#include "Framework/Application.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Comfort/TextSizeFit.h"
#include "Game/Menus/MenuFiles.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
// The question's font at 100 %; the player's text size picks a larger one where it fits.
constexpr const char* kDialogFont = "font_ui";
} // namespace

QuitConfirmMode::QuitConfirmMode(const GameServices& services) : services(services)
{
    drawMode = kTranslucent;
}

QuitConfirmMode::~QuitConfirmMode() = default;

void QuitConfirmMode::Enter()
{
    SceneApplicationMode::Enter();
    // The quit layout is kept in the options file, so that file is the one loaded.
    if (services.resources.GetObject<SceneLayout>(Name(kQuitLayout)) == nullptr)
        services.resources.Load(kOptionsFile);
    layoutNode = InstantiateRequired(services.resources, *this, kQuitLayout, kOptionsFile);
    if (auto* text = FindNodeAs<TextSpriteNode>(layoutNode, "text"))
    {
        text->SetText(LookupText("text.quit_confirm"));
        // Without an OK button the text is not fitted.
        if (const SceneNode* ok = FindNode(layoutNode, "button_ok"))
            Comfort::KeepTextSizeFitted(*text, services.resources, kDialogFont, Comfort::RoomAbove(*text, *ok, 8.0f));
    }
    RouteObjectMessage(Name("button_ok"), kButtonClick, &QuitConfirmMode::OnOk);
    RouteObjectMessage(Name("button_cancel"), kButtonClick, &QuitConfirmMode::OnCancel);
}

void QuitConfirmMode::OnOk(const ObjectMessage&)
{
    services.window->RequestClose();
}

void QuitConfirmMode::OnCancel(const ObjectMessage&)
{
    services.window->QueueModeOperation(this, ModeOperation::Pop);
}

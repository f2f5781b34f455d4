#include "Game/Menus/QuitConfirmMode.h"

#include "Framework/Application.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Menus/MenuFiles.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
} // namespace

QuitConfirmMode::QuitConfirmMode(const GameServices& services) : services(services)
{
    drawMode = kTranslucent;
}

QuitConfirmMode::~QuitConfirmMode() = default;

void QuitConfirmMode::Enter()
{
    SceneApplicationMode::Enter();
    if (services.resources.GetObject<SceneLayout>(Name(kQuitLayout)) == nullptr)
        services.resources.Load(kOptionsFile);
    layoutNode = InstantiateRequired(services.resources, *this, kQuitLayout, kOptionsFile);
    if (auto* text = FindNodeAs<TextSpriteNode>(layoutNode, "text"))
        text->SetText(LookupText("text.quit_confirm"));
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

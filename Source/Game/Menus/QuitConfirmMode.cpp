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

QuitConfirmMode::QuitConfirmMode()
{
    drawMode = kTranslucent;
}

QuitConfirmMode::~QuitConfirmMode() = default;

void QuitConfirmMode::Enter()
{
    SceneApplicationMode::Enter();
    if (ResourceManager::Instance().GetObject<SceneLayout>(Name(kQuitLayout)) == nullptr)
        ResourceManager::Instance().Load(kOptionsFile);
    layoutNode = InstantiateRequired(*this, kQuitLayout, kOptionsFile);
    if (auto* text = FindNodeAs<TextSpriteNode>(layoutNode, "text"))
        text->SetText(LookupText("text.quit_confirm"));
    RouteObjectMessage(Name("button_ok"), kButtonClick, &QuitConfirmMode::OnOk);
    RouteObjectMessage(Name("button_cancel"), kButtonClick, &QuitConfirmMode::OnCancel);
}

void QuitConfirmMode::OnOk(const ObjectMessage&)
{
    Application::GetWindow()->RequestClose();
}

void QuitConfirmMode::OnCancel(const ObjectMessage&)
{
    Application::GetWindow()->QueueModeOperation(this, ModeOperation::Pop);
}

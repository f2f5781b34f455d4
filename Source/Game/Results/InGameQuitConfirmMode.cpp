#include "Game/Results/InGameQuitConfirmMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/MenuCursor.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/SceneLayout.h"
#include "Scene/TextSpriteNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr const char* kLayoutFile = "options";

void Queue(std::unique_ptr<ApplicationMode> mode, ModeOperation operation)
{
    if (Application::Exists() && Application::GetWindow() != nullptr)
        Application::GetWindow()->QueueModeOperation(std::move(mode), operation);
}

void Queue(ApplicationMode* mode, ModeOperation operation)
{
    if (Application::Exists() && Application::GetWindow() != nullptr)
        Application::GetWindow()->QueueModeOperation(mode, operation);
}
} // namespace

void InGameQuitConfirmMode::Enter()
{
    SceneApplicationMode::Enter();
    UseMenuCursor();
    ResourceManager& resources = ResourceManager::Instance();
    if (resources.GetObject<SceneLayout>(Name(kLayout)) == nullptr)
        resources.Load(kLayoutFile);
    // Without the dialog there is nothing to confirm with: it closes at once.
    SceneNode* layout = InstantiateOptional(*this, kLayout);
    if (layout == nullptr)
    {
        LOG("The scene layout '%s' is missing: the quit confirmation closes.\n", kLayout);
        Queue(this, ModeOperation::Pop);
        return;
    }
    // The dialog is the quit dialog's: its question is this one's own.
    if (auto* text = FindNodeAs<TextSpriteNode>(layout, "text"))
        text->SetText(LookupText(kQuestion));
    RouteObjectMessage(Name("button_cancel"), kButtonClick, &InGameQuitConfirmMode::OnCancel);
    RouteObjectMessage(Name("button_ok"), kButtonClick, &InGameQuitConfirmMode::OnOk);
}

void InGameQuitConfirmMode::OnCancel(const ObjectMessage&)
{
    Queue(this, ModeOperation::Pop);
}

void InGameQuitConfirmMode::OnOk(const ObjectMessage&)
{
    Queue(std::make_unique<MainMenuMode>(), ModeOperation::PopTo);
}

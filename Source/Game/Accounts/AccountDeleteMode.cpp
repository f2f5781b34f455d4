/*
 * A translucent dialog over the profile screen. Enter loads the profiles file only when the layout
 * is not already loaded, builds the layout and routes clicks to OnButton. Any button queues a pop
 * of the dialog; yes first deletes the account in the stored folder, provided more than one
 * account exists.
 */
#include "Game/Accounts/AccountDeleteMode.h"

#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Accounts/AccountFiles.h"
#include "Game/Accounts/DialogDimming.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/ButtonNode.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

AccountDeleteMode::AccountDeleteMode(const GameServices& services, const Account& account)
    : services(services), accounts(services.accounts), name(account.Name()), directory(account.Directory())
{
    drawMode = kTranslucent;
}

AccountDeleteMode::~AccountDeleteMode() = default;

void AccountDeleteMode::Enter()
{
    SceneApplicationMode::Enter();
    AddDialogDimming(*this);
    // Opened over the profile screen, which has loaded the file.
    if (services.resources.GetObject<SceneLayout>(Name(kDeleteProfileLayout)) == nullptr)
        services.resources.Load(kProfilesFile);
    SceneNode* layoutNode = InstantiateRequired(services.resources, *this, kDeleteProfileLayout, kProfilesFile);
    // The question names the profile when the layout has a place for it.
    if (auto* shown = FindNodeAs<TextSpriteNode>(layoutNode, "text_profile_name"))
        shown->SetText(name);
    RouteMessage(Name("ButtonClick"), &AccountDeleteMode::OnButton);
}

void AccountDeleteMode::OnButton(const ObjectMessage& message)
{
    const Object* sender = GetObject(message.sender);
    // Messages from senders that are not buttons are ignored.
    if (dynamic_cast<const ButtonNode*>(sender) == nullptr)
        return;
    if (sender->GetName() == Name("button_yes") && accounts.Accounts().size() > 1)
        for (Account* account : accounts.Accounts())
            if (account->Directory() == directory)
            {
                accounts.Delete(*account);
                break;
            }
    // The pop happens at the next update. A second click before then queues another pop, which
    // CarryOut ignores once the dialog has gone.
    services.window->QueueModeOperation(this, ModeOperation::Pop);
}

#include "Game/Accounts/AccountScreens.h"

#include "Game/Accounts/AccountMode.h"
#include "Game/Accounts/NewAccountMode.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Scene/SceneNode.h"

void RegisterAccountScreens()
{
    RegisterScreen(ScreenNames::kAccounts,
                   [](MainMenuMode* menu) { return std::make_unique<AccountMode>(menu, AccountManager::Instance()); });
    RegisterScreen(ScreenNames::kFirstProfile,
                   [](MainMenuMode*) { return std::make_unique<NewAccountMode>(true, AccountManager::Instance()); });
}

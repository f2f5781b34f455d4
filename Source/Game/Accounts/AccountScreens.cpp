/*
 * Registers two screen openers, each holding its own copy of the services. The accounts screen
 * receives the menu that opens it. The first-profile screen ignores the menu and opens the
 * new-profile dialog in replacing mode.
 */
#include "Game/Accounts/AccountScreens.h"

#include "Game/Accounts/AccountMode.h"
#include "Game/Accounts/NewAccountMode.h"
#include "Game/Screens/ScreenOpeners.h"
#include "Scene/SceneNode.h"

void RegisterAccountScreens(const GameServices& services)
{
    RegisterScreen(ScreenNames::kAccounts,
                   [services](MainMenuMode* menu) { return std::make_unique<AccountMode>(services, menu); });
    RegisterScreen(ScreenNames::kFirstProfile,
                   [services](MainMenuMode*) { return std::make_unique<NewAccountMode>(services, true); });
}

/*
 * Binds each menu screen name to a factory that builds its mode from a by-value copy of the
 * services. The main-menu argument is ignored.
 */
#include "Game/Menus/MenuScreens.h"

#include "Game/Menus/CreditsMode.h"
#include "Game/Menus/HighScoresMode.h"
#include "Game/Menus/OptionsMode.h"
#include "Game/Menus/QuitConfirmMode.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/ScreenOpeners.h"

void RegisterMenuScreens(const GameServices& services)
{
    RegisterScreen(ScreenNames::kOptions,
                   [services](MainMenuMode*) { return std::make_unique<OptionsMode>(services); });
    RegisterScreen(ScreenNames::kQuitConfirm,
                   [services](MainMenuMode*) { return std::make_unique<QuitConfirmMode>(services); });
    RegisterScreen(ScreenNames::kCredits,
                   [services](MainMenuMode*) { return std::make_unique<CreditsMode>(services); });
    RegisterScreen(ScreenNames::kHighScores,
                   [services](MainMenuMode*) {
                       // The user data directory is asked for each time the high-score screen is
                       // built. The screen gets no table name and rank -1.
                       return std::make_unique<HighScoresMode>(services, services.accounts.GetUserDataDirectory(),
                                                               std::string(), -1);
                   });
}

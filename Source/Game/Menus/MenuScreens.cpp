#include "Game/Menus/MenuScreens.h"

#include "Audio/MixerSoundManager.h"
#include "Game/Menus/CreditsMode.h"
#include "Game/Menus/HighScoresMode.h"
#include "Game/Menus/OptionsMode.h"
#include "Game/Menus/QuitConfirmMode.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/ScreenOpeners.h"

void RegisterMenuScreens()
{
    RegisterScreen(ScreenNames::kOptions,
                   [](MainMenuMode*) { return std::make_unique<OptionsMode>(MixerSoundManager::Instance()); });
    RegisterScreen(ScreenNames::kQuitConfirm, [](MainMenuMode*) { return std::make_unique<QuitConfirmMode>(); });
    RegisterScreen(ScreenNames::kCredits, [](MainMenuMode*) { return std::make_unique<CreditsMode>(); });
    RegisterScreen(ScreenNames::kHighScores,
                   [](MainMenuMode*) {
                       return std::make_unique<HighScoresMode>(AccountManager::Instance().GetUserDataDirectory(),
                                                               std::string(), -1);
                   });
}

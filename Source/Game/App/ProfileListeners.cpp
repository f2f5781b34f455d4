#include "Game/App/ProfileListeners.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Game/Progress/AccountManager.h"

void FollowProfilesWithWindow(Window& window)
{
    AccountManager& accounts = AccountManager::Instance();
    window.OnProfileChanged(accounts.CurrentDirectory(), false);
    // The window is looked up on each change: it goes before the profiles at shut-down.
    accounts.AddListener(
        []
        {
            if (Window* main = Application::GetWindow())
                main->OnProfileChanged(AccountManager::Instance().CurrentDirectory(), true);
        });
}

void FollowProfilesWithSound(MixerSoundManager& sound)
{
    AccountManager& accounts = AccountManager::Instance();
    sound.SetProfileDirectory(accounts.CurrentDirectory());
    accounts.AddListener(
        [&sound]
        {
            sound.SetProfileDirectory(AccountManager::Instance().CurrentDirectory());
            sound.LoadSoundSettings();
        });
}

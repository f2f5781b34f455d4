#include "Game/App/ProfileListeners.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Timing/PlaySettings.h"
#include "Platform/Display/Letterbox.h"

namespace
{
void ApplyProfileToWindow()
{
    const std::string directory = AccountManager::Instance().CurrentDirectory();
    Kestrum::Letterbox::SetWholeNumberScaling(PlaySettings::Load(directory).wholeNumberScaling);
    if (Window* main = Application::GetWindow())
        main->OnProfileChanged(directory, true);
}
} // namespace

void FollowProfilesWithWindow(Window& window)
{
    AccountManager& accounts = AccountManager::Instance();
    window.OnProfileChanged(accounts.CurrentDirectory(), false);
    Kestrum::Letterbox::SetWholeNumberScaling(PlaySettings::Load(accounts.CurrentDirectory()).wholeNumberScaling);
    // The window is looked up on each change: it goes before the profiles at shut-down.
    accounts.currentChanged.connect(&ApplyProfileToWindow);
}

void FollowProfilesWithSound(MixerSoundManager& sound)
{
    AccountManager& accounts = AccountManager::Instance();
    sound.SetProfileDirectory(accounts.CurrentDirectory());
    accounts.currentChanged.connect(
        [&sound]
        {
            sound.SetProfileDirectory(AccountManager::Instance().CurrentDirectory());
            sound.LoadSoundSettings();
        });
}

/*
 * Each function applies the current profile's settings once, then connects to the accounts'
 * currentChanged signal to apply them again on every later selection. The lambdas capture the
 * accounts and the target by reference.
 */
#include "Game/App/ProfileListeners.h"

#include "Audio/MixerSoundManager.h"
#include "Base/Log.h"
#include "Framework/Window.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Timing/PlaySettings.h"
#include "Platform/Display/Letterbox.h"

void FollowProfilesWithWindow(AccountManager& accounts, Window& window)
{
    // The flag is false for the start and true for the later selections passed by the listener
    // below.
    window.OnProfileChanged(accounts.CurrentDirectory(), false);
    Kestrum::Letterbox::SetWholeNumberScaling(PlaySettings::Load(accounts.CurrentDirectory()).wholeNumberScaling);
    accounts.currentChanged.connect(
        [&accounts, &window]
        {
            // Read once so that the scaling and the window use the same directory.
            const std::string directory = accounts.CurrentDirectory();
            Kestrum::Letterbox::SetWholeNumberScaling(PlaySettings::Load(directory).wholeNumberScaling);
            window.OnProfileChanged(directory, true);
        });
}

void FollowProfilesWithSound(AccountManager& accounts, MixerSoundManager& sound)
{
    sound.SetProfileDirectory(accounts.CurrentDirectory());
    accounts.currentChanged.connect(
        [&accounts, &sound]
        {
            sound.SetProfileDirectory(accounts.CurrentDirectory());
            // Only a later selection reloads the sound settings; the start sets the directory
            // alone.
            sound.LoadSoundSettings();
        });
}

namespace
{
void UseComfortOf(const std::string& directory)
{
    const ComfortSettings comfort = ComfortSettings::Load(directory);
    // Only settings that differ from the defaults are logged; they are applied either way.
    if (comfort != ComfortSettings{})
        LOG("Comfort: reduced flashing %s, reduced motion %s, text size %d %%\n",
            comfort.reducedFlashing ? "on" : "off", comfort.reducedMotion ? "on" : "off", comfort.textSizePercent);
    Comfort::SetCurrent(comfort);
}
} // namespace

void FollowProfilesWithComfort(AccountManager& accounts)
{
    UseComfortOf(accounts.CurrentDirectory());
    accounts.currentChanged.connect([&accounts] { UseComfortOf(accounts.CurrentDirectory()); });
}

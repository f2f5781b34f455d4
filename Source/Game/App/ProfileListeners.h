#pragma once
// The engine's per-player stores follow the current profile: the window's display setting and
// the sound and comfort settings are read from the profile folder at start and again after every selection.
class AccountManager;
class MixerSoundManager;
class Window;

// Reads the setting now (without switching) and switches on later selections; the window must
// outlive the accounts' listeners or leave before the next selection.
void FollowProfilesWithWindow(AccountManager& accounts, Window& window);
void FollowProfilesWithSound(AccountManager& accounts, MixerSoundManager& sound);
// The comfort settings the effects and texts read (Comfort::Current).
void FollowProfilesWithComfort(AccountManager& accounts);

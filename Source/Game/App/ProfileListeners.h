#pragma once
// The engine's per-player stores follow the current profile: the window's display setting and
// the sound settings are read from the profile folder at start and again after every selection.
class MixerSoundManager;
class Window;

// Reads the setting now (without switching) and switches on later selections.
void FollowProfilesWithWindow(Window& window);
void FollowProfilesWithSound(MixerSoundManager& sound);

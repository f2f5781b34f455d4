#pragma once
// Registers the profile screens with the front end (the menu's "button_change" and the first
// run's new-profile dialog), over the game's profiles.
struct GameServices;

void RegisterAccountScreens(const GameServices& services);

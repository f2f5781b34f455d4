#pragma once
// Registers the menu's small screens with the front end: options, quit confirmation, credits
// and high scores.
struct GameServices;

void RegisterMenuScreens(const GameServices& services);

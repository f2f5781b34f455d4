#pragma once
// The screens the main menu's buttons open. Screens of subsystems above the menu register here
// at start-up (by the button's object name), so the menu opens them without knowing them.
#include <functional>
#include <map>
#include <memory>
#include <string>

class ApplicationMode;

using MenuScreenMaker = std::function<std::unique_ptr<ApplicationMode>()>;

// The button's "ButtonClick" fades to the screen made, pushed over the menu. An empty maker
// removes the entry.
void SetMenuScreen(const std::string& buttonName, MenuScreenMaker maker);
const std::map<std::string, MenuScreenMaker>& GetMenuScreens();

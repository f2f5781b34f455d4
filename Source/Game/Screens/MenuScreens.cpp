/*
 * Keeps the button-name-to-maker registry in a function-local static map, built on first call; an
 * empty maker erases the name.
 */
#include "Game/Screens/MenuScreens.h"

namespace
{
std::map<std::string, MenuScreenMaker>& Screens()
{
    static std::map<std::string, MenuScreenMaker> screens;
    return screens;
}
} // namespace

void SetMenuScreen(const std::string& buttonName, MenuScreenMaker maker)
{
    if (maker)
        Screens()[buttonName] = std::move(maker);
    else
        Screens().erase(buttonName);
}

const std::map<std::string, MenuScreenMaker>& GetMenuScreens()
{
    return Screens();
}

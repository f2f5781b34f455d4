/*
 * Keeps the registry of screen makers by name in a function-local static map. MakeScreen passes
 * the opening menu, or null, to the maker, and logs the name when no maker is found.
 */
#include "Game/Screens/ScreenOpeners.h"

#include "Base/Log.h"
#include "Framework/ApplicationMode.h"

#include <map>

namespace
{
std::map<std::string, ScreenMaker>& Makers()
{
    static std::map<std::string, ScreenMaker> makers;
    return makers;
}
} // namespace

void RegisterScreen(const std::string& name, ScreenMaker maker)
{
    // Registering a name again replaces its maker. An empty maker is stored, but MakeScreen treats
    // it as not registered.
    Makers()[name] = std::move(maker);
}

void ClearScreens()
{
    Makers().clear();
}

std::unique_ptr<ApplicationMode> MakeScreen(const std::string& name, MainMenuMode* menu)
{
    const auto found = Makers().find(name);
    if (found == Makers().end() || !found->second)
    {
        LOG("No screen '%s' is registered\n", name.c_str());
        return nullptr;
    }
    return found->second(menu);
}

/*
 * Keeps the name-to-maker registry in a function-local static map; each MakeScreen call runs the
 * maker again, so every call gives a new screen.
 */
#include "Game/Screens/ScreenMakers.h"

#include <map>

#include "Framework/ApplicationMode.h"

namespace
{
std::map<std::string, ScreenMaker>& Makers()
{
    static std::map<std::string, ScreenMaker> makers;
    return makers;
}
} // namespace

void SetScreenMaker(const std::string& screen, ScreenMaker maker)
{
    // Registering a name again replaces its maker; an empty maker erases the name.
    if (maker)
        Makers()[screen] = std::move(maker);
    else
        Makers().erase(screen);
}

std::unique_ptr<ApplicationMode> MakeScreen(const std::string& screen)
{
    const auto it = Makers().find(screen);
    return it != Makers().end() ? it->second() : nullptr;
}

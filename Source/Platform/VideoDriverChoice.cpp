/*
 * Chooses SDL's video driver hint from a snapshot of the environment. CurrentVideoDriverSession
 * reads the variables and ChooseVideoDrivers decides, so the decision can be tested with any
 * session.
 */
#include "Platform/VideoDriverChoice.h"

#include <cstdlib>
#include <cstring>

namespace
{
bool IsSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}
} // namespace

std::string ChooseVideoDrivers(const VideoDriverSession& session, bool headless)
{
    if (headless)
        return "dummy";
    // Returning empty leaves SDL to act on the player's SDL_VIDEODRIVER itself.
    if (IsSet(session.requested))
        return "";
    // Without WAYLAND_DISPLAY the Wayland driver connects to the session's default socket.
    if (IsSet(session.waylandDisplay) ||
        (session.sessionType != nullptr && std::strcmp(session.sessionType, "wayland") == 0))
        return "wayland,x11";
    return "";
}

VideoDriverSession CurrentVideoDriverSession()
{
    return {std::getenv("SDL_VIDEODRIVER"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE")};
}

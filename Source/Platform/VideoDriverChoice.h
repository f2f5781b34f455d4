#pragma once
// Which of SDL's video drivers the window asks for. SDL 2 tries X11 before Wayland, so in a
// Wayland session with Xwayland the game would run as an X client: scaled by the compositor,
// blurred on a screen with a scale factor, and its window watched through Xlib for nothing.
#include <string>

struct VideoDriverSession
{
    const char* requested = nullptr;      // SDL_VIDEODRIVER: the player's choice wins
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
};

// The value for SDL's video driver hint, or "" to leave SDL's own order alone. Headless runs get
// the dummy driver; a Wayland session gets Wayland first, with X11 behind it for a compositor SDL
// cannot use.
std::string ChooseVideoDrivers(const VideoDriverSession& session, bool headless);

// The session of this process, from its environment.
VideoDriverSession CurrentVideoDriverSession();

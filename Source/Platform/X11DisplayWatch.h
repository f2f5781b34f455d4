#pragma once
// Watches the X display under the SDL window. Xlib's own handlers end the process on the spot,
// from inside whatever call met the trouble: an X error for a window another program destroyed,
// or a connection to an X server that went away. That kills the run in the middle of a frame,
// with the loader thread still reading and the player's files not yet written. These handlers
// only record what happened; the main loop then ends the run in order.
// On Wayland nothing ends the process, but a compositor that went away leaves SDL with a dead
// connection and one quit event, which a screen may refuse: the watch counts the failed
// connection as a lost display, so the run ends the same way.
#include <cstdint>

union SDL_Event;
struct SDL_Window;

class X11DisplayWatch
{
public:
    enum class Loss
    {
        Intact,
        WindowDestroyed, // another program destroyed the window; the display still answers
        DisplayLost,     // the connection to the X server is gone
    };

    // Installs the handlers for the window's X display and asks SDL for the raw X events that
    // report a destroyed window; for a Wayland window, keeps its connection to look at. Does
    // nothing for a window on another video driver.
    static void Install(SDL_Window* window);
    // Restores Xlib's handlers, unless something was lost: then they stay to the end.
    static void Remove();
    static bool IsInstalled();
    // Follows the window's X window: SDL makes a new one when a renderer needs other visuals, and
    // the old one's destruction must not count.
    static void Refresh();
    // Looks whether the Wayland connection has failed; call before taking events.
    static void CheckConnection();

    // What was lost since Install, the worst first.
    static Loss GetLoss();
    // The X server or our window is gone: whatever would talk to it about the window (freeing
    // windows, renderers, textures) is left to the end of the process, since the libraries may
    // crash on a dead connection or corrupt memory over a destroyed drawable.
    static bool IsWindowGone() { return GetLoss() != Loss::Intact; }
    // Reads what the X server has sent so far, without waiting, for the destruction of the window
    // (the main loop may not have seen it yet), then says whether anything was lost. Drawing
    // into a destroyed window can crash the GL driver: a frame asks here first.
    static bool LookForLoss();
    // Checks a raw X event SDL passes on: the destruction of the watched window counts.
    static void Inspect(const SDL_Event& event);

    // What the handlers do with an X error (a protocol error for a resource) and a lost
    // connection; public so that tests can raise them without an X server.
    static void Watch(unsigned long window);
    static void OnProtocolError(unsigned char errorCode, unsigned long resource);
    static void OnConnectionLost();
    static void Reset();
};

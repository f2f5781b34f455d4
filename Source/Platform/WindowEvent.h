#pragma once
// What the native window reports to the engine's window, already translated from the platform's
// events: keys carry virtual-key numbers, positions are client pixels of the 800 x 600 frame.
#include <cstdint>
#include <string>

struct WindowEvent
{
    enum class Type
    {
        None,
        Quit,       // the window was destroyed: the main loop ends
        Close,      // the user asks to close (close button, window manager, SIGINT/SIGTERM)
        Activate,   // the window gained the input focus
        Deactivate, // the window lost the input focus
        Paint,      // the window's contents must be drawn again
        Move,       // the window moved on the desktop
        Maximize,   // the window manager maximised the window
        KeyDown,
        KeyUp,
        MouseMove,
        MouseLeave,
        ButtonDown,
        ButtonUp,
        DisplayReset, // the renderer lost its textures and surfaces
        FileDrop,     // a file was dropped onto the window
        PadDown,      // a game pad's button went down
        PadUp,        // and up
        PadAdded,     // a game pad was connected
        PadRemoved,   // a game pad was disconnected
    };

    Type type = Type::None;
    int key = 0;            // virtual-key number for KeyDown and KeyUp
    bool systemKey = false; // Alt was held, or the key was F10
    bool repeat = false;    // an automatic repeat of a held key
    uint32_t character = 0; // the code point typed by this key down, 0 when none
    int x = 0;
    int y = 0;
    int button = 0;    // 0 left, 1 right
    int padButton = 0; // a PadButton number for PadDown and PadUp
    // When a key, button or pad button event happened, in seconds of the frame loop's clock
    // (NowSeconds); 0 when unknown, and the window takes the moment it handles the event.
    double seconds = 0.0;
    std::string path{}; // the file dropped, for FileDrop
};

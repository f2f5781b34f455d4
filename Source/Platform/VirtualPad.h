#pragma once
// A game pad that exists only in SDL (its virtual joystick), for scripts and tests: its presses
// take the whole way a real pad's do, through SDL's game controller layer, the event queue and
// the window. SDL's joystick subsystem must be running (the window's GamePads start it).
#include <string>

struct _SDL_GameController;
struct _SDL_Joystick;

class VirtualPad
{
public:
    VirtualPad() = default;
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Connects the pad; false, with the reason in error, when SDL cannot. Idempotent.
    bool Attach(std::string& error);
    // Disconnects it; SDL reports the pad removed.
    void Detach();
    bool IsAttached() const { return joystick != nullptr; }

    // Sets a PadButton (the triggers pulled all the way, the D-pad as its buttons) and has SDL
    // report the change at once, so that a press and its release made one after the other are
    // two events. False for a button the pad does not have or a pad not attached.
    bool Set(int button, bool down);
    // Leans the left stick (SDL's axis range, y down), reported at once like Set.
    bool SetLeftStick(int x, int y);

private:
    // Held open as a game controller too: SDL makes controller events only of an open one, and
    // the window's pads open it only when they hear of it, after presses made right away.
    _SDL_GameController* controller = nullptr;
    _SDL_Joystick* joystick = nullptr; // the controller's
};

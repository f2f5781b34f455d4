#pragma once
// One key, button, pad button or pointer event as the modes get it: what happened, where, and when. The window
// builds it once from the platform's event; a mode judges or records it by its own time, never by
// the update that takes it.
#include <cstdint>

#include "Framework/ObjectMessage.h"

struct InputEvent
{
    enum class Kind
    {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Move,
        Leave,
        PadDown, // a game pad's button (PadButton); one no mode takes becomes a menu key
        PadUp,
    };

    Kind kind = Kind::Move;
    int key = 0; // virtual-key number for KeyDown and KeyUp
    MouseButton button = MouseButton::Left;
    int padButton = 0; // a PadButton number for PadDown and PadUp
    int x = 0;         // client pixels; for keys, where the pointer was
    int y = 0;
    bool repeat = false;    // an automatic repeat of a held key: no new press
    uint32_t character = 0; // the code point a key down typed, 0 when none
    // When it happened, in seconds of the frame loop's clock.
    double seconds = 0.0;

    // A key, button or pad button going down, not a held key's repeat.
    bool IsPress() const
    {
        return (kind == Kind::KeyDown && !repeat) || kind == Kind::ButtonDown || kind == Kind::PadDown;
    }
};

/*
 * Sends each input event to the mode's handler for its kind and passes that handler's result back;
 * a pointer leaving and pad keys come back as not handled.
 */
#include "Framework/ApplicationMode.h"

MessageResult ApplicationMode::Input(const InputEvent& event)
{
    switch (event.kind)
    {
    case InputEvent::Kind::KeyDown:
        return KeyDown(event.key);
    case InputEvent::Kind::KeyUp:
        return KeyUp(event.key);
    case InputEvent::Kind::ButtonDown:
        return MouseDown(event.button, event.x, event.y);
    case InputEvent::Kind::ButtonUp:
        return MouseUp(event.button, event.x, event.y);
    case InputEvent::Kind::Move:
        return MouseMove(event.x, event.y);
    case InputEvent::Kind::Leave:
        // MouseLeave returns nothing, so this case reports the event as not handled itself.
        MouseLeave();
        return MessageResult::NotHandled;
    case InputEvent::Kind::PadDown:
    case InputEvent::Kind::PadUp:
        // Not taken: the window makes a menu key of it.
        return MessageResult::NotHandled;
    }
    // Reached only by a kind that no case above lists.
    return MessageResult::NotHandled;
}

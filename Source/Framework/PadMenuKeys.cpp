/*
 * Maps a game pad button to the virtual key it stands for, so that menus driven by keys also
 * answer the pad.
 */
#include "Framework/PadMenuKeys.h"

#include "Platform/PadButtons.h"
#include "Platform/VirtualKeys.h"

std::optional<int> MenuKeyOfPadButton(int button)
{
    switch (button)
    {
    case PadButton::Up:
        return VirtualKey::Up;
    case PadButton::Down:
        return VirtualKey::Down;
    case PadButton::Left:
        return VirtualKey::Left;
    case PadButton::Right:
        return VirtualKey::Right;
    case PadButton::A:
    case PadButton::Start: // in play the level takes Start first: it pauses
        return VirtualKey::Return;
    case PadButton::B:
        return VirtualKey::Escape;
    // Every other button gives no key.
    default:
        return std::nullopt;
    }
}

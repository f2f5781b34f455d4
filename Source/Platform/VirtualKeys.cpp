/*
 * Turns an SDL key into the engine's virtual-key number. Letters are taken from the layout's key
 * symbol; every other key is taken from its physical scancode.
 */
#include "Platform/VirtualKeys.h"

int TranslateKey(const SDL_Keysym& key)
{
    // Letters follow the keyboard layout, as the classic letter codes do.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    // Digits follow the key's position, so shifted layouts still give 48-57.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return '1' + (key.scancode - SDL_SCANCODE_1);
    // SDL numbers the scancodes 1 to 9 before 0, so 0 cannot share the range above.
    if (key.scancode == SDL_SCANCODE_0)
        return '0';
    // Keypad 1 to 9 give 97 to 105, just past Numpad0 (96); SDL places keypad 0 after 9, so the
    // switch handles it.
    if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_9)
        return VirtualKey::Numpad0 + 1 + (key.scancode - SDL_SCANCODE_KP_1);
    // F1 to F12 are contiguous in both numberings: F5 gives 112 + 4 = 116.
    if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12)
        return VirtualKey::F1 + (key.scancode - SDL_SCANCODE_F1);

    switch (key.scancode)
    {
    case SDL_SCANCODE_KP_0:
        return VirtualKey::Numpad0;
    case SDL_SCANCODE_BACKSPACE:
        return VirtualKey::Back;
    case SDL_SCANCODE_TAB:
        return VirtualKey::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    // Keypad Enter shares Return's number, so the engine cannot tell the two apart.
    case SDL_SCANCODE_KP_ENTER:
        return VirtualKey::Return;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return VirtualKey::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return VirtualKey::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        // Both Alt keys report Menu, the classic virtual-key name for Alt.
        return VirtualKey::Menu;
    case SDL_SCANCODE_PAUSE:
        return VirtualKey::Pause;
    case SDL_SCANCODE_CAPSLOCK:
        return VirtualKey::Capital;
    case SDL_SCANCODE_ESCAPE:
        return VirtualKey::Escape;
    case SDL_SCANCODE_SPACE:
        return VirtualKey::Space;
    case SDL_SCANCODE_PAGEUP:
        return VirtualKey::Prior;
    case SDL_SCANCODE_PAGEDOWN:
        return VirtualKey::Next;
    case SDL_SCANCODE_END:
        return VirtualKey::End;
    case SDL_SCANCODE_HOME:
        return VirtualKey::Home;
    case SDL_SCANCODE_LEFT:
        return VirtualKey::Left;
    case SDL_SCANCODE_UP:
        return VirtualKey::Up;
    case SDL_SCANCODE_RIGHT:
        return VirtualKey::Right;
    case SDL_SCANCODE_DOWN:
        return VirtualKey::Down;
    case SDL_SCANCODE_INSERT:
        return VirtualKey::Insert;
    case SDL_SCANCODE_DELETE:
        return VirtualKey::Delete;
    case SDL_SCANCODE_KP_MULTIPLY:
        return VirtualKey::Multiply;
    case SDL_SCANCODE_KP_PLUS:
        return VirtualKey::Add;
    case SDL_SCANCODE_KP_MINUS:
        return VirtualKey::Subtract;
    case SDL_SCANCODE_KP_PERIOD:
        return VirtualKey::Decimal;
    case SDL_SCANCODE_KP_DIVIDE:
        return VirtualKey::Divide;
    // The punctuation keys of a US layout, by position.
    case SDL_SCANCODE_SEMICOLON:
        return 186;
    case SDL_SCANCODE_EQUALS:
        return 187;
    case SDL_SCANCODE_COMMA:
        return 188;
    case SDL_SCANCODE_MINUS:
        return 189;
    case SDL_SCANCODE_PERIOD:
        return 190;
    case SDL_SCANCODE_SLASH:
        return 191;
    case SDL_SCANCODE_GRAVE:
        return 192;
    case SDL_SCANCODE_LEFTBRACKET:
        return 219;
    case SDL_SCANCODE_BACKSLASH:
        return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
        return 221;
    case SDL_SCANCODE_APOSTROPHE:
        return 222;
    // Any key not listed, such as a media key, gives 0, the header's value for no virtual-key
    // number.
    default:
        return 0;
    }
}

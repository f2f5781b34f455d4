#pragma once
// The engine's key codes are the classic virtual-key numbers (letters 65-90, digits 48-57,
// F1 = 112, Escape 27, Return 13, ...). This maps SDL keys onto them.
#include <SDL2/SDL_keyboard.h>

namespace VirtualKey
{
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18; // Alt
constexpr int Pause = 19;
constexpr int Capital = 20;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;
constexpr int Next = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Numpad0 = 96;
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F12 = 123;
// A typed character that came without a key of its own (a composed letter, a key the table has
// no number for, text from an input method): the character carries the meaning.
constexpr int Packet = 231;
} // namespace VirtualKey

// 0 when the key has no virtual-key number.
int TranslateKey(const SDL_Keysym& key);

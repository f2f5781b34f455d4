#pragma once
// The system's screen keyboard, for a field that takes typed text. SDL shows it while its text
// input is started, so on such a system text input stays off (the keyboard would cover the game)
// until a field asks; keyboards with keys type everywhere, as SDL starts them.
namespace ScreenKeyboard
{
// Whether the video driver has a screen keyboard.
bool IsAvailable();
// A field that takes text opened (true) or closed; nothing without a screen keyboard.
void SetWanted(bool wanted);
} // namespace ScreenKeyboard

#pragma once
// The input a script or the monkey gives the game, as a person's would arrive: the pointer
// moves before a button goes down, keys go down and up.
#include <string>

class IScriptHost;

void SendMove(IScriptHost& host, int x, int y);
// Moves there first, so the control under the pointer is hovered when the button goes down.
void SendClick(IScriptHost& host, int x, int y);
// Presses at one point, moves to the other and releases there (a slider's thumb, say).
void SendDrag(IScriptHost& host, int x, int y, int x2, int y2);
// Down and up; the character (0 for none) comes with the key-down only.
void SendKey(IScriptHost& host, int key, char32_t character);
// The file dropped onto the window, as the desktop drops one.
void SendDrop(IScriptHost& host, const std::string& path);

#pragma once
// The menus draw their own arrow pointer instead of the system's.
struct GameServices;

// Nothing without a window.
void UseMenuCursor(const GameServices& services);

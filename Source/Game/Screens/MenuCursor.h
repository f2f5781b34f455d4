#pragma once
// The menus draw their own arrow pointer instead of the system's.
void UseMenuCursor();

#pragma once
// The locks the selection screens apply: the current profile's progress decides, except that a
// -cheat run opens everything, and so does the way to the beat editor, which edits any level.
#include "Game/Progress/Unlocks.h"

struct GameServices;

Unlocks SelectionUnlocks(const GameServices& services, bool edit);

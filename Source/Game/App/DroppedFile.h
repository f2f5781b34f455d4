#pragma once
// A file dropped onto the window: copied into the player's music folder and opened on the
// "My music" shelf, which free play's screen shows at once when the free-play screen or the main
// menu is on top. Elsewhere (a level playing, a dialog) the copy waits on the shelf for the next
// visit, so a drop never breaks into a play.
#include <string>

struct GameServices;

void OpenDroppedFile(const GameServices& services, const std::string& path);

#pragma once
// How the selection screens hand over: a level starts alone on the screen stack (every screen
// below it goes, so plays never pile up), and the beat editor opens the same way once it is
// registered.
#include <functional>
#include <memory>

#include "Framework/Name.h"

class ApplicationMode;
class Window;
struct LevelChoice;

using EditorMaker = std::function<std::unique_ptr<ApplicationMode>(Name level, int difficulty)>;
void SetEditorMaker(EditorMaker maker);

// Empties the window's screen stack and starts a game mode on the choice; false (logged) when no
// game mode can be made or there is no window.
bool StartGame(Window* window, const LevelChoice& choice);
// The same for watching the level's last play; false (logged) when there is none.
bool StartWatching(Window* window, const LevelChoice& choice);
// Empties the window's screen stack and opens the beat editor on the level; false (logged) when
// there is no editor or no window.
bool OpenEditor(Window* window, Name level, int difficulty);

#pragma once
// How an author reaches the editor: the editor screen for a level as the command line or a menu
// chooses it (a story or tutorial level's line, or one difficulty of a free-play song).
#include <memory>

#include "Game/Play/GameServices.h"

class ApplicationMode;
struct LevelChoice;

// Null when the choice has no definition.
std::unique_ptr<ApplicationMode> MakeEditorMode(const LevelChoice& choice, GameServices services);

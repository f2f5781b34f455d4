#pragma once
// What the music clock takes from a level definition and its beat line.
#include "Game/Music/MusicManager.h"

class GameLevelDataBase;
class IBeatLine;
class ResourceManager;

// With line given, its rows per beat at step 0; without it, those of the beat line resource the
// level names when that is loaded; else none, and the clock uses the level's own rowsPerBeat.
MusicLevel MakeMusicLevel(const GameLevelDataBase& level, const IBeatLine* line, const ResourceManager& resources);

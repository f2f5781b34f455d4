#pragma once
// The identity of a level by its content, for replays.
#include <cstdint>

#include "Game/Replay/Replay.h"

class GameLevelDataBase;
class IBeatLine;

// beatLine may be null (a level played without one); songDigest is the song file's fingerprint.
LevelIdentity IdentifyLevel(const GameLevelDataBase& definition, const IBeatLine* beatLine, uint64_t songDigest);

#pragma once
// The XML of "LevelProgress.uad": root "LevelProgress" with "tutorials", "stages", "levels" and
// "unlockedSongs", booleans as 0 and 1, numbers in decimal, no XML declaration.
#include <string>
#include <string_view>

#include "Game/Progress/LevelRecord.h"

// Reads a document into a cleared state. False, with error set to the parser's reason and line,
// when the bytes are not an XML document with a root element; the state is then cleared (only
// stage 1 unlocked).
bool ParseLevelProgress(std::string_view bytes, ProgressState& state, std::string* error = nullptr);
// The document of a state; level records without a name are left out.
std::string FormatLevelProgress(const ProgressState& state);

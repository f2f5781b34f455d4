#pragma once
// Writes level definitions back in the format their readers take: every attribute, the five
// health levels, the grades, the set multipliers, the four floors and the trophies watched.
#include <string>
#include <vector>

class GameLevelDataBase;

// A "resources" document of one element per definition, all under tag ("level", "freeLevel").
std::string FormatLevelDefinitions(const std::vector<const GameLevelDataBase*>& levels, const char* tag);

#pragma once
// Writes a module's generated levels in the formats the game ships: one beat-line file a
// difficulty (NAME_easy_bl.xml, …) and the three free-play definitions (NAME_levels.xml).
#include <string>
#include <vector>

struct ModuleLevels;

// The paths written, in order. Throws SongFileError naming the folder or file that failed.
std::vector<std::string> WriteChartFiles(const ModuleLevels& levels, const std::string& folder);

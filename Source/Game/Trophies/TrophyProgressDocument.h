#pragma once
// The XML of "TrophyProgress.uad": root "TrophyProgress" (seenTrophyScreen 0/1) with
// "TrophyGroups" (a "TrophyGroup" per task, a "TrophyTask" per level: name, complete 0/1) and
// "Trophies" (a "Trophy" per viewed entry: name, viewed 0/1), in name order, no XML declaration.
#include <map>
#include <string>
#include <string_view>

#include "Framework/Name.h"

struct TrophyProgressState
{
    bool seenTrophyScreen = false;
    // task name -> level name -> completed
    std::map<Name, std::map<Name, bool>> groups;
    // trophy name -> revealed in the trophy room
    std::map<Name, bool> viewed;

    bool operator==(const TrophyProgressState&) const = default;
};

// Reads a document into a cleared state. Entries without the attribute that carries their value
// are left out. False, with error set to the parser's reason and line, when the bytes are not an
// XML document whose root is "TrophyProgress"; the state is then cleared.
bool ParseTrophyProgress(std::string_view bytes, TrophyProgressState& state, std::string* error = nullptr);
std::string FormatTrophyProgress(const TrophyProgressState& state);

#pragma once
// What a profile may open, read from its progress alone: a story level (its podium), a stage (its
// dancer on the city map) and a song (its tape in free play). With everything open (the -cheat
// flag) each answer is yes.
#include <string>

#include "Game/Progress/LevelRecord.h"

class ILevelDirectory;

class Unlocks
{
public:
    // Both are read on every question, so the answers follow the progress as it changes.
    Unlocks(const ProgressState& state, const ILevelDirectory& levels, bool everything = false);

    // The game's first level, or a level the profile has unlocked or completed.
    bool IsLevelOpen(const std::string& level) const;
    // Stage 1, a stage a win has opened, or a stage holding a level unlocked or completed.
    bool IsStageOpen(int stage) const;
    // A song opened by winning its story level.
    bool IsSongOpen(const std::string& song) const;

private:
    bool IsRecordOpen(const std::string& level) const;

    const ProgressState& state;
    const ILevelDirectory& levels;
    bool everything;
};

#pragma once
// The story levels the resource manager has loaded, as progress sees them.
#include "Game/Progress/ILevelDirectory.h"

class LevelTable;

class LoadedLevels : public ILevelDirectory
{
public:
    // The application's level table, where the story's stages are filed; without one (before the
    // application made it, or after it went) no stage has levels.
    static void UseTable(const LevelTable* table);
    // The table in use, or null.
    static const LevelTable* Table();

    std::optional<StoryLevelFacts> Find(const std::string& level) const override;
    int StageSize(int stage) const override;
    std::string LevelAt(int stage, int variant) const override;
};

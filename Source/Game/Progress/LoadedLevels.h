#pragma once
// The story levels the resource manager has loaded, as progress sees them: it asks the level
// table, where every story level is filed as it loads.
#include "Game/Progress/ILevelDirectory.h"

class LevelTable;

class LoadedLevels : public ILevelDirectory
{
public:
    // The table must outlive this view.
    explicit LoadedLevels(const LevelTable& table) : table(table) {}

    std::optional<StoryLevelFacts> Find(const std::string& level) const override;
    int StageSize(int stage) const override;
    std::string LevelAt(int stage, int variant) const override;

private:
    const LevelTable& table;
};

#pragma once
// The story levels the resource manager has loaded, as progress sees them.
#include "Game/Progress/ILevelDirectory.h"

class LoadedLevels : public ILevelDirectory
{
public:
    std::optional<StoryLevelFacts> Find(const std::string& level) const override;
    int StageSize(int stage) const override;
    std::string LevelAt(int stage, int variant) const override;
};

#include "Game/Progress/LoadedLevels.h"

#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelTable.h"

namespace
{
const LevelTable* storyTable = nullptr;
} // namespace

void LoadedLevels::UseTable(const LevelTable* table)
{
    storyTable = table;
}

const LevelTable* LoadedLevels::Table()
{
    return storyTable;
}

std::optional<StoryLevelFacts> LoadedLevels::Find(const std::string& level) const
{
    const GameLevelData* data = GameLevelData::FindLoaded(Name(level));
    if (data == nullptr)
        return std::nullopt;
    StoryLevelFacts facts;
    facts.song = data->song.GetString();
    facts.nextLevel = data->nextLevel.IsEmpty() ? std::string() : data->nextLevel.GetString();
    facts.stage = data->stageNumber;
    facts.variant = data->variantIndex;
    return facts;
}

int LoadedLevels::StageSize(int stage) const
{
    return storyTable != nullptr ? storyTable->GetStageSize(stage) : 0;
}

std::string LoadedLevels::LevelAt(int stage, int variant) const
{
    const GameLevelData* data = storyTable != nullptr ? storyTable->Find(stage, variant) : nullptr;
    return data != nullptr ? data->name.GetString() : std::string();
}

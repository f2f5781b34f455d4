/*
 * Answers the progress code's questions about levels by looking story levels up in the level
 * table. It copies the needed fields into plain strings and numbers.
 */
#include "Game/Progress/LoadedLevels.h"

#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelTable.h"

std::optional<StoryLevelFacts> LoadedLevels::Find(const std::string& level) const
{
    const GameLevelData* data = table.FindByName(Name(level));
    if (data == nullptr)
        return std::nullopt;
    StoryLevelFacts facts;
    facts.song = data->song.GetString();
    // A level with no next level yields an empty string.
    facts.nextLevel = data->nextLevel.IsEmpty() ? std::string() : data->nextLevel.GetString();
    facts.stage = data->stageNumber;
    facts.variant = data->variantIndex;
    return facts;
}

int LoadedLevels::StageSize(int stage) const
{
    return table.GetStageSize(stage);
}

std::string LoadedLevels::LevelAt(int stage, int variant) const
{
    const GameLevelData* data = table.Find(stage, variant);
    // Empty when the table holds no level at that stage and variant.
    return data != nullptr ? data->name.GetString() : std::string();
}

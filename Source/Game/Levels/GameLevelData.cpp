#include "Game/Levels/GameLevelData.h"

#include "Game/Levels/LevelTable.h"

GameLevelData::GameLevelData()
{
    Hold();
    ordinal = static_cast<int>(GetHeld().size());
}

GameLevelData::~GameLevelData()
{
    if (table != nullptr)
        table->Remove(*this);
}

GameLevelData* GameLevelData::FindLoaded(const Name& name)
{
    for (GameLevelData* level : GetHeld())
    {
        if (level->name == name)
            return level;
    }
    return nullptr;
}

/*
 * The destructor takes the level out of its LevelTable, if it is filed in one.
 */
#include "Game/Levels/GameLevelData.h"

#include "Game/Levels/LevelTable.h"

GameLevelData::~GameLevelData()
{
    if (table != nullptr)
        table->Remove(*this);
}

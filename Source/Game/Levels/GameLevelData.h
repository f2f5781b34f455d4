#pragma once
// A story level (tag "level"): a level definition that knows its stage, city and place in the
// stage, and the level loaded after it, which it unlocks.
// The level table is the one index of the story levels: it sets the level's ordinal when it files
// the level, and finds it by name.
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LoadOrdered.h"

class LevelTable;

class GameLevelData : public GameLevelDataBase, public LoadOrdered
{
public:
    GameLevelData() = default;
    // Leaves its LevelTable, so that it never points at a level that is gone.
    ~GameLevelData() override;

    // None for the last level of the chain.
    Name nextLevel;

private:
    friend class LevelTable;
    // The table the level is filed in, set and cleared by the table; null when in none.
    LevelTable* table = nullptr;
};

#pragma once
// A story level (tag "level"): a level definition that knows its stage, city and place in the
// stage, and the level loaded after it, which it unlocks.
#include "Framework/GenericHeldObject.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LoadOrdered.h"

class LevelTable;

class GameLevelData : public GameLevelDataBase,
                      public LoadOrdered,
                      public GenericHeldObject<GameLevelData, LoadOrderLess>
{
public:
    GameLevelData();
    // Leaves its LevelTable too, so that it never points at a level that is gone.
    ~GameLevelData() override;

    // The loaded story level of that name, or null.
    static GameLevelData* FindLoaded(const Name& name);

    // None for the last level of the chain.
    Name nextLevel;

private:
    friend class LevelTable;
    // The table the level is filed in, set and cleared by the table; null when in none.
    LevelTable* table = nullptr;
};

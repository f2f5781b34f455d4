#pragma once
// A free-play song (tag "freeLevel"): three complete level definitions, one per difficulty
// (0 easy, 1 medium, 2 hard). Each record carries the song's name and keeps its difficulty in
// variantIndex.
#include <array>
#include <memory>

#include "Framework/GenericHeldObject.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LoadOrdered.h"

class FreeLevelData : public LoadOrdered, public GenericHeldObject<FreeLevelData, LoadOrderLess>
{
public:
    static constexpr int kDifficultyCount = 3;
    using Records = std::array<std::unique_ptr<GameLevelDataBase>, kDifficultyCount>;

    // Takes the three records (none may be null) and names them after the song.
    FreeLevelData(const Name& name, Records records);

    const Name& GetName() const { return name; }
    int GetOrdinal() const { return ordinal; }
    // Difficulty 0 to 2; null outside.
    GameLevelDataBase* GetRecord(int difficulty) const;

private:
    Name name;
    Records records;
    int ordinal = 0;
};

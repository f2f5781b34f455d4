/*
 * Stamps each difficulty record with the song's name and its difficulty, registers the song, then
 * gives the song and its three records the same ordinal.
 */
#include "Game/Levels/FreeLevelData.h"

FreeLevelData::FreeLevelData(const Name& name, Records records) : name(name), records(std::move(records))
{
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
    {
        GameLevelDataBase& record = *this->records[static_cast<size_t>(difficulty)];
        record.name = name;
        record.variantIndex = difficulty;
    }
    // Hold comes first so that the count read next includes this song.
    Hold();
    ordinal = static_cast<int>(GetHeld().size());
    for (const auto& record : this->records)
        record->ordinal = ordinal;
}

GameLevelDataBase* FreeLevelData::GetRecord(int difficulty) const
{
    // Out-of-range difficulties give null rather than indexing past the array.
    if (difficulty < 0 || difficulty >= kDifficultyCount)
        return nullptr;
    return records[static_cast<size_t>(difficulty)].get();
}

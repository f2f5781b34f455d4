/*
 * Builds and steps through a list of levels played back to back: the story levels of stages 1 to 7
 * in stage order, then each held free-play song at each difficulty it has, all repeated for the
 * given number of rounds.
 */
#include "Game/App/LevelPlaylist.h"

#include <algorithm>
#include <utility>

#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Play/GameLevel.h"

namespace
{
constexpr int kStages = 7;
} // namespace

// A round count of zero or less becomes one.
LevelPlaylist::LevelPlaylist(std::vector<LevelChoice> levels, int rounds)
    : levels(std::move(levels)), rounds(std::max(1, rounds))
{
}

std::vector<LevelChoice> LevelPlaylist::EveryLevel(const LevelTable& table)
{
    std::vector<LevelChoice> every;
    for (int stage = 1; stage <= kStages; ++stage)
    {
        for (GameLevelData* level : table.GetStage(stage))
        {
            LevelChoice choice;
            choice.name = level->name;
            choice.definition = level;
            choice.playKind = GameLevel::Story;
            choice.selector = stage;
            choice.stage = stage;
            every.push_back(choice);
        }
    }
    std::vector<FreeLevelData*> songs(FreeLevelData::GetHeld().begin(), FreeLevelData::GetHeld().end());
    for (FreeLevelData* song : songs)
    {
        for (int difficulty = 0; difficulty < FreeLevelData::kDifficultyCount; ++difficulty)
        {
            LevelChoice choice;
            choice.name = song->GetName();
            choice.definition = song->GetRecord(difficulty);
            choice.playKind = GameLevel::FreePlay;
            choice.selector = difficulty;
            // Difficulties with no record are left out.
            if (choice.definition != nullptr)
                every.push_back(choice);
        }
    }
    return every;
}

bool LevelPlaylist::Advance()
{
    if (levels.empty())
        return false;
    // With 3 levels on the last round at position 2, the increment reaches 3, position goes back
    // to 2 and false is returned, so the current choice stays valid.
    if (++position < levels.size())
        return true;
    if (round >= rounds)
    {
        position = levels.size() - 1;
        return false;
    }
    ++round;
    position = 0;
    return true;
}

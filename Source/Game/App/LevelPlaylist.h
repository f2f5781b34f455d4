#pragma once
// Every shipped level back to back, round after round: the story levels stage by stage, then each
// free-play song at its three difficulties. Long runs (soaks, sanitizer runs) play it in one
// process, so that what one level leaves behind shows in the next.
#include <cstddef>
#include <vector>

#include "Game/Play/LevelChoice.h"

class LevelTable;

class LevelPlaylist
{
public:
    // Plays the levels rounds times (at least once).
    LevelPlaylist(std::vector<LevelChoice> levels, int rounds);

    // The story levels of the table in stage order, then every loaded free-play song at
    // difficulties 0, 1 and 2.
    static std::vector<LevelChoice> EveryLevel(const LevelTable& table);

    bool IsEmpty() const { return levels.empty(); }
    size_t GetLevelCount() const { return levels.size(); }
    const LevelChoice& GetCurrent() const { return levels[position]; }
    // 1 for the first round.
    int GetRound() const { return round; }
    int GetRounds() const { return rounds; }
    bool IsFirstOfRound() const { return position == 0; }
    // Moves to the next level, into the next round after the last one; false when every round
    // has been played.
    bool Advance();

private:
    std::vector<LevelChoice> levels;
    int rounds = 1;
    int round = 1;
    size_t position = 0;
};

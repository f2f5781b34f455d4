#pragma once
// A won level goes into the player's progress the way the results screens need it: the previous
// best is read first, then the win is recorded (which unlocks what follows and enters the
// high-score table).
#include <string>

class LevelProgress;

struct LevelWin
{
    int rank = -1;          // in the high-score table, 1 ... 10, or -1
    int previousScore = -1; // -1 when the level had not been completed before
    int previousGrade = 0;
};

LevelWin RecordStoryWin(LevelProgress& progress, const std::string& level, int grade, int score);
// Free-play records last for the run only; difficulty 0, 1 or 2.
LevelWin RecordFreePlayWin(LevelProgress& progress, const std::string& level, const std::string& song, int difficulty,
                           int grade, int score);

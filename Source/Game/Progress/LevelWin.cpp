/*
 * Reads a level's previous best from its record before the progress object records the win. It
 * then adds the table rank that the recording returns.
 */
#include "Game/Progress/LevelWin.h"

#include "Game/Progress/LevelProgress.h"

namespace
{
LevelWin Before(const LevelRecord& record)
{
    LevelWin win;
    // A record that is not completed reports -1 even when a score is stored, so no earlier best is
    // shown.
    win.previousScore = record.completed ? record.score : -1;
    win.previousGrade = record.grade;
    return win;
}
} // namespace

LevelWin RecordStoryWin(LevelProgress& progress, const std::string& level, int grade, int score)
{
    LevelWin win = Before(progress.Record(level));
    win.rank = progress.RecordLevelWon(level, grade, score);
    return win;
}

LevelWin RecordFreePlayWin(LevelProgress& progress, const std::string& level, const std::string& song, int difficulty,
                           int grade, int score)
{
    LevelWin win = Before(progress.FreePlayRecord(level, difficulty));
    win.rank = progress.RecordFreePlayWon(level, song, difficulty, grade, score);
    return win;
}

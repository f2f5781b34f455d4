#pragma once
// What the results screens are given about a finished play: the level as it was chosen, its
// result, what the win changed in the progress, and how much of the song was heard.
#include "Game/Play/GameLevel.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/LevelWin.h"

struct PlayedLevel
{
    LevelChoice choice;
    LevelResult result;
    LevelWin win;
    int biggestCombo = 0;
    double playedSeconds = 0.0;
    double songSeconds = 0.0;
    // A replay that was watched: nothing of it is recorded, and it can be watched again.
    bool watched = false;
    // The play's level, alive below the results screen while it is shown; null in a test that
    // has none. Its sender announces "LevelWon".
    GameLevel* level = nullptr;
};

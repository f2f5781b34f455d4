#pragma once
// The order in which a won level changes the player's progress: the previous best is read
// first, then the win is recorded (unlocking what follows and entering the high-score table);
// the results screen is opened with both afterwards. Tutorial levels are not recorded here.
#include "Game/Progress/LevelWin.h"

class LevelProgress;
struct LevelChoice;
struct LevelResult;

// Story: the level's record and "Normal"; free play: the run's record of the song's level at its
// difficulty. Anything else (a tutorial, a loss) records nothing and returns a LevelWin of -1s.
LevelWin RecordWinInOrder(LevelProgress& progress, const LevelChoice& choice, const LevelResult& result);

#pragma once
// The game mode's hand-offs to the screens around a level: the intro before a story level, the
// pause menu on Escape, the pause button and the loss of the foreground, the results after a win
// (recorded in the player's progress first) and the lose screen after a loss.
#include <functional>

class GameMode;
class LevelProgress;
struct LevelResult;
struct PlayedLevel;

// Hangs the intro and the pause menu on the mode.
void ConnectGameScreens(GameMode& mode);

// What a finished play hands on: the result with the progress changes of a win (recorded in the
// order the results need), the biggest combo and the song's played time.
PlayedLevel MakePlayedLevel(GameMode& mode, const LevelResult& result, LevelProgress& progress);

// After the play has ended: the win is recorded and the results pushed over the game mode, or
// the lose screen is. Tutorial levels push nothing (their script ends them).
void PushLevelEndScreen(GameMode& mode, const LevelResult& result, LevelProgress& progress);

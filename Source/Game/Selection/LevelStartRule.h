#pragma once
// Which level a podium's play button really starts: the game's first story level is played
// after its beginner tutorial, until that tutorial is completed.
class GameLevelDataBase;

// stage: the selection screen's stage. The level's tutorial is the one named by it (only the
// first story level registered names one).
bool PlaysTutorialFirst(int stage, const GameLevelDataBase& level, bool tutorialCompleted);

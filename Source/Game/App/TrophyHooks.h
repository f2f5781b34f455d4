#pragma once
// Hangs the trophies on a game mode: the goal icons on its board and, for story levels, the watch
// on the level's tasks. Until the results screen announces a won level, a won story level is
// announced here, right after the win is recorded, so the tasks met count.
class GameMode;
struct LevelChoice;
struct LevelResult;

void HangTrophiesOn(GameMode& mode);
// Sends "LevelWon" on the level's sender for a won story level; nothing otherwise.
void AnnounceLevelWon(GameMode& mode, const LevelChoice& choice, const LevelResult& result);

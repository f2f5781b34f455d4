#pragma once
// How a screen starts a level. The application decides how a game mode is set up (its board
// display, the autoplayer, what happens when the level ends), so every screen that starts a level
// asks here.
#include <functional>
#include <memory>

class ApplicationMode;
struct LevelChoice;
struct Replay;

using GameModeMaker = std::function<std::unique_ptr<ApplicationMode>(const LevelChoice&)>;

void SetGameModeMaker(GameModeMaker maker);
// Null when no maker is set.
std::unique_ptr<ApplicationMode> MakeGameMode(const LevelChoice& choice);

// How a screen plays a play again, to be watched: the one given, else the level's last; null when
// there is none to watch.
using WatchModeMaker =
    std::function<std::unique_ptr<ApplicationMode>(const LevelChoice&, std::shared_ptr<const Replay> play)>;

void SetWatchModeMaker(WatchModeMaker maker);
std::unique_ptr<ApplicationMode> MakeWatchMode(const LevelChoice& choice, std::shared_ptr<const Replay> play = nullptr);

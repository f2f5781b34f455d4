/*
 * Keeps the two mode makers in function-local statics, created on first use, and forwards each
 * Make call to its maker. An empty maker gives null.
 */
#include "Game/Screens/GameModeMaker.h"

#include "Framework/ApplicationMode.h"

namespace
{
GameModeMaker& Maker()
{
    static GameModeMaker maker;
    return maker;
}

WatchModeMaker& Watcher()
{
    static WatchModeMaker maker;
    return maker;
}
} // namespace

void SetGameModeMaker(GameModeMaker maker)
{
    // Replaces any maker set before.
    Maker() = std::move(maker);
}

std::unique_ptr<ApplicationMode> MakeGameMode(const LevelChoice& choice)
{
    return Maker() ? Maker()(choice) : nullptr;
}

void SetWatchModeMaker(WatchModeMaker maker)
{
    Watcher() = std::move(maker);
}

std::unique_ptr<ApplicationMode> MakeWatchMode(const LevelChoice& choice, std::shared_ptr<const Replay> play)
{
    return Watcher() ? Watcher()(choice, std::move(play)) : nullptr;
}

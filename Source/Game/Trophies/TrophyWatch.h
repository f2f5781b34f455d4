#pragma once
// The trophy tasks watched during one play of a story level: one listener per task the level
// lists, reading the running level. An object of the game mode, so it goes with the play.
#include <memory>
#include <vector>

#include "Framework/Name.h"
#include "Framework/Object.h"
#include "Game/Trophies/GameLevelPlayView.h"

class GameLevel;
class ObjectDatabase;
class TrophyManager;
class TrophyTaskListener;

class TrophyWatch : public Object
{
public:
    // Tasks that are not loaded get no listener. The level, the database and the manager must
    // outlive the watch.
    TrophyWatch(GameLevel& level, ObjectDatabase& database, Name levelName, const std::vector<Name>& tasks,
                TrophyManager& manager);
    ~TrophyWatch() override;

    const std::vector<std::unique_ptr<TrophyTaskListener>>& GetListeners() const { return listeners; }

private:
    GameLevelPlayView view;
    std::vector<std::unique_ptr<TrophyTaskListener>> listeners;
};

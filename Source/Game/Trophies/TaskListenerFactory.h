#pragma once
// Makes the listener of a trophy task for one play of a story level.
#include <memory>

#include "Framework/Name.h"

class ITrophyPlayView;
class TrophyManager;
class TrophyTaskListener;

// Null when no task of that name is loaded, and (after a log line naming the task and its type)
// when the task's type is none of the six kinds: a bad data file costs its goal, not the game.
std::unique_ptr<TrophyTaskListener> CreateTaskListener(Name task, Name level, ITrophyPlayView& view,
                                                       TrophyManager& manager);

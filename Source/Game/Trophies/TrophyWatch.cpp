/*
 * Creates one listener for each named task of a play, all sharing one play view built from the
 * level and database. Tasks for which CreateTaskListener returns null are skipped.
 */
#include "Game/Trophies/TrophyWatch.h"

#include "Game/Trophies/TaskListenerFactory.h"
#include "Game/Trophies/TrophyTaskListener.h"

TrophyWatch::TrophyWatch(GameLevel& level, ObjectDatabase& database, Name levelName, const std::vector<Name>& tasks,
                         TrophyManager& manager)
    : view(level, database)
{
    for (const Name& task : tasks)
        if (std::unique_ptr<TrophyTaskListener> listener = CreateTaskListener(task, levelName, view, manager))
            listeners.push_back(std::move(listener));
}

TrophyWatch::~TrophyWatch() = default;

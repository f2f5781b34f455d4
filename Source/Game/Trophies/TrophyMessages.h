#pragma once
// The names of the messages the trophies send and hear. The screens that show goals and trophies
// listen by these exact names.
#include "Framework/Name.h"

namespace TrophyMessages
{
// (satisfied bool, level name, task name): a watched task's state changed during a play.
inline const Name& TrophyTaskSatisfied()
{
    static const Name name("TrophyTaskSatisfied");
    return name;
}
// (trophy name): the task's current trophy was completed.
inline const Name& TrophyCompleted()
{
    static const Name name("TrophyCompleted");
    return name;
}
// (progress float, trophy name): the current trophy moved on without completing.
inline const Name& TrophyProgress()
{
    static const Name name("TrophyProgress");
    return name;
}
// (trophy name): the trophy just completed has a successor on the same task.
inline const Name& TrophyNext()
{
    static const Name name("TrophyNext");
    return name;
}
// Sent on the game level's sender when a story level is won; the listeners then record.
inline const Name& LevelWon()
{
    static const Name name("LevelWon");
    return name;
}
} // namespace TrophyMessages

/*
 * True only for stage 1's level of ordinal 1 when it names a tutorial not yet completed.
 */
#include "Game/Selection/LevelStartRule.h"

#include "Game/Levels/GameLevelDataBase.h"

bool PlaysTutorialFirst(int stage, const GameLevelDataBase& level, bool tutorialCompleted)
{
    return stage == 1 && level.ordinal == 1 && !level.tutorialName.IsEmpty() && !tutorialCompleted;
}

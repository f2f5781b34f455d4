/*
 * Hooks trophies into a game mode. It makes an icon object for a board's goal slot and a watch
 * object for the level's tasks, and hands both to the mode, which owns them.
 */
#include "Game/Trophies/BoardGoals.h"

#include "Base/Log.h"
#include "Framework/ObjectDatabase.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/GameLevel.h"
#include "Game/Trophies/TrophyCaption.h"
#include "Game/Trophies/TrophyTaskIcon.h"
#include "Game/Trophies/TrophyTaskParams.h"
#include "Game/Trophies/TrophyWatch.h"
#include "Scene/SceneNode.h"

void MakeGoalIcon(ObjectDatabase& mode, SceneNode* board, SceneNode* goal, Name task, Name level,
                  TrophyManager& manager, const ResourceManager* resources)
{
    if (goal == nullptr)
        return;
    // A task missing from TrophyTaskParams could never be stamped, so its slot is logged and
    // hidden instead of getting an icon.
    if (TrophyTaskParams::Find(task) == nullptr)
    {
        LOG("Level %s names the trophy task %s, which is not loaded; its goal is hidden\n", level.GetText(),
            task.GetText());
        goal->SetVisible(false);
        return;
    }
    // Without a board, the caption is built on a null node.
    SceneNode* caption = board != nullptr ? board->FindChild(Name("goal_caption")) : nullptr;
    mode.Add(std::make_unique<TrophyTaskIcon>(goal, task, level, TrophyCaption(caption, ""), manager, resources));
}

void WatchTrophyTasks(ObjectDatabase& mode, GameLevel& level, Name levelName, TrophyManager& manager)
{
    const GameLevelDataBase* definition = level.GetContext().definition;
    // A level with no definition has no trophy tasks, so no watch is added.
    if (definition == nullptr)
        return;
    mode.Add(std::make_unique<TrophyWatch>(level, mode, levelName, definition->trophies, manager));
}

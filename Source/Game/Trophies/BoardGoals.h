#pragma once
// The trophies' part in a play: the goal icons in the board's goal slots and the watch on the
// level's tasks. The application hangs these on every game mode it makes.
#include "Framework/Name.h"

class GameLevel;
class ObjectDatabase;
class ResourceManager;
class SceneNode;
class TrophyManager;

// The goal slot shows the task's icon, with its caption in the board's "goal_caption" when there
// is one. A task that is not loaded hides its slot (logged): nothing could ever stamp it.
// The stamp's little stars find their picture among resources (none without them).
void MakeGoalIcon(ObjectDatabase& mode, SceneNode* board, SceneNode* goal, Name task, Name level,
                  TrophyManager& manager, const ResourceManager* resources = nullptr);
// Listeners for the tasks of a story level, owned by an object added to the mode.
void WatchTrophyTasks(ObjectDatabase& mode, GameLevel& level, Name levelName, TrophyManager& manager);

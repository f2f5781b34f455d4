#pragma once
// The trophies a level's goals lead to, shown in the "goals" row of the intro and the results:
// one rollable panel per trophy in the row's first five children (the rest hidden), the row moved
// so that the shown panels stand in its middle.
#include <string>
#include <vector>

class GameLevelDataBase;
class ResourceManager;
class SceneApplicationMode;
class SceneNode;
class Trophy;
class TrophyInfoPanel;
class TrophyManager;

struct GoalTrophies
{
    // The current trophy of each of the level's tasks that has one, in the level's order.
    std::vector<Trophy*> trophies;
    // Not owned: objects of the screen's mode, one per shown trophy.
    std::vector<TrophyInfoPanel*> panels;
};

// captionNode: the text node the panels' captions go to, showing defaultCaption otherwise.
GoalTrophies ShowGoalTrophies(SceneApplicationMode& mode, SceneNode* goals, const GameLevelDataBase& level,
                              TrophyManager& trophies, SceneNode* captionNode, const std::string& defaultCaption,
                              const ResourceManager* resources = nullptr);

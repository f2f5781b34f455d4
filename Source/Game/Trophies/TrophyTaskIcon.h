#pragma once
// A goal of a level: inside the goal node, "stamp" shows whether the task is met for the level,
// and of the children of "icon" only the one named like the task is shown; over it the caption
// tells what the task asks for. During a play the stamp follows the task's listener, with a burst
// of little stars when it turns on.
#include <vector>

#include <boost/signals2/connection.hpp>

#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Game/Effects/NodeRef.h"
#include "Game/Trophies/TrophyCaption.h"

class ResourceManager;
class TrophyManager;

class TrophyTaskIcon : public Object, public GenericMessageReceiver
{
public:
    // The manager must outlive the icon. caption: where the task's text goes (it may have no node).
    // resources: where the stamp's little stars find their picture (none without them).
    TrophyTaskIcon(SceneNode* goal, Name task, Name level, TrophyCaption caption, TrophyManager& manager,
                   const ResourceManager* resources = nullptr);

    Name GetTaskName() const { return task; }
    Name GetLevelName() const { return level; }
    bool IsStampShown() const;
    // The child of "icon" shown, or null when the goal has none named like the task.
    SceneNode* GetShownIcon() const { return shownIcon.Get(); }

private:
    void OnSatisfied(const GenericMessage& message);
    void ShowStamp(bool shown, bool burst);

    const ResourceManager* resources; // not owned
    NodeRef goal;
    NodeRef stamp;
    NodeRef shownIcon;
    Name task;
    Name level;
    TrophyCaption caption;
    std::string text;
    std::vector<boost::signals2::scoped_connection> connections;
};

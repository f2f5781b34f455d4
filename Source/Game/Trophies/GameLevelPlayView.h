#pragma once
// The running game level as the task listeners see it. The queues named by "ScoringAction" are
// looked up in the mode's object database.
#include "Game/Trophies/ITrophyPlayView.h"

class GameLevel;
class ObjectDatabase;

class GameLevelPlayView : public ITrophyPlayView
{
public:
    // Both must outlive the view.
    GameLevelPlayView(GameLevel& level, ObjectDatabase& database) : level(level), database(database) {}

    GenericMessageSender* GetLevelSender() override;
    int GetGrade() const override;
    int GetBiggestCombo() const override;
    int GetQueueCount() const override;
    std::optional<QueueScoring> ReadScoring(const GenericMessage& message) const override;

private:
    GameLevel& level;
    ObjectDatabase& database;
};

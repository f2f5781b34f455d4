/*
 * A single pass in podium order fills each role, so the last qualifying podium takes it. A
 * completed level can take only the completion role; an unlocked level, or the first of the game,
 * can take the newest and unlock roles.
 */
#include "Game/Selection/PodiumPlan.h"

PodiumPlan PlanPodiums(const std::vector<LevelRecord>& records, bool firstLevelOfGame, bool showNewCompletion)
{
    PodiumPlan plan;
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
    {
        const LevelRecord& record = records[static_cast<size_t>(i)];
        if (record.completed)
        {
            if (showNewCompletion && !record.seenCompleted)
                plan.completion = i;
            // Each completed level is marked seen, whether or not its completion animation plays
            // now.
            plan.markSeenCompleted.push_back(i);
        }
        else if ((i == 0 && firstLevelOfGame) || record.unlocked)
        {
            plan.newest = i;
            if (!record.seenUnlocked)
            {
                plan.unlock = i;
                plan.markSeenUnlocked.push_back(i);
            }
        }
    }
    return plan;
}

#pragma once
// Which podium of a stage's level selection reveals what: the podium whose completion is shown
// now, the one whose unlock is shown now, and the newest playable one (highlighted). Worked out
// from the levels' records alone, so the screen and its tests agree.
#include <vector>

#include "Game/Progress/LevelRecord.h"

struct PodiumPlan
{
    int completion = -1; // index of the podium playing the completion animation, or -1
    int unlock = -1;     // index of the podium playing the unlock animation, or -1
    int newest = -1;     // index of the newest playable podium, or -1
    // The levels whose completion and unlock are now marked as seen, by podium index.
    std::vector<int> markSeenCompleted;
    std::vector<int> markSeenUnlocked;

    // Highlighted at once: the newest playable podium when no unlock animation plays (the
    // animation highlights it at its end).
    bool IsHighlightedAtOnce(int podium) const { return podium == newest && unlock < 0; }
};

// records: the shown levels in podium order (at most five). firstLevelOfGame: the first podium
// is the game's first level (stage 1), playable without being unlocked. showNewCompletion: the
// screen follows a won level. When several podiums qualify for a role, the last one takes it.
PodiumPlan PlanPodiums(const std::vector<LevelRecord>& records, bool firstLevelOfGame, bool showNewCompletion);

/*
 * Tests PlanPodiums. It turns a stage's level records, a flag for whether the stage holds the
 * game's first level, and a flag for whether a new completion may be shown into a PodiumPlan. The
 * plan holds the index of the completion to reveal, the unlock to reveal and the newest playable
 * level, each -1 for none. It also lists the indices to mark as seen completed and seen unlocked.
 * Three helpers build records in the locked, unlocked and completed states. A parameterised table
 * checks every field, and a separate test checks IsHighlightedAtOnce.
 */
#include "Game/Selection/PodiumPlan.h"

#include <gtest/gtest.h>

namespace
{
// A value-initialised record: not unlocked, not completed, nothing seen.
LevelRecord Locked()
{
    return {};
}

LevelRecord Unlocked(bool seen)
{
    LevelRecord record;
    record.unlocked = true;
    record.seenUnlocked = seen;
    return record;
}

// Builds on a record already seen as unlocked, so only the completion can still be unseen. The
// grade and score are nonzero.
LevelRecord Completed(bool seen)
{
    LevelRecord record = Unlocked(true);
    record.completed = true;
    record.seenCompleted = seen;
    record.grade = 3;
    record.score = 1200;
    return record;
}

// The expected plan for one case. The index fields use -1 for none, and the vectors are the
// indices expected in the two mark-as-seen lists.
struct PlanCase
{
    const char* what;
    std::vector<LevelRecord> records;
    bool firstLevelOfGame;
    bool showNewCompletion;
    int completion;
    int unlock;
    int newest;
    std::vector<int> seenCompleted;
    std::vector<int> seenUnlocked;
};

class PodiumPlanTest : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(PodiumPlanTest, PicksTheRevealsAndTheNewestPlayableLevel)
{
    const PlanCase& c = GetParam();
    const PodiumPlan plan = PlanPodiums(c.records, c.firstLevelOfGame, c.showNewCompletion);
    EXPECT_EQ(plan.completion, c.completion) << c.what;
    EXPECT_EQ(plan.unlock, c.unlock) << c.what;
    EXPECT_EQ(plan.newest, c.newest) << c.what;
    EXPECT_EQ(plan.markSeenCompleted, c.seenCompleted) << c.what;
    EXPECT_EQ(plan.markSeenUnlocked, c.seenUnlocked) << c.what;
}

// Traced from the win case: the records are completed-seen, completed-unseen and unlocked-unseen,
// and showNewCompletion is set. Completion is 1, the only unseen completion. Unlock is 2, the only
// unseen unlock, and newest is 2, the last unlocked level not completed. markSeenCompleted holds
// every completed level here, seen or not, {0, 1}. markSeenUnlocked holds only unseen unlocks,
// {2}. With firstLevelOfGame set, a locked level 0 still counts as unlocked.
INSTANTIATE_TEST_SUITE_P(Cases, PodiumPlanTest,
                         ::testing::Values(PlanCase{"stage 1 without progress: the first level unlocks once",
                                                    {Locked(), Locked(), Locked()},
                                                    true,
                                                    false,
                                                    -1,
                                                    0,
                                                    0,
                                                    {},
                                                    {0}},
                                           PlanCase{"stage 1 again: highlighted without animation",
                                                    {Unlocked(true), Locked(), Locked()},
                                                    true,
                                                    false,
                                                    -1,
                                                    -1,
                                                    0,
                                                    {},
                                                    {}},
                                           PlanCase{"another stage: a locked first level is not playable",
                                                    {Locked(), Locked()},
                                                    false,
                                                    false,
                                                    -1,
                                                    -1,
                                                    -1,
                                                    {},
                                                    {}},
                                           PlanCase{"a win returns: its completion, then the next level's unlock",
                                                    {Completed(true), Completed(false), Unlocked(false)},
                                                    true,
                                                    true,
                                                    1,
                                                    2,
                                                    2,
                                                    {0, 1},
                                                    {2}},
                                           PlanCase{"a completion is shown only after a win",
                                                    {Completed(false), Unlocked(true)},
                                                    true,
                                                    false,
                                                    -1,
                                                    -1,
                                                    1,
                                                    {0},
                                                    {}},
                                           PlanCase{"a completion seen before is not shown again",
                                                    {Completed(true), Unlocked(true)},
                                                    true,
                                                    true,
                                                    -1,
                                                    -1,
                                                    1,
                                                    {0},
                                                    {}},
                                           PlanCase{"the last of several unlocked levels is the newest",
                                                    {Unlocked(false), Unlocked(false), Locked()},
                                                    false,
                                                    false,
                                                    -1,
                                                    1,
                                                    1,
                                                    {},
                                                    {0, 1}},
                                           PlanCase{"every level completed: nothing playable is new",
                                                    {Completed(true), Completed(true)},
                                                    true,
                                                    false,
                                                    -1,
                                                    -1,
                                                    -1,
                                                    {0, 1},
                                                    {}},
                                           PlanCase{"no levels: nothing at all", {}, true, true, -1, -1, -1, {}, {}}));

// When level 0 was already seen unlocked, nothing is revealed, so the newest level is highlighted
// at once. A locked level is never highlighted. An unseen unlock means level 0 waits for its
// animation instead.
TEST(PodiumPlanHighlightTest, TheNewestIsHighlightedAtOnceOnlyWithoutAnUnlockAnimation)
{
    const PodiumPlan quiet = PlanPodiums({Unlocked(true), Locked()}, true, false);
    EXPECT_TRUE(quiet.IsHighlightedAtOnce(0));
    EXPECT_FALSE(quiet.IsHighlightedAtOnce(1));
    const PodiumPlan revealing = PlanPodiums({Unlocked(false), Locked()}, true, false);
    EXPECT_FALSE(revealing.IsHighlightedAtOnce(0));
}
} // namespace

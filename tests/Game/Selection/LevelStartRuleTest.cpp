/*
 * Checks PlaysTutorialFirst, which decides whether starting a level should run the beginner
 * tutorial first. The table shows it true in one case only: ordinal 1 on stage 1, with a tutorial
 * named and not yet completed. Changing any one of those four inputs makes it false.
 */
#include "Game/Selection/LevelStartRule.h"

#include <gtest/gtest.h>

#include "Game/Levels/GameLevelDataBase.h"

namespace
{
// One table row: a description printed on failure, the stage, the level's ordinal, whether the
// level names the tutorial, whether that tutorial is completed, and the expected answer.
struct RedirectCase
{
    const char* what;
    int stage;
    int ordinal;
    bool namesTutorial;
    bool tutorialCompleted;
    bool expected;
};

class LevelStartRuleTest : public ::testing::TestWithParam<RedirectCase>
{
};

TEST_P(LevelStartRuleTest, TheFirstLevelWaitsForTheBeginnerTutorial)
{
    const RedirectCase& c = GetParam();
    GameLevelDataBase level;
    level.ordinal = c.ordinal;
    // A level left without a tutorialName is the last case, which expects false even for ordinal 1
    // on stage 1.
    if (c.namesTutorial)
        level.tutorialName = Name("tutorial_level_beginner");
    EXPECT_EQ(PlaysTutorialFirst(c.stage, level, c.tutorialCompleted), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStartRuleTest,
    ::testing::Values(RedirectCase{"first level, tutorial not done", 1, 1, true, false, true},
                      RedirectCase{"first level, tutorial done", 1, 1, true, true, false},
                      RedirectCase{"second level of stage 1", 1, 2, false, false, false},
                      RedirectCase{"the first level shown on another stage", 2, 1, true, false, false},
                      RedirectCase{"a first level naming no tutorial", 1, 1, false, false, false}));
} // namespace

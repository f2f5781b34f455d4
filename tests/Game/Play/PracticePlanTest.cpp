/*
 * Checks three parts of PracticePlan: the problem text it gives for a bad plan, how its speed
 * moves in notches, and RangeOf, which maps a plan's bars onto song steps. Each test runs a table
 * of cases and streams the case on failure.
 */
#include "Game/Play/PracticePlan.h"

#include <gtest/gtest.h>

TEST(PracticePlanTest, NamesWhatIsWrongWithAPlan)
{
    struct Case
    {
        PracticePlan plan;
        std::string problemPart; // "" when the plan is good
    };
    // A lastBar of 0 and loops of 0 are accepted. The range table shows lastBar 0 reaching the
    // song's last bar.
    const auto plan = [](int speed, int first, int last, int loops)
    {
        PracticePlan p;
        p.speedPercent = speed;
        p.firstBar = first;
        p.lastBar = last;
        p.loops = loops;
        return p;
    };
    // Speed must lie from 50 to 150 in multiples of 5, so 52 fails. firstBar 0 is rejected, a
    // lastBar before firstBar is rejected unless it is 0, and negative loops are rejected.
    for (const Case& c : {Case{plan(100, 1, 0, 0), ""}, Case{plan(50, 3, 3, 1), ""}, Case{plan(150, 2, 9, 5), ""},
                          Case{plan(45, 1, 0, 0), "from 50 to 150"}, Case{plan(155, 1, 0, 0), "from 50 to 150"},
                          Case{plan(52, 1, 0, 0), "steps of 5"}, Case{plan(100, 0, 0, 0), "first bar"},
                          Case{plan(100, 5, 4, 0), "before the first"}, Case{plan(100, 1, 0, -1), "negative"}})
    {
        const std::string problem = c.plan.Problem();
        if (c.problemPart.empty())
            EXPECT_EQ(problem, "") << c.plan.speedPercent;
        else
            EXPECT_NE(problem.find(c.problemPart), std::string::npos) << problem;
    }
}

TEST(PracticePlanTest, SpeedMovesInNotchesOfFiveWithinItsLimits)
{
    // Each notch is 5 points and the result is held within 50 to 150: 145 plus 3 notches would be
    // 160 but gives 150.
    EXPECT_EQ(PracticePlan::StepSpeed(100, 1), 105);
    EXPECT_EQ(PracticePlan::StepSpeed(100, -2), 90);
    EXPECT_EQ(PracticePlan::StepSpeed(50, -1), 50);
    EXPECT_EQ(PracticePlan::StepSpeed(150, 1), 150);
    EXPECT_EQ(PracticePlan::StepSpeed(145, 3), 150);
}

// Bars are four steps; the lead-in is the bar before the range, none before the first bar; a bar
// the song does not fill ends with the song.
TEST(PracticePlanTest, TheRangeOfAPlanStaysWithinTheSong)
{
    struct Case
    {
        int first, last, songSteps;
        PracticeRange expected; // leadIn, first, end, firstBar, lastBar, songBars
    };
    // Bars 3 to 5 of 100 steps start at (3 - 1) * 4 = 8, end at 5 * 4 = 20, and have their lead-in
    // one bar earlier at 4, with songBars 100 / 4 = 25. At 99 steps songBars is still 25, lastBar
    // 40 is held to 25 and end to 99, and firstBar 30 becomes 25 with first 96 and lead-in 92. A
    // song of 0 steps still gives one bar ending at step 1.
    for (const Case& c : {Case{1, 0, 100, {0, 0, 100, 1, 25, 25}}, Case{3, 5, 100, {4, 8, 20, 3, 5, 25}},
                          Case{2, 2, 100, {0, 4, 8, 2, 2, 25}}, Case{24, 40, 99, {88, 92, 99, 24, 25, 25}},
                          Case{30, 0, 99, {92, 96, 99, 25, 25, 25}}, Case{1, 1, 3, {0, 0, 3, 1, 1, 1}},
                          Case{1, 0, 0, {0, 0, 1, 1, 1, 1}}})
    {
        PracticePlan plan;
        plan.firstBar = c.first;
        plan.lastBar = c.last;
        const PracticeRange range = RangeOf(plan, c.songSteps);
        const std::string at =
            std::to_string(c.first) + "-" + std::to_string(c.last) + " of " + std::to_string(c.songSteps);
        EXPECT_EQ(range.leadIn, c.expected.leadIn) << at;
        EXPECT_EQ(range.first, c.expected.first) << at;
        EXPECT_EQ(range.end, c.expected.end) << at;
        EXPECT_EQ(range.firstBar, c.expected.firstBar) << at;
        EXPECT_EQ(range.lastBar, c.expected.lastBar) << at;
        EXPECT_EQ(range.songBars, c.expected.songBars) << at;
    }
}

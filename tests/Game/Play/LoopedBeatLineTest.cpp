#include "Game/Play/LoopedBeatLine.h"

#include <gtest/gtest.h>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Music/MusicManager.h"

namespace
{
// A line with a beat on every step from 0 to 19, each on floor step % 4, and nothing after.
class LoopedBeatLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int step = 0; step < 20; ++step)
            line.Store(step, std::make_unique<Beat>(BeatType::Plain, step % 4));
    }
    BeatLine line{Name("looped_line"), 0};
};

TEST_F(LoopedBeatLineTest, UntilItLoopsItIsTheLineItself)
{
    const LoopedBeatLine looped(line);
    for (int step : {-1, 0, 7, 19, 20, 500})
    {
        EXPECT_EQ(looped.StepOfLine(step), step);
        EXPECT_EQ(looped.HasBeat(step), line.HasBeat(step)) << step;
    }
    EXPECT_EQ(looped.GetLastStep(), 19);
    EXPECT_EQ(looped.GetName(), line.GetName());
}

// Steps 4 to 11 loop: after step 11 comes the lead-in's step 4 again, for ever, and the line
// never runs out of beats.
TEST_F(LoopedBeatLineTest, AfterItsEndTheLoopComesRoundAgain)
{
    LoopedBeatLine looped(line);
    looped.SetLoop(4, 12);
    struct Case
    {
        int step, lineStep;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 4}, Case{11, 11}, Case{12, 4}, Case{19, 11}, Case{20, 4}, Case{27, 11},
                          Case{12 + 8 * 1000 + 3, 7}})
    {
        EXPECT_EQ(looped.StepOfLine(c.step), c.lineStep) << c.step;
        ASSERT_NE(looped.GetBeat(c.step), nullptr) << c.step;
        EXPECT_EQ(looped.GetBeat(c.step)->GetColor(), c.lineStep % 4) << c.step;
    }
    // Beyond the song's own last beat the loop still has beats to come.
    EXPECT_EQ(looped.GetLastStep(), MusicManager::kEndlessSteps);
    EXPECT_EQ(looped.GetStepAtOrBefore(5000), 5000);
    EXPECT_EQ(looped.GetStepAtOrBefore(7), 7);
}
} // namespace

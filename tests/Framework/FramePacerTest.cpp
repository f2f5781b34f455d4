#include "Framework/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A display that refreshes every period seconds from time 0: a synced present ends at the first
// refresh after the frame is drawn; an unsynced one as soon as the frame is drawn.
struct SimulatedDisplay
{
    double period = 1.0 / 60.0;
    bool syncs = true;
    double drawSeconds = 0.002;

    double PresentEnd(double drawStart) const
    {
        const double drawn = drawStart + drawSeconds;
        return syncs ? std::ceil(drawn / period) * period : drawn;
    }
};

struct Frame
{
    double start = 0.0;
    double predicted = 0.0;
    double shown = 0.0;
};

// Draws every frame the pacer allows for the given seconds, as a loop that always has one wanted.
std::vector<Frame> RunFrames(FramePacer& pacer, const SimulatedDisplay& display, double seconds)
{
    std::vector<Frame> frames;
    double now = 0.001;
    while (now < seconds)
    {
        now = std::max(now, pacer.NextDrawAt());
        Frame frame;
        frame.start = now;
        frame.predicted = pacer.ShowTimeOf(now);
        frame.shown = display.PresentEnd(now);
        pacer.Presented(frame.start, frame.shown);
        frames.push_back(frame);
        now = frame.shown + 0.0001;
    }
    return frames;
}

TEST(FramePacerTest, ARefreshRateOfZeroIsTakenAsSixtyHertz)
{
    EXPECT_DOUBLE_EQ(FramePacer(0.0, FramePacer::Sync::Paced).GetPeriod(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FramePacer(-5.0, FramePacer::Sync::Display).GetPeriod(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FramePacer(144.0, FramePacer::Sync::Paced).GetPeriod(), 1.0 / 144.0);
}

TEST(FramePacerTest, TheFirstFrameIsDrawnAtOnce)
{
    for (FramePacer::Sync sync : {FramePacer::Sync::Display, FramePacer::Sync::Paced})
    {
        FramePacer pacer(60.0, sync);
        EXPECT_LE(pacer.NextDrawAt(), 0.0);
        EXPECT_DOUBLE_EQ(pacer.ShowTimeOf(5.0), 5.0);
    }
}

struct RateCase
{
    const char* name;
    double refreshHz;    // what the pacer is told
    double displayHz;    // what the display does
    bool syncs;          // presents wait for the refresh
    double drawSeconds;  // the cost of a frame
    double expectedRate; // frames a second
};

class FramePacerRateTest : public ::testing::TestWithParam<RateCase>
{
};

TEST_P(FramePacerRateTest, DrawsNoMoreFramesThanTheScreenShowsAndForeseesWhenEachIsSeen)
{
    const RateCase& c = GetParam();
    FramePacer pacer(c.refreshHz, c.syncs ? FramePacer::Sync::Display : FramePacer::Sync::Paced);
    SimulatedDisplay display{1.0 / c.displayHz, c.syncs, c.drawSeconds};
    const std::vector<Frame> frames = RunFrames(pacer, display, 3.0);
    // The last two seconds, once the pacer has learnt the display.
    int counted = 0;
    double worstMiss = 0.0;
    for (const Frame& frame : frames)
    {
        if (frame.start < 1.0)
            continue;
        ++counted;
        worstMiss = std::max(worstMiss, std::fabs(frame.shown - frame.predicted));
    }
    EXPECT_NEAR(counted / 2.0, c.expectedRate, 1.0) << c.name;
    // Each frame is drawn for the moment it is seen, to well within a refresh (a paced one starts
    // a millisecond early, to spare, and is seen that much before its turn).
    EXPECT_LT(worstMiss, 0.0015) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Displays, FramePacerRateTest,
                         ::testing::Values(RateCase{"synced 60 Hz", 60.0, 60.0, true, 0.002, 60.0},
                                           RateCase{"synced 144 Hz", 144.0, 144.0, true, 0.002, 144.0},
                                           // The display says nothing; its own rhythm is learnt from the presents.
                                           RateCase{"synced at 64 Hz, told nothing", 0.0, 63.7, true, 0.002, 63.7},
                                           RateCase{"paced 60 Hz", 60.0, 60.0, false, 0.002, 60.0},
                                           RateCase{"paced 144 Hz", 144.0, 144.0, false, 0.002, 144.0},
                                           RateCase{"paced 144 Hz, slow frames", 144.0, 144.0, false, 0.004, 144.0}),
                         [](const ::testing::TestParamInfo<RateCase>& info)
                         {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(FramePacerTest, ASyncedDisplayWhosePresentsNeverWaitIsPacedFromThenOn)
{
    FramePacer pacer(60.0, FramePacer::Sync::Display);
    SimulatedDisplay display{1.0 / 60.0, false, 0.001};
    const std::vector<Frame> frames = RunFrames(pacer, display, 2.0);
    EXPECT_EQ(pacer.GetSync(), FramePacer::Sync::Paced);
    EXPECT_DOUBLE_EQ(pacer.GetPeriod(), 1.0 / 60.0);
    // A few frames too many while it was judged, then sixty a second.
    int lastSecond = 0;
    for (const Frame& frame : frames)
        lastSecond += frame.start >= 1.0 ? 1 : 0;
    EXPECT_NEAR(lastSecond, 60, 1);
}

TEST(FramePacerTest, ASyncedDisplayKeepsItsSyncWhenPresentsWait)
{
    FramePacer pacer(60.0, FramePacer::Sync::Display);
    RunFrames(pacer, SimulatedDisplay{}, 2.0);
    EXPECT_EQ(pacer.GetSync(), FramePacer::Sync::Display);
    EXPECT_NEAR(pacer.GetPeriod(), 1.0 / 60.0, 1e-6);
}

TEST(FramePacerTest, AFrameThatShowedNothingNewHoldsTheNextOneToTheFollowingRefresh)
{
    for (FramePacer::Sync sync : {FramePacer::Sync::Display, FramePacer::Sync::Paced})
    {
        FramePacer pacer(50.0, sync);
        pacer.Presented(0.0, 0.02);
        const double planned = pacer.ShowTimeOf(0.021);
        pacer.Unshown(0.021);
        // No frame before the unshown one would have been seen: a loop wanting frames does not spin.
        EXPECT_GE(pacer.NextDrawAt(), planned - pacer.GetFrameCost() - 1e-9);
        EXPECT_GT(pacer.NextDrawAt(), 0.021);
    }
}

TEST(FramePacerTest, APacedFrameThatMissesItsTurnTakesALaterOneOnTheGrid)
{
    FramePacer pacer(100.0, FramePacer::Sync::Paced);
    pacer.Presented(0.0, 0.001);
    // Drawn long after its turn: seen at the turn nearest, and the grid goes on from there.
    pacer.Presented(0.5037, 0.5047);
    EXPECT_NEAR(pacer.ShowTimeOf(0.506), 0.51, 1e-9);
    // A little late (under half a refresh): the turn is kept.
    EXPECT_NEAR(pacer.ShowTimeOf(0.5125), 0.51, 1e-9);
}

TEST(FramePacerTest, AFrameThatTookLongerThanAQuarterSecondStartsTheGridAgain)
{
    FramePacer pacer(100.0, FramePacer::Sync::Paced);
    pacer.Presented(0.0, 0.001);
    pacer.Presented(1.0, 1.3037);
    EXPECT_NEAR(pacer.ShowTimeOf(1.304), 1.3137, 1e-9);
}

TEST(FramePacerTest, ASyncedFrameDrawnAfterItsRefreshIsSeenAtTheNextOne)
{
    FramePacer pacer(100.0, FramePacer::Sync::Display);
    pacer.Presented(0.0, 0.01);
    EXPECT_NEAR(pacer.ShowTimeOf(0.011), 0.02, 1e-9);
    EXPECT_NEAR(pacer.ShowTimeOf(0.025), 0.03, 1e-9);
    EXPECT_NEAR(pacer.ShowTimeOf(0.0195), 0.02, 1e-9);
}
} // namespace

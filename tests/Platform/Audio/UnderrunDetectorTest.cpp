#include "Platform/Audio/UnderrunDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Blocks of 480 frames (10 ms at 48 kHz) on a hand clock: each asked for some time after the one
// before and mixed in some time.
struct Block
{
    double gapMs; // since the previous block was asked for
    double mixMs;
};

std::vector<Block> Steady(int count, double gapMs, double mixMs)
{
    return std::vector<Block>(static_cast<size_t>(count), Block{gapMs, mixMs});
}

std::vector<Block> Join(std::vector<std::vector<Block>> parts)
{
    std::vector<Block> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct DetectorCase
{
    std::string name;
    std::vector<Block> blocks;
    int underruns;
};
void PrintTo(const DetectorCase& c, std::ostream* os)
{
    *os << c.name;
}

AudioClock::time_point At(double ms)
{
    return AudioClock::time_point(
        std::chrono::duration_cast<AudioClock::duration>(std::chrono::duration<double, std::milli>(ms)));
}

int Count(const std::vector<Block>& blocks)
{
    UnderrunDetector detector;
    double now = 1000.0;
    int count = 0;
    for (const Block& block : blocks)
    {
        now += block.gapMs;
        count += detector.OnBlock(At(now), At(now + block.mixMs), 480, 48000) ? 1 : 0;
    }
    return count;
}

class UnderrunDetectorCases : public ::testing::TestWithParam<DetectorCase>
{
};

TEST_P(UnderrunDetectorCases, CountsTheTimesTheCardRanDry)
{
    EXPECT_EQ(Count(GetParam().blocks), GetParam().underruns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnderrunDetectorCases,
    ::testing::Values(
        DetectorCase{"healthy", Steady(1000, 10.0, 1.0), 0},
        // SDL's dummy driver sleeps whole milliseconds after each mix: a little early every time.
        DetectorCase{"dummy_driver_pace", Steady(1000, 9.0 + 0.4, 0.4), 0},
        // A card slower than its nominal rate never adds up to a count, as each block is judged alone.
        DetectorCase{"slow_card_clock", Steady(5000, 10.05, 1.0), 0},
        DetectorCase{
            "jitter_within_a_block",
            Join({Steady(1, 10.0, 1.0), {{4.0, 1.0}, {16.0, 1.0}, {3.0, 2.0}, {17.0, 1.0}}, Steady(50, 10.0, 1.0)}), 0},
        DetectorCase{"one_late_block", Join({Steady(50, 10.0, 1.0), {{25.0, 1.0}}, Steady(50, 10.0, 1.0)}), 1},
        DetectorCase{"stall_of_several_blocks", Join({Steady(50, 10.0, 1.0), {{65.0, 1.0}}, Steady(50, 10.0, 1.0)}), 1},
        DetectorCase{"slow_mix", Join({Steady(50, 10.0, 1.0), {{10.0, 12.0}}, Steady(50, 10.0, 1.0)}), 1},
        // The block after a slow mix comes late as well, but it is the same dropout.
        DetectorCase{"slow_mix_then_the_next_waits",
                     Join({Steady(50, 10.0, 1.0), {{10.0, 14.0}, {15.0, 1.0}}, Steady(50, 10.0, 1.0)}), 1},
        DetectorCase{
            "two_dropouts",
            Join({Steady(20, 10.0, 1.0), {{30.0, 1.0}}, Steady(20, 10.0, 1.0), {{10.0, 11.0}}, Steady(20, 10.0, 1.0)}),
            2},
        DetectorCase{"mix_just_in_time", Join({Steady(20, 10.0, 9.9)}), 0},
        DetectorCase{"first_block_late_is_not_judged", Join({{{500.0, 1.0}}, Steady(20, 10.0, 1.0)}), 0}),
    [](const ::testing::TestParamInfo<DetectorCase>& info) { return info.param.name; });

TEST(UnderrunDetector, APauseIsNoDropoutOnceRestarted)
{
    UnderrunDetector detector;
    EXPECT_FALSE(detector.OnBlock(At(0.0), At(1.0), 480, 48000));
    EXPECT_FALSE(detector.OnBlock(At(10.0), At(11.0), 480, 48000));
    detector.Restart();
    EXPECT_FALSE(detector.OnBlock(At(5000.0), At(5001.0), 480, 48000));
    EXPECT_FALSE(detector.OnBlock(At(5010.0), At(5011.0), 480, 48000));
    // Without a restart the same gap is one.
    EXPECT_TRUE(detector.OnBlock(At(9000.0), At(9001.0), 480, 48000));
}

TEST(UnderrunDetector, TheBlockLengthComesFromItsFramesAndRate)
{
    // 256 frames last 5.33 ms: a 12 ms gap is a dropout for them, not for 1024 frames (21.3 ms).
    UnderrunDetector small;
    small.OnBlock(At(0.0), At(0.5), 256, 48000);
    EXPECT_TRUE(small.OnBlock(At(12.0), At(12.5), 256, 48000));
    UnderrunDetector large;
    large.OnBlock(At(0.0), At(0.5), 1024, 48000);
    EXPECT_FALSE(large.OnBlock(At(12.0), At(12.5), 1024, 48000));
}
} // namespace

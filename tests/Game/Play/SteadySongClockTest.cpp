#include "Game/Play/SteadySongClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

// The heard time of a song that started at input second 10, wavering as the card's blocks do.
double Heard(double inputSeconds, int frame, double waverMs)
{
    // A fixed, uneven pattern of wake-up lateness: never more than waverMs either way.
    static constexpr double kPattern[] = {0.9, -0.4, 0.1, -1.0, 0.6, -0.2, 0.3, -0.7, 1.0, -0.5, 0.0};
    return (inputSeconds - 10.0) * 1000.0 + waverMs * kPattern[frame % 11];
}

TEST(SteadySongClockTest, TheFirstReadingIsTheHeardTime)
{
    SteadySongClock clock;
    EXPECT_DOUBLE_EQ(clock.At(12.0, 2000.7), 2000.7);
}

TEST(SteadySongClockTest, AWaveringHeardTimeComesOutSteady)
{
    SteadySongClock clock;
    std::vector<double> steps;
    double last = 0.0;
    double worstOff = 0.0;
    for (int frame = 0; frame < 600; ++frame)
    {
        const double at = 10.5 + frame * kFrame;
        const double steady = clock.At(at, Heard(at, frame, 2.0));
        if (frame > 120)
        {
            steps.push_back(steady - last);
            worstOff = std::max(worstOff, std::fabs(steady - (at - 10.0) * 1000.0));
        }
        last = steady;
    }
    const auto [low, high] = std::minmax_element(steps.begin(), steps.end());
    // The heard steps vary by up to 4 ms a frame; the steady ones by a fraction of that.
    EXPECT_LT(*high - *low, 0.5);
    // And it stays on the true time, within the waver.
    EXPECT_LT(worstOff, 1.0);
}

TEST(SteadySongClockTest, FollowsAHeardTimeThatRunsALittleFast)
{
    SteadySongClock clock;
    double steady = 0.0;
    double heard = 0.0;
    for (int frame = 0; frame < 1200; ++frame)
    {
        const double at = 10.0 + frame * kFrame;
        heard = (at - 10.0) * 1001.0; // a card 0.1 % fast
        steady = clock.At(at, heard);
    }
    EXPECT_NEAR(steady, heard, 1.0);
}

TEST(SteadySongClockTest, TakesTheHeardTimeAtOnceAfterAJumpOrWhenTimeGoesBack)
{
    struct Case
    {
        const char* what;
        double at;
        double heardMs;
    };
    for (const Case& c :
         {Case{"a loop back to the start", 11.0 + kFrame, 5.0}, Case{"a seek ahead", 11.0 + kFrame, 1016.7 + 200.0},
          Case{"a reading earlier than the last", 10.9, 900.0}})
    {
        SteadySongClock clock;
        for (int frame = 0; frame <= 60; ++frame)
            clock.At(10.0 + frame * kFrame, frame * kFrame * 1000.0);
        EXPECT_DOUBLE_EQ(clock.At(c.at, c.heardMs), c.heardMs) << c.what;
    }
    SteadySongClock reset;
    reset.At(10.0, 0.0);
    reset.Reset();
    EXPECT_DOUBLE_EQ(reset.At(10.0 + kFrame, 30.0), 30.0);
}
} // namespace

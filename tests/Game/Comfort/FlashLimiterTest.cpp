#include "Game/Comfort/FlashLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

// A light switched on and off at hertz flashes a second: full for the first half of each period.
float SquareWave(float hertz, int frame)
{
    const float phase = std::fmod(static_cast<float>(frame) * kFrame * hertz, 1.0f);
    return phase < 0.5f ? 1.0f : 0.0f;
}

// The frames at which the shown value turned from rising to falling or back.
std::vector<int> Turns(const std::vector<float>& shown)
{
    std::vector<int> turns;
    int way = 0;
    for (size_t i = 1; i < shown.size(); ++i)
    {
        const float change = shown[i] - shown[i - 1];
        if (change == 0.0f)
            continue;
        const int now = change > 0.0f ? 1 : -1;
        if (now != way)
            turns.push_back(static_cast<int>(i));
        way = now;
    }
    return turns;
}

// The most turns in any 60 frames (one second).
int MostTurnsInASecond(const std::vector<int>& turns)
{
    int most = 0;
    size_t first = 0;
    for (size_t last = 0; last < turns.size(); ++last)
    {
        while (turns[last] - turns[first] >= 60)
            ++first;
        most = std::max(most, static_cast<int>(last - first + 1));
    }
    return most;
}

struct WaveCase
{
    float hertz;
    bool passesUnchanged; // slow enough to need no holding
};

void PrintTo(const WaveCase& c, std::ostream* os)
{
    *os << c.hertz << " Hz";
}

class FlashLimiterWaveTest : public ::testing::TestWithParam<WaveCase>
{
};

TEST_P(FlashLimiterWaveTest, NeverMoreThanThreeFlashesASecond)
{
    FlashLimiter limiter;
    std::vector<float> wanted;
    std::vector<float> shown;
    for (int frame = 0; frame < 5 * 60; ++frame)
    {
        wanted.push_back(SquareWave(GetParam().hertz, frame));
        shown.push_back(limiter.Update(wanted.back(), kFrame));
    }
    // A flash is a turn up and a turn down.
    EXPECT_LE(MostTurnsInASecond(Turns(shown)), 6);
    if (GetParam().passesUnchanged)
        EXPECT_EQ(shown, wanted);
    else
        EXPECT_GE(Turns(shown).size(), 5u) << "the light should still change, only slower";
}

INSTANTIATE_TEST_SUITE_P(Waves, FlashLimiterWaveTest,
                         ::testing::Values(WaveCase{0.5f, true}, WaveCase{2.0f, true}, WaveCase{4.0f, false},
                                           WaveCase{10.0f, false}, WaveCase{30.0f, false}),
                         [](const ::testing::TestParamInfo<WaveCase>& info)
                         { return std::to_string(static_cast<int>(info.param.hertz * 10)) + "_tenths_Hz"; });

TEST(FlashLimiterTest, AFadeThatKeepsItsWayIsFollowedExactly)
{
    FlashLimiter limiter(1.0f);
    for (int frame = 1; frame <= 30; ++frame)
    {
        const float wanted = 1.0f - static_cast<float>(frame) / 30.0f;
        EXPECT_FLOAT_EQ(limiter.Update(wanted, kFrame), wanted) << frame;
    }
}

TEST(FlashLimiterTest, AQuickTurnHoldsUntilTheWayIsOldEnough)
{
    // Steps a float adds up exactly, so the last held step is known: 12 / 64 s < 0.2 s <= 13 / 64 s.
    constexpr float kStep = 1.0f / 64.0f;
    FlashLimiter limiter(0.0f);
    EXPECT_FLOAT_EQ(limiter.Update(1.0f, kStep), 1.0f); // on at once
    // Off again a step later: held on until the light has been on for the hold.
    for (int step = 1; step <= 12; ++step)
        EXPECT_FLOAT_EQ(limiter.Update(0.0f, kStep), 1.0f) << step;
    EXPECT_FLOAT_EQ(limiter.Update(0.0f, kStep), 0.0f);
    // And it may not come straight back on either.
    EXPECT_FLOAT_EQ(limiter.Update(1.0f, kStep), 0.0f);
}

TEST(FlashLimiterTest, ResetStartsAtRestWithoutHolding)
{
    FlashLimiter limiter(0.0f);
    limiter.Update(1.0f, kFrame);
    limiter.Reset(0.5f);
    EXPECT_FLOAT_EQ(limiter.Value(), 0.5f);
    EXPECT_FLOAT_EQ(limiter.Update(0.0f, kFrame), 0.0f);
}

TEST(FlashGateTest, LetsABeatThroughAtMostThreeTimesASecond)
{
    FlashGate gate;
    int allowed = 0;
    // Beats every 0.25 s for two seconds: eight beats, of which every other one flashes.
    for (int beat = 0; beat < 8; ++beat)
        allowed += gate.Allow(beat * 0.25) ? 1 : 0;
    EXPECT_EQ(allowed, 4);
    // After a pause the next beat flashes at once.
    EXPECT_TRUE(gate.Allow(10.0));
    EXPECT_FALSE(gate.Allow(10.0 + FlashGate::kMinSeconds * 0.9));
    EXPECT_TRUE(gate.Allow(10.0 + FlashGate::kMinSeconds + 0.001));
}
} // namespace

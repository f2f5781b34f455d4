#include "Game/Play/LevelAutoplayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "Support/CaseNames.h"

namespace
{
// The autoplayer against a clock set by hand.
class LevelAutoplayerClockTest : public ::testing::Test
{
protected:
    LevelAutoplayerClockTest()
    {
        clock.msPerBeat = 480.0f;
        line.Store(4, std::make_unique<Beat>(BeatType::Plain, 3));
        line.Store(6, std::make_unique<Beat>(BeatType::Super, kAnyFloor));
    }

    // The window of step is open, offsetMs from the step (negative: before it).
    void At(int step, float offsetMs)
    {
        clock.windowOpen = true;
        clock.currentStep = step;
        clock.beatPassed = offsetMs >= 0.0f;
        clock.elapsed = offsetMs >= 0.0f ? offsetMs : clock.msPerBeat + offsetMs;
    }

    std::unique_ptr<LevelAutoplayer> Make(int delayMs)
    {
        return std::make_unique<LevelAutoplayer>(
            clock, line, delayMs, [this](int floor) { events.push_back("move " + std::to_string(floor)); },
            [this] { events.push_back("press"); });
    }

    FixedBeatClock clock;
    BeatLine line{Name("auto_line"), 0};
    std::vector<std::string> events;
};

struct DelayCase
{
    int delayMs;
    float offsetMs;
    bool clicks;
};

std::string Describe(const DelayCase& c)
{
    return "delay " + std::to_string(c.delayMs) + " ms, offset " + std::to_string(static_cast<int>(c.offsetMs)) +
           " ms: " + (c.clicks ? "clicks" : "waits");
}
void PrintTo(const DelayCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class LevelAutoplayerDelayTest : public LevelAutoplayerClockTest, public ::testing::WithParamInterface<DelayCase>
{
};

TEST_P(LevelAutoplayerDelayTest, ClicksOnceTheDelayHasPassed)
{
    auto player = Make(GetParam().delayMs);
    At(4, GetParam().offsetMs);
    EXPECT_EQ(player->Update(), GetParam().clicks)
        << "delay " << GetParam().delayMs << " offset " << GetParam().offsetMs;
    if (GetParam().clicks)
    {
        EXPECT_EQ(events, (std::vector<std::string>{"move 3", "press"}));
    }
    else
    {
        EXPECT_TRUE(events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, LevelAutoplayerDelayTest,
                         ::testing::Values(DelayCase{0, -20.0f, false}, DelayCase{0, 0.0f, true},
                                           DelayCase{0, 15.0f, true}, DelayCase{100, 60.0f, false},
                                           DelayCase{100, 100.0f, true}, DelayCase{-50, -60.0f, false},
                                           DelayCase{-50, -40.0f, true}, DelayCase{-50, 10.0f, true}),
                         DescribedCaseName());

TEST_F(LevelAutoplayerClockTest, ClicksEachWindowOnce)
{
    auto player = Make(0);
    At(4, 0.0f);
    EXPECT_TRUE(player->Update());
    At(4, 20.0f);
    EXPECT_FALSE(player->Update());
    EXPECT_EQ(player->GetClicks(), 1);
}

TEST_F(LevelAutoplayerClockTest, LeavesStepsWithoutBeatsAndClosedWindowsAlone)
{
    auto player = Make(0);
    At(5, 0.0f);
    EXPECT_FALSE(player->Update());
    At(4, 0.0f);
    clock.windowOpen = false;
    EXPECT_FALSE(player->Update());
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelAutoplayerClockTest, BeatForAnyFloorGoesToTheFirstOpenFloor)
{
    auto player = Make(0);
    player->SetOpenFloors([](int floor) { return floor >= 2; });
    At(6, 0.0f);
    EXPECT_TRUE(player->Update());
    EXPECT_EQ(events, (std::vector<std::string>{"move 2", "press"}));
}

TEST_F(LevelAutoplayerClockTest, FollowsTheStepOffset)
{
    clock.stepOffset = 2;
    auto player = Make(0);
    At(6, 0.0f); // beat-line step 4
    EXPECT_TRUE(player->Update());
    EXPECT_EQ(events.front(), "move 3");
}

} // namespace

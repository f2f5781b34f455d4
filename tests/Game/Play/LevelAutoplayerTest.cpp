/*
 * Tests the autoplayer against a hand-set beat clock and a beat line with a plain beat at step 4
 * and an any-floor super beat at step 6. It checks that the autoplayer moves to and presses the
 * right floor once per open window. The fixture's At places the clock inside a step's window, and
 * each Update is checked for whether it clicks and which move and press callbacks fire.
 * Parameterised cases cover how a positive or negative click delay decides when the click comes
 * and which song time the press carries.
 */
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
        // A negative offset means the window opened ahead of the step: with 480 ms per beat, -20
        // gives elapsed 460 with the beat not yet passed.
        clock.elapsed = offsetMs >= 0.0f ? offsetMs : clock.msPerBeat + offsetMs;
    }

    std::unique_ptr<LevelAutoplayer> Make(int delayMs)
    {
        return std::make_unique<LevelAutoplayer>(
            clock, line, delayMs, [this](int floor) { events.push_back("move " + std::to_string(floor)); },
            [this](int floor, std::optional<double> clickSongMs)
            {
                events.push_back("press " + std::to_string(floor));
                pressedAt = clickSongMs;
            });
    }

    FixedBeatClock clock;
    BeatLine line{Name("auto_line"), 0};
    std::vector<std::string> events;
    std::optional<double> pressedAt;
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
        EXPECT_EQ(events, (std::vector<std::string>{"move 3", "press 3"}));
    }
    else
    {
        EXPECT_TRUE(events.empty());
    }
}

// Each row clicks once the offset reaches the delay. With delay 100, 60 ms waits and 100 ms
// clicks; with delay -50, 60 ms before the step waits and 40 ms before it clicks.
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
    // A later update in the same window returns false, so the click count stays at one.
    At(4, 20.0f);
    EXPECT_FALSE(player->Update());
    EXPECT_EQ(player->GetClicks(), 1);
}

TEST_F(LevelAutoplayerClockTest, LeavesStepsWithoutBeatsAndClosedWindowsAlone)
{
    auto player = Make(0);
    // Step 5 has no beat stored on the line.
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
    // Floors below 2 are refused, so the any-floor beat at step 6 is expected on floor 2.
    player->SetOpenFloors([](int floor) { return floor >= 2; });
    At(6, 0.0f);
    EXPECT_TRUE(player->Update());
    EXPECT_EQ(events, (std::vector<std::string>{"move 2", "press 2"}));
}

TEST_F(LevelAutoplayerClockTest, FollowsTheStepOffset)
{
    // With an offset of 2, clock step 6 reads line step 4, the plain beat on floor 3, rather than
    // the any-floor beat stored at step 6.
    clock.stepOffset = 2;
    auto player = Make(0);
    At(6, 0.0f); // beat-line step 4
    EXPECT_TRUE(player->Update());
    EXPECT_EQ(events.front(), "move 3");
}

} // namespace

namespace
{
struct SongTimeCase
{
    int delayMs;
    float offsetMs; // where the update finds the clock
    double pressedAtMs;
};

std::string Describe(const SongTimeCase& c)
{
    return "delay " + std::to_string(c.delayMs) + " ms found at " + std::to_string(static_cast<int>(c.offsetMs)) +
           " ms";
}
void PrintTo(const SongTimeCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class LevelAutoplayerSongTimeTest : public LevelAutoplayerClockTest, public ::testing::WithParamInterface<SongTimeCase>
{
};

// The last step was heard at song time 10000 ms; the update that clicks comes later than the
// moment, but the press carries the moment itself.
TEST_P(LevelAutoplayerSongTimeTest, PressCarriesTheExactMomentOfTheClick)
{
    // With song times on, the press should carry the last step's song time plus the delay.
    clock.songTimes = true;
    clock.lastStepSongMs = 10000.0;
    auto player = Make(GetParam().delayMs);
    At(4, GetParam().offsetMs);
    ASSERT_TRUE(player->Update());
    ASSERT_TRUE(pressedAt.has_value());
    EXPECT_DOUBLE_EQ(*pressedAt, GetParam().pressedAtMs);
}

// The negative case finds the clock 20 ms ahead of the step, so the moment is 10000 + 480 - 31 =
// 10449 ms. The other rows expect 10000 plus the delay, even though their update comes later than
// that.
INSTANTIATE_TEST_SUITE_P(Delays, LevelAutoplayerSongTimeTest,
                         ::testing::Values(SongTimeCase{0, 0.0f, 10000.0}, SongTimeCase{28, 40.0f, 10028.0},
                                           SongTimeCase{126, 140.0f, 10126.0},
                                           // Before the step: it is expected one step (480 ms) on.
                                           SongTimeCase{-31, -20.0f, 10449.0}),
                         DescribedCaseName());

TEST_F(LevelAutoplayerClockTest, PressHasNoMomentWithoutSongTimes)
{
    auto player = Make(0);
    At(4, 0.0f);
    ASSERT_TRUE(player->Update());
    // Without song times switched on, the press gets no moment.
    EXPECT_FALSE(pressedAt.has_value());
}
} // namespace

/*
 * Exercises DanceFloor through the PlayTest fixture, with floors given as -1 in Start left closed
 * so each test isolates floor 0. The tests cover how a floor's crowd is filled at start and how
 * Attrition counts window closes down. When the count runs out, a floor loses its front dancer and
 * health. They also cover how hits and Horrible add and remove dancers, and how crowd size picks
 * the health level and meter lights. Safe steps set by ResetAttrition stop dancer losses until
 * enough Beat messages arrive, and MouseQuadrant messages move the hilite.
 */
#include "Game/Play/DanceFloor.h"

#include <cmath>
#include <numbers>

#include "Game/Play/Dancer.h"
#include "Game/Play/SpotQueue.h"
#include "PlayTestSupport.h"

namespace
{
TEST_F(PlayTest, StartingDancersFillTheCrowdAndTheFront)
{
    Start();
    EXPECT_EQ(Floor(0).GetDancerCount(), 4);
    ASSERT_NE(Floor(0).GetFrontDancer(), nullptr);
    // The highest spot moved to the front, so spots 0 ... 3 stay taken.
    EXPECT_EQ(Floor(0).GetCrowd().rbegin()->first, 3);
    EXPECT_FALSE(Floor(0).IsEmpty());
}

TEST_F(PlayTest, FloorWithoutDancersShowsItsWarning)
{
    // Floor 1, started at 1, has no dancer counted and still shows no warning.
    Start({0, 1, 5, 5});
    EXPECT_TRUE(Floor(0).IsWarningShown());
    EXPECT_EQ(Floor(1).GetDancerCount(), 0);
    EXPECT_FALSE(Floor(1).IsWarningShown());
}

// Window closes until the front dancer leaves, with no safe steps and rows per beat 4.
int ClosesUntilLoss(PlayTest& test, DanceFloor& floor, int limit)
{
    // Attrition is called once per simulated close, and a loss shows as a different front dancer
    // pointer; -1 means no loss within limit calls.
    Dancer* front = floor.GetFrontDancer();
    for (int closes = 1; closes <= limit; ++closes)
    {
        floor.Attrition();
        if (floor.GetFrontDancer() != front)
        {
            return closes;
        }
    }
    (void)test;
    return -1;
}

struct AttritionCase
{
    std::vector<BeatType> queued;
    int closes;
};

TEST_F(PlayTest, AttritionCountsWithAndWithoutAQueue)
{
    // Every two queued dancers take one close off the 16 of an empty queue: 2 queued give 15, and
    // 4 give 14.
    const AttritionCase cases[] = {
        {{}, 16},
        {{BeatType::Keyboard, BeatType::Shoe}, 15},
        {{BeatType::Keyboard, BeatType::Shoe, BeatType::Keyboard, BeatType::Shoe}, 14},
    };
    for (const AttritionCase& c : cases)
    {
        // Resets the floors so each case builds a fresh floor 0.
        floors = {};
        Start({5, -1, -1, -1});
        for (BeatType type : c.queued)
        {
            // Hits marked true put symbol dancers in the floor's queue before the count starts.
            Floor(0).Hit(true, Beat(type, 0), {0.0f, 0.0f});
        }
        ASSERT_EQ(Floor(0).GetQueue().GetDancerCount(), static_cast<int>(c.queued.size()));
        EXPECT_EQ(ClosesUntilLoss(*this, Floor(0), 40), c.closes) << c.queued.size() << " queued";
    }
}

TEST_F(PlayTest, AttritionLosesHealthAndMovesTheLowestSpotToTheFront)
{
    Start({3, -1, -1, -1});
    // Fifteen closes only count down; health is untouched until the sixteenth.
    for (int i = 0; i < 15; ++i)
    {
        Floor(0).Attrition();
    }
    EXPECT_FLOAT_EQ(score->GetHealth(), 50.0f);
    Floor(0).Attrition();
    EXPECT_FLOAT_EQ(score->GetHealth(), 49.0f);
    EXPECT_EQ(Floor(0).GetDancerCount(), 1);
    // The crowd's lowest key is now 1 because spot 0 went to the front, and the countdown starts
    // over at 16.
    EXPECT_EQ(Floor(0).GetCrowd().begin()->first, 1);
    EXPECT_EQ(Floor(0).GetAttritionCountdown(), 16);
}

TEST_F(PlayTest, AttritionWaitsForTheFirstBeatLineStep)
{
    // The beat line's first step is 4 while the next step is 2, so Attrition leaves the countdown
    // at its full 16.
    clock.stepOffset = 4;
    clock.nextStep = 2;
    Start({5, -1, -1, -1});
    Floor(0).Attrition();
    EXPECT_EQ(Floor(0).GetAttritionCountdown(), 16);
}

TEST_F(PlayTest, LastDancerLeavingEmptiesTheFloor)
{
    Start({1, -1, -1, -1});
    Floor(0).Horrible();
    EXPECT_EQ(Floor(0).GetFrontDancer(), nullptr);
    EXPECT_TRUE(Floor(0).IsEmpty());
    EXPECT_EQ(levelLog.Named("DanceFloorZeroHealth").size(), 1u);
    // With nobody left the countdown is 4 / rows per beat, at most 1.
    EXPECT_EQ(Floor(0).GetAttritionCountdown(), 1);

    // A hit on the empty floor brings a dancer back and announces the floor as non-zero again.
    Floor(0).Hit(false, Beat(BeatType::Plain, 0), {0.0f, 0.0f});
    EXPECT_EQ(levelLog.Named("DanceFloorNonZeroHealth").size(), 1u);
    EXPECT_NE(Floor(0).GetFrontDancer(), nullptr);
}

TEST_F(PlayTest, HorriblePenaltyStopsWhenTheFloorIsEmpty)
{
    // A penalty of 3 on a floor with fewer dancers stops at empty and logs zero health only once.
    definition.horribleClickDancerPenalty = 3;
    Start({2, -1, -1, -1});
    Floor(0).Horrible();
    EXPECT_EQ(Floor(0).GetFrontDancer(), nullptr);
    EXPECT_EQ(Floor(0).GetDancerCount(), 0);
    EXPECT_EQ(levelLog.Named("DanceFloorZeroHealth").size(), 1u);
}

TEST_F(PlayTest, FullCrowdSendsThePreviousFrontDancerAway)
{
    // Starting at 21 gives 19 counted dancers; one hit fills the crowd to 20.
    Start({21, -1, -1, -1});
    ASSERT_EQ(Floor(0).GetDancerCount(), 19);
    Floor(0).Hit(false, Beat(BeatType::Plain, 0), {0.0f, 0.0f});
    EXPECT_EQ(Floor(0).GetDancerCount(), 20);
    Dancer* front = Floor(0).GetFrontDancer();
    // With the crowd full, the next hit keeps the count at 20 by sending the old front dancer away
    // with no spot.
    Floor(0).Hit(false, Beat(BeatType::Plain, 0), {0.0f, 0.0f});
    EXPECT_EQ(Floor(0).GetDancerCount(), 20);
    EXPECT_NE(Floor(0).GetFrontDancer(), front);
    EXPECT_EQ(front->GetSpot(), nullptr);
}

TEST_F(PlayTest, CrowdSizeSelectsTheHealthLevel)
{
    // Each count at or above level i's minimum selects level i + 1: 9 dancers reach 3 and 6 but
    // not 10, so they get index 2 and 12 attrition beats.
    const int mins[] = {3, 6, 10, 15};
    for (int i = 0; i < 4; ++i)
    {
        definition.healthLevels[static_cast<std::size_t>(i)].minDancers = mins[i];
        definition.healthLevels[static_cast<std::size_t>(i)].dancerAttritionBeats = 10 + i;
    }
    // A floor that starts at 15 or more keeps the index it had: 0.
    const std::pair<int, int> cases[] = {{2, 0}, {5, 1}, {9, 2}, {14, 3}, {15, 0}, {19, 0}};
    for (auto [count, level] : cases)
    {
        floors = {};
        Start({count + 1, -1, -1, -1});
        ASSERT_EQ(Floor(0).GetDancerCount(), count);
        EXPECT_EQ(Floor(0).GetHealthLevelIndex(), level) << count;
        EXPECT_EQ(Floor(0).GetAttritionBeats(), 10 + level) << count;
    }
    // Growing from 14 to 15 keeps index 3.
    floors = {};
    Start({15, -1, -1, -1});
    ASSERT_EQ(Floor(0).GetHealthLevelIndex(), 3);
    // One hit takes the floor from 14 to 15 dancers.
    Floor(0).Hit(false, Beat(BeatType::Plain, 0), {0.0f, 0.0f});
    ASSERT_EQ(Floor(0).GetDancerCount(), 15);
    EXPECT_EQ(Floor(0).GetHealthLevelIndex(), 3);
}

TEST_F(PlayTest, MeterLightsFollowTheCrowd)
{
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {8, 2}, {19, 6}};
    for (auto [count, level] : cases)
    {
        floors = {};
        Start({count + 1, -1, -1, -1});
        EXPECT_EQ(Floor(0).GetMeterLevel(), level) << count;
    }
}

TEST_F(PlayTest, DefaultCrowdSpotsRingTheBoardByQuadrant)
{
    // k = 0: r = 65, a = q + 0.25.
    const Vector2f spot = DanceFloor::GetDefaultCrowdSpot(0, {500.0f, 500.0f});
    // x is the sine part stretched by 1.7 around 400, and y is the cosine part around 390.
    EXPECT_NEAR(spot.x, 65.0f * std::sin(0.25f) * 1.7f + 400.0f, 1e-3f);
    EXPECT_NEAR(spot.y, 65.0f * std::cos(0.25f) + 390.0f, 1e-3f);
    const Vector2f other = DanceFloor::GetDefaultCrowdSpot(1, {100.0f, 100.0f});
    // For index 1 the angle gains pi plus 0.01547619 pi, and the radius gains 12 × 2 = 24 over 65.
    const float a = std::numbers::pi_v<float> + 0.25f + 0.01547619f * std::numbers::pi_v<float>;
    EXPECT_NEAR(other.x, (65.0f + 12.0f * 2.0f) * std::sin(a) * 1.7f + 400.0f, 1e-3f);
}

TEST_F(PlayTest, SafeStepsSuspendLossesUntilEnoughBeats)
{
    Start({5, -1, -1, -1});
    // Two safe steps turn on the safe light.
    Floor(0).ResetAttrition(2);
    EXPECT_TRUE(Floor(0).IsSafeLightVisible());
    Dancer* front = Floor(0).GetFrontDancer();
    // Twenty closes, more than the 16 that otherwise cost a dancer, leave the front dancer in
    // place.
    for (int i = 0; i < 20; ++i)
    {
        Floor(0).Attrition();
    }
    EXPECT_EQ(Floor(0).GetFrontDancer(), front);
    // Health is still lost while safe.
    EXPECT_LT(score->GetHealth(), 50.0f);

    // Beat messages 1 and 2 are the two safe steps: safety lasts through the first and ends with
    // the second, which also restarts the countdown at 16.
    GenericMessage(&levelSender, Name("Beat")).Add(1).Add(true).Send();
    EXPECT_TRUE(Floor(0).IsSafe());
    GenericMessage(&levelSender, Name("Beat")).Add(2).Add(true).Send();
    EXPECT_FALSE(Floor(0).IsSafe());
    EXPECT_EQ(Floor(0).GetAttritionCountdown(), 16);
}

TEST_F(PlayTest, HiliteFollowsTheHoveredFloor)
{
    Start();
    GenericMessage(&levelSender, Name("MouseQuadrant")).Add(2).Send();
    EXPECT_TRUE(Floor(2).IsHiliteVisible());
    EXPECT_FALSE(Floor(1).IsHiliteVisible());
    GenericMessage(&levelSender, Name("MouseQuadrant")).Add(-1).Send();
    EXPECT_FALSE(Floor(2).IsHiliteVisible());
}

TEST_F(PlayTest, ArrivedDancerIsAnnouncedWhenItReachesItsSpot)
{
    Start({1, -1, -1, -1});
    Floor(0).Hit(true, Beat(BeatType::Plain, 0), {400.0f, 281.0f});
    EXPECT_TRUE(modeLog.Named("BeatClicked").empty());
    // The dancer walks from the press point, and the announcement waits for its arrival within 0.4
    // s of run time, carrying the new front dancer's handle.
    Run(0.4f);
    ASSERT_EQ(modeLog.Named("BeatClicked").size(), 1u);
    EXPECT_EQ(modeLog.Named("BeatClicked")[0]->Get<ObjectHandle>(0).handle, Floor(0).GetFrontDancer()->GetHandle());
}
} // namespace

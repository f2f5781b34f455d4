/*
 * Tests the dance floor's waiting queue through floor 0 of the shared play fixture, where each hit
 * places a dancer carrying the hit beat's type. Three equal types at the head of the queue form a
 * set that takes a set node, and later equal sets join that node's group. A Score beat cashes the
 * sets in through DanceFloor::GetSetPoints and then charges a penalty for each dancer still
 * waiting. The tests read the results from the queue, the sound and effect feedback log, and the
 * level and mode message logs. The SetPointsTest cases call GetSetPoints directly, with ordinary
 * values and with values large enough to overflow.
 */
#include "Game/Play/SpotQueue.h"

#include <climits>

#include "Game/Play/DanceSpotSetGroup.h"
#include "Game/Play/Dancer.h"
#include "PlayTestSupport.h"

namespace
{
class SpotQueueTest : public PlayTest
{
protected:
    // Every hit goes to floor 0 with a zero beat position, so a test controls only the order of
    // the types.
    void HitAll(std::initializer_list<BeatType> types)
    {
        for (BeatType type : types)
        {
            Floor(0).Hit(false, Beat(type, 0), {0.0f, 0.0f});
        }
    }
    SpotQueue& Queue() { return Floor(0).GetQueue(); }
    // The dancers' types are returned in queue order as plain ints, so a test can compare them
    // with an expected vector.
    std::vector<int> LooseTypes()
    {
        std::vector<int> types;
        for (Dancer* dancer : Queue().GetLooseDancers())
        {
            types.push_back(dancer->GetBeatType());
        }
        return types;
    }
};

TEST_F(SpotQueueTest, FiveEqualSymbolsFormOneSetFromTheFirstThree)
{
    Start({5, -1, -1, -1});
    // Only the first three Keyboard dancers form the set. The fourth and fifth stay loose, and all
    // five still count as queue dancers.
    HitAll({BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard});
    EXPECT_EQ(Queue().GetSetCount(), 1);
    EXPECT_EQ(Queue().GetLooseDancers().size(), 2u);
    EXPECT_EQ(Queue().GetDancerCount(), 5);
    ASSERT_EQ(Queue().GetGroups().size(), 1u);
    EXPECT_TRUE(Queue().IsSetNodeVisible(0));
    EXPECT_EQ(feedback.Count("queue sfx_group_define_set"), 3u);
    EXPECT_EQ(feedback.Count("queue sfx_group_add_to_set"), 5u);

    // "SetComplete" waits until the set's dancers have walked to its node.
    EXPECT_TRUE(modeLog.Named("SetComplete").empty());
    Run(0.5f);
    ASSERT_EQ(modeLog.Named("SetComplete").size(), 1u);
    EXPECT_EQ(modeLog.Named("SetComplete")[0]->Get<int32_t>(0), static_cast<int>(BeatType::Keyboard));
    EXPECT_EQ(Queue().GetGroups()[0]->GetShownNumber(), 1);
    EXPECT_EQ(Queue().GetGroups()[0]->GetShownIcon(), static_cast<int>(BeatType::Keyboard));
}

TEST_F(SpotQueueTest, MixedHeadNeverFormsASet)
{
    Start({5, -1, -1, -1});
    // The queue holds three Keyboards, but a Shoe sits among the first three, so no set forms.
    HitAll({BeatType::Keyboard, BeatType::Shoe, BeatType::Keyboard, BeatType::Keyboard});
    EXPECT_EQ(Queue().GetSetCount(), 0);
    EXPECT_EQ(LooseTypes().size(), 4u);

    HitAll({BeatType::Score});
    EXPECT_TRUE(Queue().GetLooseDancers().empty());
    // The four waiting dancers and the Score dancer came onto the floor.
    EXPECT_EQ(Floor(0).GetDancerCount(), 9);
}

TEST_F(SpotQueueTest, DancerJoiningAFullQueueLeavesAtOnce)
{
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Shoe, BeatType::Cube, BeatType::Glasses, BeatType::Guitar});
    ASSERT_EQ(LooseTypes().size(), 5u);
    // The queue is already full with five dancers, so the sixth hit leaves the count at five.
    HitAll({BeatType::Cube});
    EXPECT_EQ(LooseTypes(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Queue().GetDancerCount(), 5);
}

TEST_F(SpotQueueTest, NoSetFormsWhenEverySetNodeHoldsAnotherType)
{
    DanceFloorLayout layout = Layout();
    // With two set nodes, the queue can hold at most two sets of different types.
    layout.setNodes.resize(2);
    score = std::make_unique<ScoreKeeper>(context);
    context.score = score.get();
    DanceFloorSettings settings;
    floors[0] = std::make_unique<DanceFloor>(context, database, settings, layout);
    ASSERT_EQ(Queue().GetMaxSymbolSets(), 2);

    // The Keyboard and Shoe sets take both nodes, so the three Cube dancers stay loose.
    HitAll({BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Shoe, BeatType::Shoe, BeatType::Shoe,
            BeatType::Cube, BeatType::Cube, BeatType::Cube});
    EXPECT_EQ(Queue().GetSetCount(), 2);
    EXPECT_EQ(LooseTypes(), (std::vector<int>{5, 5, 5}));
    // A fourth Keyboard set goes into the existing group.
    floors[0].reset();
    floors[0] = std::make_unique<DanceFloor>(context, database, settings, layout);
    HitAll({BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard,
            BeatType::Keyboard});
    EXPECT_EQ(Queue().GetSetCount(), 2);
    EXPECT_EQ(Queue().GetGroups().size(), 1u);
}

TEST(SetPointsTest, MultipliersAndTypeBonus)
{
    HealthLevel level;
    level.basePointsPerSet = 25;
    level.setTypeBonus = {10, 20, 30, 40};
    const std::array<float, 4> multipliers = {1.5f, 2.0f, 2.5f, 3.0f};
    struct Case
    {
        int sets;
        int types;
        int points;
    };
    // Each expected value equals sets × base × multipliers[sets−2], with the index capped at 3 and
    // no multiplier for one set, plus setTypeBonus[types−2] when there are two or more types. For
    // 4 sets and 4 types: 100 × 2.5 + 30 = 280. For 6 sets and 5 types: 150 × 3.0 + 40 = 490.
    const Case cases[] = {
        {0, 0, 0}, {1, 1, 25}, {2, 1, 75}, {3, 2, 160}, {4, 4, 280}, {5, 5, 415}, {6, 5, 490},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DanceFloor::GetSetPoints(level, multipliers, c.sets, c.types), c.points) << c.sets << " sets";
    }
}

TEST(SetPointsTest, HugeValuesNeverGoNegativeOrWrap)
{
    struct Case
    {
        const char* what;
        int base;
        float multiplier;
        int bonus;
        int sets;
        int types;
        int points;
    };
    // The results saturate at INT_MAX and clamp at 0, never going below it. In the truncation
    // case, 3 × 25 × 1.01 = 75.75, which is stored as 75.
    const Case cases[] = {
        {"multiplier 1e12 on two sets", 25, 1e12f, 0, 2, 1, INT_MAX},
        {"multiplier 1e12 on five sets", 25, 1e12f, 0, 5, 1, INT_MAX},
        {"largest base times six sets", INT_MAX, 1.0f, 0, 6, 1, INT_MAX},
        {"largest base on one set plus a bonus", INT_MAX, 1.0f, INT_MAX, 1, 2, INT_MAX},
        {"negative base", -25, 2.0f, 0, 3, 1, 0},
        {"negative multiplier", 25, -3.0f, 0, 2, 1, 0},
        {"bonus below the set points", 25, 1.0f, -1000, 2, 2, 0},
        {"the multiplier truncates", 25, 1.01f, 0, 3, 1, 75},
    };
    for (const Case& c : cases)
    {
        HealthLevel level;
        level.basePointsPerSet = c.base;
        level.setTypeBonus = {c.bonus, c.bonus, c.bonus, c.bonus};
        const std::array<float, 4> multipliers = {c.multiplier, c.multiplier, c.multiplier, c.multiplier};
        EXPECT_EQ(DanceFloor::GetSetPoints(level, multipliers, c.sets, c.types), c.points) << c.what;
    }
}

TEST_F(SpotQueueTest, HugeSetMultiplierNeverLowersTheScore)
{
    definition.setMultipliers = {1e12f, 1e12f, 1e12f, 1e12f};
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard,
            BeatType::Keyboard, BeatType::Score});
    // The level adds every "ScoreAction" to the score.
    const int start = score->GetScore();
    int previous = start;
    // The level is not running, so the test replays every logged point value into the score
    // itself. It checks that no value is negative and that the total never falls.
    for (int points : levelLog.Points())
    {
        EXPECT_GE(points, 0);
        score->AddPoints(points);
        EXPECT_GE(score->GetScore(), previous);
        previous = score->GetScore();
    }
    EXPECT_EQ(score->GetScore(), INT_MAX);
}

TEST_F(SpotQueueTest, HugeWaitingPenaltyStaysInsideAnInt)
{
    definition.healthLevels[0].queuedDancerPointPenalty = INT_MAX;
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Shoe, BeatType::Cube});
    levelLog.messages.clear();
    HitAll({BeatType::Score});
    // The hit earns 10 and the sets earn 0. The penalty for three waiting dancers at INT_MAX each
    // stops at −INT_MAX instead of overflowing.
    EXPECT_EQ(levelLog.Points(), (std::vector<int>{10, 0, -INT_MAX}));
}

TEST_F(SpotQueueTest, ScoreBeatCashesInThreeSetsOfTwoTypes)
{
    // Three sets of two types give 75 × multiplier 2.0 + bonus 10 = 160.
    definition.setMultipliers = {1.0f, 2.0f, 1.0f, 1.0f};
    definition.healthLevels[0].setTypeBonus = {10, 0, 0, 0};
    // This setting is what makes the floor report IsSafe after the scoring.
    context.constants.safeBeatsOnScoredSet = 4;
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Glasses, BeatType::Glasses,
            BeatType::Glasses, BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard});
    ASSERT_EQ(Queue().GetSetCount(), 3);
    // The half second lets the sets' dancers reach their nodes, so the scoring finds complete
    // sets.
    Run(0.5f);
    levelLog.messages.clear();
    modeLog.messages.clear();
    feedback.events.clear();

    HitAll({BeatType::Score});
    // The hit's 10, then the sets' 160; no waiting dancers, so no penalty.
    EXPECT_EQ(levelLog.Points(), (std::vector<int>{10, 160}));
    EXPECT_EQ(levelLog.Named("ScoringAction").size(), 1u);
    EXPECT_EQ(feedback.Count("multiset 0 3 2"), 1u);
    EXPECT_EQ(feedback.Count("sound sfx_group_set_score"), 1u);
    EXPECT_TRUE(Floor(0).IsSafe());
    EXPECT_EQ(Queue().GetSetCount(), 0);
    EXPECT_FALSE(Queue().IsSetNodeVisible(0));
    EXPECT_EQ(modeLog.Named("QueueScored").size(), 1u);

    Run(0.1f);
    EXPECT_EQ(modeLog.Named("SetComplete").size(), 3u);
}

TEST_F(SpotQueueTest, EachGroupCashedInByAScoreBeatBurstsAtItsSetNode)
{
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Keyboard, BeatType::Keyboard, BeatType::Glasses, BeatType::Glasses,
            BeatType::Glasses});
    ASSERT_EQ(Queue().GetSetCount(), 2);
    std::vector<std::string> expected;
    // The burst strings are built before the Score beat, because scoring removes the sets.
    for (const DanceSpotSetGroup* group : Queue().GetGroups())
        expected.push_back("group burst " + std::to_string(static_cast<int>(group->GetNodeLocation().x)) + " " +
                           std::to_string(static_cast<int>(group->GetNodeLocation().y)));
    ASSERT_EQ(expected.size(), 2u);
    Run(0.5f);
    feedback.events.clear();
    HitAll({BeatType::Score});
    for (const std::string& burst : expected)
        EXPECT_EQ(feedback.Count(burst), 1u) << burst;
}

TEST_F(SpotQueueTest, AScoreBeatWithoutSetsBurstsNothing)
{
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Shoe});
    feedback.events.clear();
    HitAll({BeatType::Score});
    // rfind with position 0 only matches a prefix, so this checks that no event starts with "group
    // burst".
    for (const std::string& event : feedback.events)
        EXPECT_EQ(event.rfind("group burst", 0), std::string::npos) << event;
}

TEST_F(SpotQueueTest, ScoreBeatWithOnlyWaitingDancersSendsZeroThenThePenalty)
{
    Start({5, -1, -1, -1});
    HitAll({BeatType::Keyboard, BeatType::Shoe, BeatType::Cube});
    levelLog.messages.clear();
    HitAll({BeatType::Score});
    // Three waiting dancers at the default penalty give −30 after the hit's 10 and the sets' 0.
    // The penalty message is placed at the queue's x position.
    EXPECT_EQ(levelLog.Points(), (std::vector<int>{10, 0, -30}));
    EXPECT_EQ(levelLog.Named("ScoreAction")[2]->Get<Vector2f>(0).x, Queue().GetLocation().x);
    EXPECT_FALSE(Floor(0).IsSafe());
}
} // namespace

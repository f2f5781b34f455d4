/*
 * Tests SimulatePlay, which runs a level step by step against a SimulatedPlayer. That player is a
 * callable that gets the level, the step and the beat and returns a StepChoice: whether to click,
 * on which floor and how many ms off the step. The result holds the level result, with its score
 * and a count for each verdict, together with the lowest health, the step of any loss and the sets
 * formed. The timing cases pin the verdict windows and the player cases pin which stock players
 * win a shipped-like level. The remaining tests pin single rules and check that a seed always
 * plays the same game.
 */
#include "Game/Simulation/SimulatedPlay.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Play/DanceFloor.h"
#include "Game/Simulation/SimulatedPlayers.h"
#include "SimulationTestSupport.h"
#include "Support/CaseNames.h"

using namespace simulation_test;

namespace
{
// Plays one hand-made choice on every beat.
SimulatedPlayer Always(StepChoice choice)
{
    // The choice ignores the level, the step and the beat.
    return [choice](const GameLevel&, int, const IBeat&) { return choice; };
}

struct TimingCase
{
    const char* name;
    StepChoice choice;
    int perfect;
    int good;
    int bad;
    int horrible;
    int missed;
};

// The default windows: perfect under 30 ms, good under 125 ms, the window 150 ms either side.
const TimingCase kTimingCases[] = {
    {"on the step", {true, 0, 0.0}, 1, 0, 0, 0, 0},
    {"29 ms early", {true, 0, -29.0}, 1, 0, 0, 0, 0},
    {"30 ms late", {true, 0, 30.0}, 0, 1, 0, 0, 0},
    {"124 ms early", {true, 0, -124.0}, 0, 1, 0, 0, 0},
    {"125 ms late", {true, 0, 125.0}, 0, 0, 1, 0, 1},
    {"150 ms early is still in the window", {true, 0, -150.0}, 0, 0, 1, 0, 1},
    {"151 ms early is before the window", {true, 0, -151.0}, 0, 0, 0, 1, 1},
    {"151 ms late is after the window", {true, 0, 151.0}, 0, 0, 0, 1, 1},
    {"the wrong floor", {true, 1, 0.0}, 0, 0, 0, 1, 1},
    {"a closed floor is no click", {true, 3, 0.0}, 0, 0, 0, 0, 1},
    {"no click", {false, 0, 0.0}, 0, 0, 0, 0, 1},
};

// The cases sit on the window edges: 29 ms is perfect but 30 is good, 124 is good but 125 is bad,
// ±150 is bad but ±151 is horrible. Floor 1 is open and gives horrible, while floor 3 is closed
// and gives only a miss.
class SimulatedTimingTest : public ::testing::TestWithParam<TimingCase>
{
};

TEST_P(SimulatedTimingTest, TheJudgeGivesTheVerdictOfTheClickMoment)
{
    const TimingCase& c = GetParam();
    auto definition = MakeDefinition(2);
    BeatLine line(Name("one_beat"), 0);
    // A single beat at step 20 on floor 0, in a song of 40 steps.
    line.Store(20, std::make_unique<Beat>(BeatType::Plain, 0));
    const SimulatedResult out = SimulatePlay({*definition, line, 40, ShippedConstants()}, Always(c.choice));
    EXPECT_EQ(out.result.perfect, c.perfect);
    EXPECT_EQ(out.result.good, c.good);
    EXPECT_EQ(out.result.bad, c.bad);
    EXPECT_EQ(out.result.horrible, c.horrible);
    EXPECT_EQ(out.result.missed, c.missed);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SimulatedTimingTest, ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return CaseName(info.index, info.param.name); });

struct PlayerCase
{
    const char* name;
    // Each case holds a factory, so every run gets a new player.
    SimulatedPlayer (*make)();
    bool won;
};

SimulatedPlayer AverageOfSeedOne()
{
    return SimulatedPlayers::Average(1);
}
SimulatedPlayer FlawlessSkill()
{
    return SimulatedPlayers::Skilled(1.0, 1);
}
SimulatedPlayer HopelessSkill()
{
    return SimulatedPlayers::Skilled(0.0, 1);
}

const PlayerCase kPlayerCases[] = {
    {"perfect", &SimulatedPlayers::Perfect, true}, {"naive perfect", &SimulatedPlayers::NaivePerfect, true},
    {"average", &AverageOfSeedOne, true},          {"flawless skill", &FlawlessSkill, true},
    {"idle", &SimulatedPlayers::Idle, false},      {"hopeless skill", &HopelessSkill, false},
};

class SimulatedPlayerTest : public ::testing::TestWithParam<PlayerCase>
{
};

TEST_P(SimulatedPlayerTest, WinsOrLosesALevelLikeTheShippedOnes)
{
    const PlayerCase& c = GetParam();
    auto definition = MakeDefinition(2);
    auto line = MakeLine({.floors = 2, .every = 2, .rainbowEvery = 7});
    const SimulatedResult out = SimulatePlay({*definition, *line, kSongSteps, ShippedConstants()}, c.make());
    EXPECT_EQ(out.result.won, c.won);
    // lostAtStep is set exactly when the level is lost.
    EXPECT_EQ(out.lostAtStep.has_value(), !c.won);
    if (!c.won)
    {
        // A loss means the health reached exactly zero before the song's end.
        EXPECT_EQ(out.lowestHealth, 0.0f);
        EXPECT_LT(*out.lostAtStep, kSongSteps);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, SimulatedPlayerTest, ::testing::ValuesIn(kPlayerCases),
                         [](const auto& info) { return CaseName(info.index, info.param.name); });

TEST(SimulatedPlayTest, PerfectPlayMeetsEveryBeatAndFormsEverySet)
{
    auto definition = MakeDefinition(2);
    auto line = MakeLine({.floors = 2, .every = 2});
    const SimulatedResult out =
        SimulatePlay({*definition, *line, kSongSteps, ShippedConstants()}, SimulatedPlayers::Perfect());
    ASSERT_TRUE(out.result.won);
    EXPECT_EQ(out.result.perfect, BeatCount(*line));
    EXPECT_EQ(out.result.missed + out.result.bad + out.result.horrible + out.result.good, 0);
    // One set before each Score beat, at steps 32, 64, ... below the song's end.
    EXPECT_EQ(out.setsFormed, (kSongSteps - 3) / 32);
    EXPECT_GE(out.lowestHealth, 50.0f);
    // More than 5 plus the lowest level's 15 per perfect click, so sets and higher health levels
    // must have added points.
    EXPECT_GT(out.result.score, 5 + 15 * BeatCount(*line));
}

TEST(SimulatedPlayTest, IdlePlayLosesOnceTheFloorsEmpty)
{
    auto definition = MakeDefinition(2);
    auto line = MakeLine({.floors = 2, .every = 2});
    const SimulatedResult out =
        SimulatePlay({*definition, *line, kSongSteps, ShippedConstants()}, SimulatedPlayers::Idle());
    EXPECT_FALSE(out.result.won);
    ASSERT_TRUE(out.lostAtStep);
    // Five dancers last 16 steps each before the floors run empty and drain the health.
    EXPECT_GT(*out.lostAtStep, 5 * 16);
    EXPECT_GT(out.result.missed, 0);
    // Once the health is gone the level ends, so the idle player need not miss every beat.
    EXPECT_LE(out.result.missed, BeatCount(*line));
    EXPECT_EQ(out.setsFormed, 0);
}

TEST(SimulatedPlayTest, TheFirstStepArrivesWithTheSongAndIsNeverJudged)
{
    auto definition = MakePlainDefinition(1);
    BeatLine line(Name("first"), 0);
    // The beat at step 0 is neither asked about nor counted as a miss; only the step-1 beat is
    // judged, and a click 1 ms early is perfect.
    line.Store(0, std::make_unique<Beat>(BeatType::Plain, 0));
    line.Store(1, std::make_unique<Beat>(BeatType::Plain, 0));
    int asked = 0;
    const SimulatedResult out = SimulatePlay({*definition, line, 4, ShippedConstants()},
                                             [&asked](const GameLevel&, int step, const IBeat&)
                                             {
                                                 ++asked;
                                                 EXPECT_EQ(step, 1);
                                                 return StepChoice{true, 0, -1.0};
                                             });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(out.result.perfect, 1);
    EXPECT_EQ(out.result.missed, 0);
}

TEST(SimulatedPlayTest, LossesStopWithTheChoreography)
{
    auto definition = MakeDefinition(2);
    BeatLine line(Name("short"), 0);
    // An idle player misses the one beat at step 12 and still wins, and its health never drops:
    // nothing drains after the line's last beat.
    line.Store(12, std::make_unique<Beat>(BeatType::Plain, 0));
    const SimulatedResult out =
        SimulatePlay({*definition, line, kSongSteps, ShippedConstants()}, SimulatedPlayers::Idle());
    EXPECT_TRUE(out.result.won);
    EXPECT_EQ(out.lowestHealth, definition->startingGlobalHealth);
}

TEST(SimulatedPlayTest, ASuperBeatReachesEveryOpenFloor)
{
    auto definition = MakePlainDefinition(4);
    definition->danceFloors[1].enabled = false;
    BeatLine line(Name("super"), 0);
    line.Store(12, std::make_unique<Beat>(BeatType::Super, kAnyFloor));
    // The click on floor 2 counts on floors 0, 2 and 3.
    const SimulatedResult out =
        SimulatePlay({*definition, line, 14, ShippedConstants()}, Always(StepChoice{true, 2, -1.0}));
    // One super beat counts once as perfect, although it scores on three floors.
    EXPECT_EQ(out.result.perfect, 1);
    // Three floors of five dancers and a perfect click each: 5 + 3 x 15 points.
    EXPECT_EQ(out.result.score, 5 + 3 * 15);
}

TEST(SimulatedPlayTest, TheWrongFloorIsHorribleEvenOnTime)
{
    auto definition = MakePlainDefinition(2);
    BeatLine line(Name("wrong"), 0);
    // The beat is on floor 1 and the click is on floor 0, 1 ms early.
    line.Store(12, std::make_unique<Beat>(BeatType::Plain, 1));
    const SimulatedResult out =
        SimulatePlay({*definition, line, 14, ShippedConstants()}, Always(StepChoice{true, 0, -1.0}));
    EXPECT_EQ(out.result.horrible, 1);
    // One horrible click costs exactly horribleClickGlobalHealthLoss and nothing else.
    EXPECT_EQ(out.lowestHealth, definition->startingGlobalHealth - definition->horribleClickGlobalHealthLoss);
}

TEST(SimulatedPlayTest, AScoreBeatCashesTheSetOfItsFloor)
{
    auto definition = MakePlainDefinition(1);
    BeatLine line(Name("set"), 0);
    for (int step : {20, 21, 22})
    {
        line.Store(step, std::make_unique<Beat>(BeatType::Keyboard, 0));
    }
    line.Store(23, std::make_unique<Beat>(BeatType::Score, 0));
    // 40 ms late: good clicks of 10 points, and the set's 25.
    const SimulatedResult out =
        SimulatePlay({*definition, line, 26, ShippedConstants()}, Always(StepChoice{true, 0, 40.0}));
    // The Score beat's click counts as a fourth good click: 5 + 4 x 10 + 25 = 70.
    EXPECT_EQ(out.setsFormed, 1);
    EXPECT_EQ(out.result.good, 4);
    EXPECT_EQ(out.result.score, 5 + 4 * 10 + 25);
}

struct Outcome
{
    int score;
    int perfect, good, bad, horrible, missed;
    float lowest;
    int lostAt;
    int sets;
    // The defaulted comparison checks every field, so one EXPECT_EQ compares whole games.
    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const SimulatedResult& r)
{
    return {r.result.score, r.result.perfect,          r.result.good, r.result.bad, r.result.horrible, r.result.missed,
            r.lowestHealth, r.lostAtStep.value_or(-1), r.setsFormed};
}

TEST(SimulatedPlayTest, ASeedAlwaysPlaysTheSameGame)
{
    auto definition = MakeDefinition(3);
    auto line = MakeLine({.floors = 3, .every = 2, .rainbowEvery = 5});
    const SimulatedLevel level{*definition, *line, kSongSteps, ShippedConstants()};
    const Outcome first = OutcomeOf(SimulatePlay(level, SimulatedPlayers::Average(3)));
    EXPECT_EQ(OutcomeOf(SimulatePlay(level, SimulatedPlayers::Average(3))), first);
    // The seed must produce real mistakes, or the sameness check would be trivial.
    EXPECT_GT(first.missed, 0);
    EXPECT_GT(first.bad, 0);
    EXPECT_GT(first.horrible, 0);
    // Another seed must play a different game.
    EXPECT_NE(OutcomeOf(SimulatePlay(level, SimulatedPlayers::Average(4))), first);

    const Outcome skilled = OutcomeOf(SimulatePlay(level, SimulatedPlayers::Skilled(0.5, 3)));
    EXPECT_EQ(OutcomeOf(SimulatePlay(level, SimulatedPlayers::Skilled(0.5, 3))), skilled);
}
} // namespace

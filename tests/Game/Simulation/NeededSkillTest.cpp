/*
 * Tests NeededSkill, which gives a number from 0 to 1 for the skill a simulated player needs to
 * win a line. It also tests MostWinAt, which tells whether players of one skill win most of a
 * line's draws. The ladder and window tests check that the measure rises strictly as a level gets
 * harder. The extreme levels must measure exactly 0 and 1, and the same level must always measure
 * the same.
 */
#include "Game/Simulation/NeededSkill.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Simulation/BeatLineDraws.h"
#include "Game/Simulation/SimulatedPlayers.h"
#include "SimulationTestSupport.h"
#include "Support/CaseNames.h"

using namespace simulation_test;

namespace
{
double SkillOf(const GameLevelDataBase& definition, const LineShape& shape)
{
    // shape.steps both bounds the built line and sets the song's length.
    return NeededSkill(definition, *MakeLine(shape), shape.steps, ShippedConstants());
}

TEST(NeededSkillTest, FlawlessPlayersWinAndHopelessOnesLose)
{
    auto definition = MakeDefinition(2);
    const auto draws = DrawBeatLines(*MakeLine({.floors = 2, .every = 2}));
    EXPECT_TRUE(MostWinAt(1.0, *definition, draws, kSongSteps, ShippedConstants()));
    EXPECT_FALSE(MostWinAt(0.0, *definition, draws, kSongSteps, ShippedConstants()));
}

TEST(NeededSkillTest, TheTimingSpreadNarrowsWithSkill)
{
    double wider = SimulatedPlayers::TimingSpreadMs(0.0);
    for (double skill : {0.25, 0.5, 0.75, 1.0})
    {
        const double spread = SimulatedPlayers::TimingSpreadMs(skill);
        // The spread must shrink strictly at each step from 0.25 to 1.0 skill.
        EXPECT_LT(spread, wider) << skill;
        wider = spread;
    }
}

// Each line is harder than the one before: the same beats spread over more floors, so that each
// floor hears less of the music and its crowd drifts away sooner.
struct LadderCase
{
    const char* name;
    int floors;
    LineShape shape;
};

const LadderCase kLadder[] = {
    {"one floor", 1, {.floors = 1, .every = 2}},
    {"two floors", 2, {.floors = 2, .every = 2}},
    {"three floors", 3, {.floors = 3, .every = 2}},
    {"four floors", 4, {.floors = 4, .every = 2}},
    {"four floors, half the beats", 4, {.floors = 4, .every = 4}},
};

TEST(NeededSkillTest, AHarderLineNeedsMoreSkill)
{
    // Starting below 0 lets the first rung pass the strictly-greater check against nothing.
    double easier = -1.0;
    std::string easierName = "nothing";
    for (const LadderCase& c : kLadder)
    {
        // Each rung opens as many floors as its line uses, so every beat lands on an open floor.
        const double skill = SkillOf(*MakeDefinition(c.floors), c.shape);
        EXPECT_GE(skill, 0.0) << c.name;
        EXPECT_LE(skill, 1.0) << c.name;
        EXPECT_GT(skill, easier) << c.name << " against " << easierName;
        easier = skill;
        easierName = c.name;
    }
}

// The windows narrow from case to case.
struct WindowCase
{
    int goodMs;
    int perfectMs;
};

TEST(NeededSkillTest, NarrowerWindowsNeedMoreSkill)
{
    const LineShape shape{.floors = 2, .every = 2};
    double wider = -1.0;
    // Both the good and the perfect windows shrink at each step.
    for (const WindowCase& c : {WindowCase{250, 60}, WindowCase{160, 40}, WindowCase{100, 30}})
    {
        auto definition = MakeDefinition(2);
        definition->goodClickMS = c.goodMs;
        definition->perfectClickMS = c.perfectMs;
        const double skill = SkillOf(*definition, shape);
        EXPECT_GT(skill, wider) << c.goodMs;
        wider = skill;
    }
}

TEST(NeededSkillTest, ALevelNobodyCanLoseNeedsNoSkill)
{
    auto definition = MakeDefinition(2);
    for (HealthLevel& level : definition->healthLevels)
    {
        level.dancerAttritionBeats = GameLevelDataBase::kMaxAttritionBeats;
    }
    // With the horrible-click loss at zero as well, neither idling nor misclicks cost any health.
    definition->horribleClickGlobalHealthLoss = 0.0f;
    EXPECT_EQ(SkillOf(*definition, {.floors = 2, .every = 2}), 0.0);
}

TEST(NeededSkillTest, ALevelNobodyCanWinNeedsEverySkill)
{
    auto definition = MakeDefinition(2);
    // A third floor that no beat fills drains the crowd's health on every step.
    definition->danceFloors[2] = {true, 0, 2};
    // The line only walks floors 0 and 1, so the third floor stays empty whatever the player does.
    definition->emptyFloorPerBeatHealthLoss = 10.0f;
    EXPECT_EQ(SkillOf(*definition, {.floors = 2, .every = 2}), 1.0);
}

TEST(NeededSkillTest, TheSameLevelAlwaysMeasuresTheSame)
{
    auto definition = MakeDefinition(3);
    const LineShape shape{.floors = 3, .every = 2, .rainbowEvery = 4};
    const double first = SkillOf(*definition, shape);
    EXPECT_EQ(SkillOf(*definition, shape), first);
    // A value strictly inside the range shows that repeated measuring agrees on a level that is
    // neither won nor lost by everyone.
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, 1.0);
}
} // namespace

/*
 * Tests ProveLevel, which plays a level with a perfect, a naive, an idle and a set of seeded
 * average simulated players and either proves it or gives a failure message. It also tests
 * GradeThresholds, which turns a perfect and an average score into four rising grade scores. A
 * proven level is won by every player but the idle one. Each failure case breaks one of these
 * conditions by changing the definition or the line's shape, and a failed proof leaves all four
 * grades at zero.
 */
#include "Game/Simulation/LevelProof.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SimulationTestSupport.h"
#include "Support/CaseNames.h"

using namespace simulation_test;

namespace
{
TEST(LevelProofTest, ALevelLikeTheShippedOnesIsProvenWithRisingGrades)
{
    auto definition = MakeDefinition(2);
    auto line = MakeLine({.floors = 2, .every = 2, .rainbowEvery = 7});
    const LevelProof proof = ProveLevel(*definition, *line, kSongSteps, ShippedConstants());
    ASSERT_TRUE(proof.IsProven()) << proof.failure;
    EXPECT_TRUE(proof.perfect.result.won);
    EXPECT_TRUE(proof.naive.result.won);
    EXPECT_FALSE(proof.idle.result.won);
    ASSERT_EQ(proof.averages.size(), static_cast<std::size_t>(LevelProof::kAverageSeeds));
    for (const SimulatedResult& average : proof.averages)
    {
        EXPECT_TRUE(average.result.won);
    }
    EXPECT_LT(proof.averageScore, proof.perfect.result.score);
    for (std::size_t i = 1; i < proof.grades.size(); ++i)
    {
        EXPECT_LT(proof.grades[i - 1], proof.grades[i]);
    }
    // The top grade must be reachable by both perfect and naive play, and the second grade by an
    // average score.
    EXPECT_LE(proof.grades[3], std::min(proof.perfect.result.score, proof.naive.result.score));
    EXPECT_LE(proof.grades[1], proof.averageScore);
}

struct FailureCase
{
    const char* name;
    std::function<void(GameLevelDataBase&)> change;
    LineShape shape;
    const char* failure;
};

const FailureCase kFailures[] = {
    {"attrition that outruns every click",
     [](GameLevelDataBase& d)
     {
         // Losing 60 health on attrition at every beat defeats even perfect play.
         d.dancerAttritionGlobalHealthLoss = 60.0f;
         for (HealthLevel& level : d.healthLevels)
         {
             level.dancerAttritionBeats = 1;
         }
     },
     {.floors = 2, .every = 2},
     "level sim_level: perfect play loses"},
    {"rainbow beats a second, empty floor needs",
     [](GameLevelDataBase& d)
     {
         // Only rainbow beats can reach floor 1 on a one-floor line; a player who puts them on
         // floor 0 leaves floor 1 empty, and its per-beat loss of 4 sinks the health.
         d.danceFloors[1].startingDancers = 0;
         d.emptyFloorPerBeatHealthLoss = 4.0f;
     },
     {.floors = 1, .every = 1, .rainbowEvery = 1, .runs = false},
     "level sim_level: perfect play that puts rainbow beats on the first floor loses"},
    {"horrible clicks that cost half the health",
     [](GameLevelDataBase& d) { d.horribleClickGlobalHealthLoss = 25.0f; },
     {.floors = 2, .every = 2},
     "level sim_level: average play loses with seeds "},
    {"dancers who never leave",
     [](GameLevelDataBase& d)
     {
         for (HealthLevel& level : d.healthLevels)
         {
             // At the maximum attrition beats the crowds never drift off, so the idle player wins
             // too, which the proof refuses.
             level.dancerAttritionBeats = GameLevelDataBase::kMaxAttritionBeats;
         }
     },
     {.floors = 2, .every = 2},
     "level sim_level: a player who does nothing wins"},
};

class LevelProofFailureTest : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(LevelProofFailureTest, SaysWhatFailed)
{
    const FailureCase& c = GetParam();
    auto definition = MakeDefinition(2);
    c.change(*definition);
    const LevelProof proof = ProveLevel(*definition, *MakeLine(c.shape), kSongSteps, ShippedConstants());
    EXPECT_FALSE(proof.IsProven());
    EXPECT_EQ(proof.failure.rfind(c.failure, 0), 0u) << proof.failure;
    EXPECT_EQ(proof.grades, (std::array<int, 4>{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProofFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return CaseName(info.index, info.param.name); });

struct GradeCase
{
    const char* name;
    int perfect;
    int average;
    std::optional<std::array<int, 4>> grades;
};

// For perfect 1000 and average 500: 250; 425 rounds to 420; 500 + 0.4 x 500 = 700; 500 + 0.75 x
// 500 = 875, which rounds to 880.
const GradeCase kGrades[] = {
    // Halfway and 85 % of average, then 40 % and 75 % of the way to perfect; 50s from 1000 up.
    {"between average and perfect", 5000, 2000, std::array<int, 4>{1000, 1700, 3200, 4250}},
    {"tens below 1000", 900, 400, std::array<int, 4>{200, 340, 600, 780}},
    {"halves round to the even multiple", 1000, 500, std::array<int, 4>{250, 420, 700, 880}},
    {"at least ten apart", 60, 30, std::array<int, 4>{20, 30, 40, 50}},
    {"A above a perfect play is refused", 40, 30, std::nullopt},
    {"never below ten", 40, 0, std::array<int, 4>{10, 20, 30, 40}},
};

class GradeThresholdsTest : public ::testing::TestWithParam<GradeCase>
{
};

TEST_P(GradeThresholdsTest, SitBetweenAverageAndPerfect)
{
    const GradeCase& c = GetParam();
    // std::nullopt stands for a refused pair, so the optional compares equal only when both refuse
    // or both hold the same four grades.
    EXPECT_EQ(GradeThresholds(c.perfect, c.average), c.grades);
}

INSTANTIATE_TEST_SUITE_P(Scores, GradeThresholdsTest, ::testing::ValuesIn(kGrades),
                         [](const auto& info) { return CaseName(info.index, info.param.name); });
} // namespace

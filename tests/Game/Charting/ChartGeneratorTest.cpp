/*
 * Tests chart generation through ModuleChart: a built dance song is read into notes and charted,
 * and a ChartProfile for each difficulty then selects a line of beats keyed by step. The checks
 * cover determinism, timing and floor rules against the song's shaped steps, growth with
 * difficulty, symbol runs closed by Score beats, sparse beats in a silent stretch, and the refusal
 * of songs that are too short or silent.
 */
#include "Game/Charting/ChartGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "ChartingSongs.h"
#include "Game/Charting/ModuleChart.h"

using namespace charting_songs;

namespace
{
// Eight groove patterns, the last four repeating the first four, with a silent one in the middle.
SongPlan DanceSong()
{
    // Patterns 0, 1, 3 and 4 are grooves and pattern 2 is silent. Each pattern has 16 rows, which
    // is four beats.
    SongPlan plan;
    plan.patterns = {Part::Groove, Part::Groove, Part::Silence, Part::Groove, Part::Groove};
    // Orders 4 and 5 are the silent pattern, so at one step per beat they cover steps 16 to 23.
    plan.orders = {0, 1, 0, 1, 2, 2, 3, 4, 3, 4, 0, 1, 0, 1, 3, 4, 3, 4, 0, 1};
    return plan;
}

// A difficulty index paired with the floor colours allowed at that level.
struct Difficulty
{
    int index;
    std::vector<int> floors;
};
// Each harder level adds one more floor.
const Difficulty kDifficulties[] = {{0, {0, 1}}, {1, {0, 1, 2}}, {2, {0, 1, 2, 3}}};
} // namespace

TEST(ChartGenerator, TheSameSongAlwaysGivesTheSameLines)
{
    const ModuleChart first = ModuleChart::Of(Notes(DanceSong()));
    const ModuleChart second = ModuleChart::Of(Notes(DanceSong()));
    for (const Difficulty& d : kDifficulties)
    {
        const ChartProfile profile = ChartProfile::ForDifficulty(d.index, d.floors);
        EXPECT_EQ(first.Line(profile).beats, second.Line(profile).beats) << d.index;
    }
}

TEST(ChartGenerator, EveryBeatIsPlayableOnTheLevelsFloors)
{
    const ModuleChart chart = ModuleChart::Of(Notes(DanceSong()));
    for (const Difficulty& d : kDifficulties)
    {
        for (bool half : {false, true})
        {
            ChartProfile profile = ChartProfile::ForDifficulty(d.index, d.floors);
            // Both halfSteps settings are checked, each with one beat per step.
            profile.halfSteps = half;
            profile.beatsPerStep = 1.0;
            const ChartLine line = chart.Line(profile);
            const SongShape& shape = chart.ShapeFor(profile);
            ASSERT_FALSE(line.beats.empty());
            // Each step is mapped to its time so that gaps are measured in seconds, not in step
            // numbers.
            std::map<int, double> secondsOfStep;
            for (const ShapedStep& step : shape.steps)
                secondsOfStep[step.step] = step.seconds;
            double previous = -1.0;
            for (const auto& [step, beat] : line.beats)
            {
                ASSERT_TRUE(secondsOfStep.count(step)) << "a beat on a step the song never reaches: " << step;
                EXPECT_GE(step, profile.firstStep);
                // The song's final step must never carry a beat.
                EXPECT_LT(step, shape.steps.back().step) << "no beat on the song's last step";
                if (previous >= 0.0)
                {
                    // Consecutive beats must be at least minGapSeconds apart. The 1e-9 allowance
                    // absorbs floating-point rounding.
                    EXPECT_GE(secondsOfStep[step] - previous, profile.minGapSeconds - 1e-9) << d.index << " " << step;
                }
                previous = secondsOfStep[step];
                // Beats marked kAnyFloor skip the floor check, and Super beats must always be
                // marked kAnyFloor.
                if (beat.color != kAnyFloor)
                {
                    EXPECT_TRUE(std::count(d.floors.begin(), d.floors.end(), beat.color)) << beat.color;
                }
                if (beat.type == BeatType::Super)
                {
                    EXPECT_EQ(beat.color, kAnyFloor);
                }
            }
        }
    }
}

TEST(ChartGenerator, HarderDifficultiesHaveMoreBeatsAndFigures)
{
    const ModuleChart chart = ModuleChart::Of(Notes(DanceSong()));
    // Starting from zero means the easiest level only needs to produce at least one beat.
    size_t previous = 0;
    for (const Difficulty& d : kDifficulties)
    {
        const ChartLine line = chart.Line(ChartProfile::ForDifficulty(d.index, d.floors));
        EXPECT_GT(line.beats.size(), previous) << d.index;

        previous = line.beats.size();
        std::set<int> floorsUsed;
        int scores = 0;
        for (const auto& [step, beat] : line.beats)
        {
            // kAnyFloor is collected as well, but the check below only asks that each of the
            // level's floors appears.
            floorsUsed.insert(beat.color);
            scores += beat.type == BeatType::Score ? 1 : 0;
        }
        for (int floor : d.floors)
            EXPECT_TRUE(floorsUsed.count(floor)) << "floor " << floor << " never fed at difficulty " << d.index;
        EXPECT_GT(scores, 0) << "repeated phrases end in Score beats";
    }
}

TEST(ChartGenerator, SymbolRunsEndInAScoreBeatOnTheirFloor)
{
    const ModuleChart chart = ModuleChart::Of(Notes(DanceSong()));
    const ChartLine line = chart.Line(ChartProfile::ForDifficulty(2, {0, 1, 2, 3}));
    // This collects the set-symbol beats since the last Score beat, in step order.
    std::vector<ChartBeat> run;
    for (const auto& [step, beat] : line.beats)
    {
        if (IsSetSymbolType(beat.type))
            run.push_back(beat);
        else if (beat.type == BeatType::Score)
        {
            ASSERT_FALSE(run.empty()) << "a Score beat at " << step << " with no symbols before it";
            // A run holds whole sets only: for example, two sets give twice kSymbolsPerSet
            // symbols.
            EXPECT_EQ(run.size() % ChartGenerator::kSymbolsPerSet, 0u);
            for (const ChartBeat& symbol : run)
                EXPECT_EQ(symbol.color, beat.color);
            run.clear();
        }
    }
    EXPECT_TRUE(run.empty()) << "symbols left without a Score beat";
}

TEST(ChartGenerator, TheMusicsRestsAreQuieterButNeverEmptyTooLong)
{
    const ModuleChart chart = ModuleChart::Of(Notes(DanceSong()));
    const ChartProfile profile = ChartProfile::ForDifficulty(1, {0, 1, 2});
    const ChartLine line = chart.Line(profile);
    // Orders 4 and 5 play the silent pattern: steps 16 to 23.
    int inRest = 0;
    int elsewhere = 0;
    for (const auto& [step, beat] : line.beats)
        (step >= 16 && step < 24 ? inRest : elsewhere) += 1;
    // For example, 5 beats in the rest need more than 30 elsewhere.
    EXPECT_LT(inRest * 6, elsewhere) << "the rest has its own share of beats";
    // Starting from firstStep means the wait before the first beat is bounded too.
    int last = profile.firstStep;
    for (const auto& [step, beat] : line.beats)
    {
        EXPECT_LE(step - last, ChartGenerator::kLongestWaitBeats) << "waiting from " << last << " to " << step;
        last = step;
    }
}

TEST(ModuleChart, ASongWithNothingToDanceToIsRefused)
{
    try
    {
        // A single groove pattern, four beats long, must throw ModuleNotesError with "too short"
        // in its message.
        ModuleChart::Of(Notes(Grooves(1)));
        ADD_FAILURE() << "four beats charted";
    }
    catch (const ModuleNotesError& error)
    {
        EXPECT_NE(std::string(error.what()).find("too short"), std::string::npos) << error.what();
    }
    SongPlan silent;
    silent.patterns = {Part::Silence};
    silent.orders = {0, 0, 0, 0, 0, 0, 0, 0};
    // An all-silent song is refused while its notes are read, before any charting.
    EXPECT_THROW(Notes(silent), ModuleNotesError);
}

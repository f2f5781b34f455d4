#include "Game/Charting/StepGrid.h"

#include <gtest/gtest.h>

#include "ChartingSongs.h"

using namespace charting_songs;

TEST(StepGrid, ChoosesTheRowsThatMakeADancedBeat)
{
    struct Case
    {
        int speed;
        int tempo;
        int rows;
        int expected;
    };
    // Rows of 6 ticks at 125 BPM last 0.12 s: four make a beat; at speed 3 it takes eight, at speed 12
    // two. Patterns of 18 rows are in threes.
    const Case cases[] = {{6, 125, 16, 4}, {3, 125, 16, 8}, {12, 125, 16, 2}, {6, 125, 18, 3}, {2, 125, 18, 12}};
    for (const Case& c : cases)
    {
        SongPlan plan = Grooves(2);
        plan.speed = c.speed;
        plan.tempo = c.tempo;
        plan.rows = c.rows;
        EXPECT_EQ(StepGrid::ChooseRowsPerBeat(Notes(plan)), c.expected) << c.speed << " " << c.rows;
    }
}

TEST(StepGrid, CountsStepsAsTheMusicClockDoes)
{
    const StepGrid grid = StepGrid::Of(Notes(Grooves(3)), 4);
    ASSERT_EQ(grid.steps.size(), 12u);
    for (size_t i = 0; i < grid.steps.size(); ++i)
    {
        EXPECT_EQ(grid.steps[i].step, static_cast<int>(i));
        EXPECT_EQ(grid.steps[i].rowStep, static_cast<int>(i));
        EXPECT_EQ(grid.steps[i].endRow - grid.steps[i].firstRow, 4u);
    }
    EXPECT_NEAR(grid.secondsPerStep, 0.48, 0.005);
}

TEST(StepGrid, KeepsOnlyStepsReachedOnceAndInRisingOrder)
{
    // A pattern break in order 0 at row 9 goes to row 4 of order 1, which loops rows 4-11 once.
    using testing_audio::XmBuilder;
    XmBuilder song;
    song.channels = 2;
    const int tone = song.AddToneInstrument();
    for (int p = 0; p < 2; ++p)
    {
        const int pattern = song.AddPattern(16);
        for (int row = 0; row < 16; ++row)
        {
            song.Cell(pattern, row, 0).note = 49;
            song.Cell(pattern, row, 0).instrument = static_cast<uint8_t>(tone);
        }
    }
    song.Cell(0, 9, 1).effect = 0x0d;
    song.Cell(0, 9, 1).param = 0x04;
    song.Cell(1, 4, 1).effect = 0x0e;
    song.Cell(1, 4, 1).param = 0x60; // loop start
    song.Cell(1, 11, 1).effect = 0x0e;
    song.Cell(1, 11, 1).param = 0x61; // once more
    song.orders = {0, 1};
    const std::string bytes = song.Build();
    const StepGrid grid = StepGrid::Of(ModuleNotes::Read(bytes.data(), bytes.size()), 4);
    std::vector<int> rowSteps;
    for (size_t index = 0; index < grid.steps.size(); ++index)
    {
        EXPECT_EQ(grid.steps[index].step, static_cast<int>(index)) << "steps are numbered as heard";
        rowSteps.push_back(grid.steps[index].rowStep);
    }
    // Rows 0, 4 and 8 of order 0; order 1 from row 4: its rows 4 and 8 (row steps 5 and 6), then
    // the loop brings them again (not kept), then row 12.
    EXPECT_EQ(rowSteps, (std::vector<int>{0, 1, 2, 5, 6, 7}));
    // Step 6 owns its rows up to the loop's return, not the rows heard again.
    EXPECT_EQ(grid.steps[4].endRow - grid.steps[4].firstRow, 4u);
}

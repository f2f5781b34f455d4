/*
 * Tests the editor grid helpers that change a beat line's rows per beat together with a clock
 * grid's step offset, pick the accented bar-start steps, place a step horizontally as the music
 * plays, and build editor beats. The line's stored steps are rescaled with the grid. A round trip
 * is checked by comparing the FormatBeatLine text before and after.
 */
#include "Game/Editor/EditGrid.h"

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Play/IBeatClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Collects the step keys in the order GetBeats yields them; the expected vectors below are
// ascending.
std::vector<int> StoredSteps(const BeatLine& line)
{
    std::vector<int> steps;
    for (const auto& [step, beat] : line.GetBeats())
        steps.push_back(step);
    return steps;
}

// Five cube beats at steps 0, 3, 4, 9 and 15, coloured step % 4, which gives 0, 3, 0, 1 and 3.
std::unique_ptr<BeatLine> FourRowLine()
{
    auto line = std::make_unique<BeatLine>("grid", 0);
    for (int step : {0, 3, 4, 9, 15})
        line->Store(step, std::make_unique<Beat>(BeatType::Cube, step % 4));
    return line;
}
} // namespace

TEST(EditGridTest, ADoubledLineHalvedBackIsUnchanged)
{
    const auto owned = FourRowLine();
    BeatLine& line = *owned;
    const std::string before = FormatBeatLine(line);
    // Read by the assertions as 4 rows per beat and a step offset of 8.
    ClockGrid grid{4, 8};
    // Doubling halves the rows per beat (4 to 2) and doubles every stored step and the offset: 3
    // becomes 6, 9 becomes 18, 15 becomes 30, and the offset 8 becomes 16.
    ASSERT_TRUE(DoubleEditResolution(line, grid));
    EXPECT_EQ(grid.rowsPerBeat, 2);
    EXPECT_EQ(grid.stepOffset, 16);
    EXPECT_EQ(line.GetRowsPerBeat(0), 2);
    EXPECT_EQ(StoredSteps(line), (std::vector<int>{0, 6, 8, 18, 30}));
    // After doubling every step is even, so halving divides each one back without dropping any and
    // the text matches the original exactly.
    HalveEditResolution(line, grid);
    EXPECT_EQ(grid.rowsPerBeat, 4);
    EXPECT_EQ(grid.stepOffset, 8);
    EXPECT_EQ(FormatBeatLine(line), before);
}

TEST(EditGridTest, DoublingStopsAtOneRowPerStep)
{
    const auto owned = FourRowLine();
    BeatLine& line = *owned;
    // At one row per beat there is nothing left to halve, so doubling returns false and leaves
    // both the line and the grid untouched.
    line.SetRowsPerBeat(1);
    const std::string before = FormatBeatLine(line);
    ClockGrid grid{1, 5};
    EXPECT_FALSE(DoubleEditResolution(line, grid));
    EXPECT_EQ(grid.rowsPerBeat, 1);
    EXPECT_EQ(grid.stepOffset, 5);
    EXPECT_EQ(FormatBeatLine(line), before);
}

TEST(EditGridTest, HalvingDropsTheOddSteps)
{
    const auto owned = FourRowLine();
    BeatLine& line = *owned;
    ClockGrid grid{4, 3};
    // Halving from 4 rows keeps only the even steps and divides them by two: 0 and 4 become 0 and
    // 2, while 3, 9 and 15 are removed.
    HalveEditResolution(line, grid);
    EXPECT_EQ(StoredSteps(line), (std::vector<int>{0, 2}));
    EXPECT_EQ(grid.rowsPerBeat, 8);
    EXPECT_EQ(grid.stepOffset, 1); // 4 x 3 / 8, whole steps
}

TEST(EditGridTest, RedMarkersStartEveryBarAfterTheEditOffset)
{
    struct Case
    {
        int offset;
        std::vector<int> accented;
    };
    // In every case the accented steps are those where step minus offset is 1 modulo 4: offset 0
    // gives -3, 1, 5, 9, 13; offset 2 gives -1, 3, 7, 11; offset -1 gives 0, 4, 8, 12.
    for (const Case& c : {Case{0, {-3, 1, 5, 9, 13}}, Case{2, {-1, 3, 7, 11}}, Case{-1, {0, 4, 8, 12}}})
    {
        std::vector<int> found;
        for (int step = -3; step <= 13; ++step)
            if (IsAccentedStep(step, c.offset))
                found.push_back(step);
        EXPECT_EQ(found, c.accented) << "offset " << c.offset;
    }
}

TEST(EditGridTest, StepsSlideLeftAsTheMusicPlays)
{
    // With nextStep 10 and stepOffset 2, step 8 is the coming step; each later step lies one more
    // spacing to the right.
    FixedBeatClock clock;
    clock.nextStep = 10;
    clock.stepOffset = 2;
    clock.msPerBeat = 400.0f;
    // The coming beat-line step 8 stands one spacing right of the origin.
    EXPECT_FLOAT_EQ(EditStepX(20.0f, 8, clock), 20.0f + kEditStepSpacing);
    // Step 12 is four steps past step 8, so it lies five spacings from the origin.
    EXPECT_FLOAT_EQ(EditStepX(20.0f, 12, clock), 20.0f + 5 * kEditStepSpacing);
    // 200 ms is half of the 400 ms beat, so every step has moved half a spacing to the left.
    clock.elapsed = 200.0f;
    EXPECT_FLOAT_EQ(EditStepX(20.0f, 8, clock), 20.0f + 0.5f * kEditStepSpacing);
}

TEST(EditGridTest, SuperAlwaysCountsOnAnyFloorAndNoneErases)
{
    // Super takes kAnyFloor whatever colour is passed in, while Glasses keeps the colour 2 it was
    // given.
    const auto super = MakeEditorBeat(2, static_cast<int>(BeatType::Super));
    EXPECT_EQ(super->GetType(), BeatType::Super);
    EXPECT_EQ(super->GetColor(), kAnyFloor);
    const auto glasses = MakeEditorBeat(2, static_cast<int>(BeatType::Glasses));
    EXPECT_EQ(glasses->GetColor(), 2);

    const auto owned = FourRowLine();
    BeatLine& line = *owned;
    // Storing a None beat erases the beat at that step: GetBeat returns null, and the saved text
    // loses num="4" while its neighbour num="3" stays.
    line.Store(4, MakeEditorBeat(1, static_cast<int>(BeatType::None)));
    EXPECT_EQ(line.GetBeat(4), nullptr);
    const std::string saved = FormatBeatLine(line);
    EXPECT_EQ(saved.find("num=\"4\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("num=\"3\""), std::string::npos) << saved;
}

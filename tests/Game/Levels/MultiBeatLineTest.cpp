/*
 * Tests MultiBeatLine over the fixture's lines: intro has beats at steps 2 and 5 with 4 rows per
 * beat, verse has a score beat at step 12 with 2 rows per beat, and empty has none. SetSegment
 * places a line at a starting step. Lookups use the segments that have started by the queried
 * step, without shifting steps by the segment's start.
 */
#include <gtest/gtest.h>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/MultiBeatLine.h"

class MultiBeatLineTest : public ::testing::Test
{
protected:
    MultiBeatLineTest()
    {
        intro.Store(2, std::make_unique<Beat>(BeatType::Plain, 0));
        intro.Store(5, std::make_unique<Beat>(BeatType::Plain, 1));
        intro.SetRowsPerBeat(4);
        verse.Store(12, std::make_unique<Beat>(BeatType::Score, 2));
        verse.SetRowsPerBeat(2);
    }

    BeatLine intro{"intro", 0};
    BeatLine verse{"verse", 0};
    BeatLine empty{"empty", 0};
    MultiBeatLine line;
};

TEST_F(MultiBeatLineTest, WithoutSegmentsAnswersNothing)
{
    EXPECT_FALSE(line.HasBeat(0));
    EXPECT_EQ(line.GetBeat(0), nullptr);
    EXPECT_EQ(line.GetLastStep(), -1);
    EXPECT_EQ(line.GetStepAtOrBefore(100), -1);
    EXPECT_EQ(line.GetRowsPerBeat(0), 4);
    EXPECT_TRUE(line.GetName().IsEmpty());
}

TEST_F(MultiBeatLineTest, BeatsComeFromTheSegmentThatHasStarted)
{
    line.SetSegment(0, &intro);
    line.SetSegment(10, &verse);
    EXPECT_TRUE(line.HasBeat(2));
    EXPECT_TRUE(line.HasBeat(5));
    EXPECT_FALSE(line.HasBeat(12 + 10)); // steps are not shifted by the segment's start
    ASSERT_NE(line.GetBeat(12), nullptr);
    EXPECT_EQ(line.GetBeat(12)->GetType(), BeatType::Score);

    MultiBeatLine late;
    late.SetSegment(10, &verse);
    EXPECT_EQ(late.GetBeat(5), nullptr); // before the first segment
}

TEST_F(MultiBeatLineTest, LastStepAndStepAtOrBeforeSearchFromTheLastSegment)
{
    line.SetSegment(0, &intro);
    line.SetSegment(10, &verse);
    line.SetSegment(20, &empty);
    EXPECT_EQ(line.GetLastStep(), 12); // the empty segment is passed over
    // At 11 the verse has started but holds nothing at or before 11, so the search falls back to
    // intro's step 5.
    EXPECT_EQ(line.GetStepAtOrBefore(11), 5);
    EXPECT_EQ(line.GetStepAtOrBefore(30), 12);
    EXPECT_EQ(line.GetStepAtOrBefore(1), -1);
}

TEST_F(MultiBeatLineTest, RowsPerBeatComesFromTheFirstStartedSegment)
{
    line.SetSegment(0, &intro);
    line.SetSegment(10, &verse);
    // At 15 both segments have started and the first, intro, gives 4 rather than verse's 2.
    EXPECT_EQ(line.GetRowsPerBeat(15), 4);

    MultiBeatLine late;
    late.SetSegment(10, &verse);
    late.SetSegment(20, &intro);
    EXPECT_EQ(late.GetRowsPerBeat(0), 4); // none started: the last segment
    EXPECT_EQ(late.GetRowsPerBeat(12), 2);
}

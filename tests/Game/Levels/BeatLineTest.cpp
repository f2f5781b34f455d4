/*
 * Exercises BeatLine directly, without resource files. It covers storing, replacing and removing
 * beats, step queries, looping, resolution changes, tracking of random beats, and the static list
 * of live lines. MakeBeat builds plain Beat objects, while random beats are RandomBeat objects
 * over a BeatRandomizer built in the test. Contents flattens GetBeats into step-to-type pairs so a
 * whole line can be compared in one check. Draws use the generator seeded by SeedRand15, so
 * seeding before RedrawRandomBeats and again before replaying draws yields matching sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Framework/RandomNumberStream.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"

namespace
{
std::unique_ptr<IBeat> MakeBeat(BeatType type, int color = kAnyFloor)
{
    return std::make_unique<Beat>(type, color);
}

// step -> type of every stored beat.
std::map<int, BeatType> Contents(const BeatLine& line)
{
    std::map<int, BeatType> contents;
    for (const auto& [step, beat] : line.GetBeats())
        contents[step] = beat->GetType();
    return contents;
}
} // namespace

TEST(BeatLineTest, StoresReplacesAndRemoves)
{
    // A loop point of 0 makes a line that does not loop.
    BeatLine line("line", 0);
    line.Store(3, MakeBeat(BeatType::Plain, 1));
    line.Store(3, MakeBeat(BeatType::Score, 2));
    ASSERT_NE(line.GetBeat(3), nullptr);
    EXPECT_EQ(line.GetBeat(3)->GetType(), BeatType::Score);
    EXPECT_EQ(line.GetBeats().size(), 1u);

    // Storing a None beat empties the step instead of storing anything.
    line.Store(3, MakeBeat(BeatType::None));
    EXPECT_FALSE(line.HasBeat(3));
    EXPECT_EQ(line.GetBeat(3), nullptr);

    line.Store(5, MakeBeat(BeatType::Plain));
    line.Remove(5);
    // Step 6 holds nothing, and removing it changes nothing.
    line.Remove(6);
    EXPECT_TRUE(line.GetBeats().empty());
}

TEST(BeatLineTest, AnswersStepQueries)
{
    BeatLine line("line", 0);
    // -1 is the empty answer for both queries.
    EXPECT_EQ(line.GetLastStep(), -1);
    EXPECT_EQ(line.GetStepAtOrBefore(10), -1);
    for (int step : {2, 7, 11})
        line.Store(step, MakeBeat(BeatType::Plain));

    EXPECT_EQ(line.GetLastStep(), 11);
    // Each pair is a query and its expected answer. Steps before the first beat give -1, and steps
    // between beats give the lower stored step, so 6 gives 2 and 10 gives 7.
    const std::pair<int, int> atOrBefore[] = {{0, -1}, {1, -1}, {2, 2}, {6, 2}, {7, 7}, {10, 7}, {11, 11}, {500, 11}};
    for (const auto& [step, expected] : atOrBefore)
        EXPECT_EQ(line.GetStepAtOrBefore(step), expected) << step;
    EXPECT_TRUE(line.HasBeat(7));
    EXPECT_FALSE(line.HasBeat(8));
    EXPECT_EQ(line.GetBeat(-7), nullptr);
    // The default of 4 comes back whatever step is passed.
    EXPECT_EQ(line.GetRowsPerBeat(123), 4);
}

TEST(BeatLineTest, LoopingLineReducesStepsModuloTheLoopPoint)
{
    BeatLine line("loop", 16);
    ASSERT_TRUE(line.IsLooping());
    // 18 % 16 stores the shoe at step 2.
    line.Store(18, MakeBeat(BeatType::Shoe, 1));
    line.Store(15, MakeBeat(BeatType::Plain, 0));
    line.Store(47, MakeBeat(BeatType::Cube, 3)); // 47 % 16 == 15 replaces the plain beat

    EXPECT_EQ(Contents(line), (std::map<int, BeatType>{{2, BeatType::Shoe}, {15, BeatType::Cube}}));
    ASSERT_NE(line.GetBeat(34), nullptr);
    EXPECT_EQ(line.GetBeat(34)->GetType(), BeatType::Shoe);
    // 1602 % 16 == 2, so any later pass through the loop finds the shoe.
    EXPECT_TRUE(line.HasBeat(2 + 16 * 100));
    // Stored steps stay within 0 to 15.
    EXPECT_LE(line.GetLastStep(), 15);
    EXPECT_EQ(line.GetBeat(-14), nullptr); // the signed remainder stays negative

    line.Remove(50); // 50 % 16 == 2
    EXPECT_FALSE(line.HasBeat(2));
}

TEST(BeatLineTest, NonPositiveLoopPointDoesNotLoop)
{
    for (int loopPoint : {0, -8})
    {
        BeatLine line("line", loopPoint);
        EXPECT_FALSE(line.IsLooping());
        // Without looping, 40 is stored as 40 and is not reduced to 0.
        line.Store(40, MakeBeat(BeatType::Plain));
        EXPECT_TRUE(line.HasBeat(40));
        EXPECT_FALSE(line.HasBeat(0));
    }
}

TEST(BeatLineTest, DoubleResolutionSpreadsTheBeats)
{
    BeatLine line("line", 0);
    line.SetRowsPerBeat(4);
    line.Store(0, MakeBeat(BeatType::Plain));
    line.Store(3, MakeBeat(BeatType::Score));
    line.Store(-2, MakeBeat(BeatType::Shoe));
    // Every step doubles and the rows per beat halve from 4 to 2, so -2 becomes -4 and 3 becomes
    // 6.
    line.DoubleResolution();
    EXPECT_EQ(line.GetRowsPerBeat(0), 2);
    EXPECT_EQ(Contents(line),
              (std::map<int, BeatType>{{-4, BeatType::Shoe}, {0, BeatType::Plain}, {6, BeatType::Score}}));

    line.DoubleResolution();
    EXPECT_EQ(line.GetRowsPerBeat(0), 1);
    const auto before = Contents(line);
    line.DoubleResolution(); // one row per step is the finest grid
    EXPECT_EQ(line.GetRowsPerBeat(0), 1);
    EXPECT_EQ(Contents(line), before);
}

TEST(BeatLineTest, HalveResolutionKeepsEvenStepsOnly)
{
    BeatLine line("line", 0);
    line.SetRowsPerBeat(2);
    line.Store(3, MakeBeat(BeatType::Plain));
    line.Store(4, MakeBeat(BeatType::Score));
    // The rows per beat double from 2 to 4 and even steps halve, so 4 becomes 2. The odd step 3
    // has no place on the coarser grid and is dropped.
    line.HalveResolution();
    EXPECT_EQ(line.GetRowsPerBeat(0), 4);
    EXPECT_EQ(Contents(line), (std::map<int, BeatType>{{2, BeatType::Score}}));

    BeatLine negative("negative", 0);
    negative.Store(-4, MakeBeat(BeatType::Plain));
    negative.Store(-3, MakeBeat(BeatType::Score));
    // Negative steps follow the same rule: -4 becomes -2, and the odd -3 is dropped.
    negative.HalveResolution();
    EXPECT_EQ(Contents(negative), (std::map<int, BeatType>{{-2, BeatType::Plain}}));
}

TEST(BeatLineTest, ResolutionChangesKeepTheLoopOverTheSameMusic)
{
    BeatLine line("loop", 16);
    line.SetRowsPerBeat(4);
    line.Store(14, MakeBeat(BeatType::Shoe, 2));
    // The loop point doubles along with the steps, so 16 becomes 32 and 14 becomes 28. The beat
    // keeps the same place within the loop.
    line.DoubleResolution();
    EXPECT_EQ(line.GetLoopPoint(), 32);
    ASSERT_TRUE(line.HasBeat(28));
    EXPECT_TRUE(line.HasBeat(28 + 32));

    line.HalveResolution();
    EXPECT_EQ(line.GetLoopPoint(), 16);
    // 30 % 16 == 14, so the loop of 16 is back over the same beat.
    EXPECT_TRUE(line.HasBeat(14 + 16));
}

TEST(BeatLineTest, RandomBeatsAreTrackedAndRedrawn)
{
    BeatRandomizer randomizer("only_super");
    randomizer.AddChoice(1.0f, kAnyFloor, BeatType::Super);
    BeatLine line("line", 0);
    // Every RandomBeat stored is tracked in GetRandomBeats.
    line.Store(1, std::make_unique<RandomBeat>(randomizer));
    line.Store(2, std::make_unique<RandomBeat>(randomizer));
    EXPECT_EQ(line.GetRandomBeats().size(), 2u);
    EXPECT_EQ(line.GetBeat(1)->GetType(), BeatType::Super);

    line.Store(1, MakeBeat(BeatType::Plain)); // replacing a random beat drops it from the set
    EXPECT_EQ(line.GetRandomBeats().size(), 1u);
    line.Remove(2);
    EXPECT_TRUE(line.GetRandomBeats().empty());

    line.Store(5, std::make_unique<RandomBeat>(randomizer));
    // The drawn type is overwritten through const_cast so the redraw can be seen putting Super
    // back.
    auto* beat = const_cast<IBeat*>(line.GetBeat(5));
    beat->SetType(BeatType::Plain);
    line.RedrawRandomBeats();
    EXPECT_EQ(line.GetBeat(5)->GetType(), BeatType::Super);

    line.Store(7, std::make_unique<RandomBeat>(randomizer));
    line.HalveResolution(); // step 5 and 7 are odd: both random beats leave the set
    EXPECT_TRUE(line.GetRandomBeats().empty());
    // Redrawing with no random beats left is expected to do nothing.
    line.RedrawRandomBeats();
}

TEST(BeatLineTest, RandomBeatsRedrawInStepOrderWhateverTheirAddresses)
{
    BeatRandomizer randomizer("four_floors");
    for (int floor = 0; floor < 4; ++floor)
        randomizer.AddChoice(1.0f, floor, BeatType::Shoe);
    // The beat at the lowest address goes to the last step, so address order is the reverse
    // of step order.
    std::vector<std::unique_ptr<RandomBeat>> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(std::make_unique<RandomBeat>(randomizer));
    // The sort puts beats in descending address order, so the beat stored at step 0 has the
    // highest address.
    std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.get() > b.get(); });
    BeatLine line("line", 0);
    for (int i = 0; i < 12; ++i)
        line.Store(i * 4, std::move(made[static_cast<size_t>(i)]));

    // The generator is seeded, the line is redrawn, and then it is reseeded and the same draws are
    // replayed on a scratch Beat. The colours match only if the redraw went through steps 0, 4,
    // ..., 44 in that order.
    SeedRand15(2024);
    line.RedrawRandomBeats();
    SeedRand15(2024);
    for (int i = 0; i < 12; ++i)
    {
        Beat expected(BeatType::Plain, kAnyFloor);
        randomizer.Draw(expected);
        EXPECT_EQ(line.GetBeat(i * 4)->GetColor(), expected.GetColor()) << "step " << i * 4;
    }
}

TEST(BeatLineTest, LiveLinesAreEnumeratedInCreationOrder)
{
    // Counts are taken relative to before because other live lines may already be held.
    const size_t before = BeatLine::GetHeld().size();
    auto first = std::make_unique<BeatLine>("first", 0);
    auto second = std::make_unique<BeatLine>("second", 0);
    ASSERT_EQ(BeatLine::GetHeld().size(), before + 2);
    std::vector<std::string> names;
    for (const BeatLine* line : BeatLine::GetHeld())
        names.push_back(line->GetName().GetString());
    EXPECT_EQ(names[names.size() - 2], "first");
    EXPECT_EQ(names.back(), "second");
    // Destroying a line removes it from the held list.
    first.reset();
    EXPECT_EQ(BeatLine::GetHeld().size(), before + 1);
}

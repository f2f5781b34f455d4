/*
 * Checks that drawing a beat line replaces its random beats with fixed ones. DrawBeatLines gives
 * one resolved copy per seed, and each copy keeps the line's fixed beats and its rows per beat.
 * DrawBeatLine gives the same copy every time for the same seed. The fixture's line has a Score
 * beat at step 4 and thirty random beats at steps 10 to 39, each drawn from four equally weighted
 * plain colours.
 */
#include "Game/Simulation/BeatLineDraws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"

namespace
{
// What a line holds, as "step:type:colour" words.
std::vector<std::string> Words(const BeatLine& line)
{
    std::vector<std::string> words;
    for (const auto& [step, beat] : line.GetBeats())
    {
        // Two lists compare equal only if every step holds the same type and colour, which the
        // distinct-set and equality checks rely on.
        words.push_back(std::to_string(step) + ":" + BeatTypeWord(beat->GetType()) + ":" +
                        std::to_string(beat->GetColor()));
    }
    return words;
}

class BeatLineDrawsTest : public ::testing::Test
{
protected:
    BeatLineDrawsTest()
    {
        for (int color = 0; color < 4; ++color)
        {
            // Weight 1.0 for each of colours 0 to 3 gives every colour a quarter of the draws.
            randomizer.AddChoice(1.0f, color, BeatType::Plain);
        }
        // A value other than the default, so the draws can be seen to copy it.
        line.SetRowsPerBeat(2);
        line.Store(4, std::make_unique<Beat>(BeatType::Score, 1));
        for (int step = 10; step < 40; ++step)
        {
            line.Store(step, std::make_unique<RandomBeat>(randomizer));
        }
    }

    BeatRandomizer randomizer{Name("any_floor")};
    BeatLine line{Name("drawn"), 0};
};

TEST_F(BeatLineDrawsTest, EachSeedDrawsItsOwnFixedLine)
{
    const auto draws = DrawBeatLines(line);
    ASSERT_EQ(draws.size(), 4u);
    std::set<std::vector<std::string>> distinct;
    for (const auto& draw : draws)
    {
        // Random beats are replaced in place rather than dropped, so the beat count matches the
        // source line.
        EXPECT_TRUE(draw->GetRandomBeats().empty());
        EXPECT_EQ(draw->GetRowsPerBeat(0), 2);
        EXPECT_EQ(draw->GetBeats().size(), line.GetBeats().size());
        EXPECT_EQ(draw->GetBeat(4)->GetType(), BeatType::Score);
        EXPECT_EQ(draw->GetBeat(4)->GetColor(), 1);
        distinct.insert(Words(*draw));
    }
    // With thirty beats of four colours each, two seeds giving identical draws would be a 4^-30
    // chance.
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(BeatLineDrawsTest, ASeedAlwaysDrawsTheSameBeats)
{
    EXPECT_EQ(Words(*DrawBeatLine(line, 3)), Words(*DrawBeatLine(line, 3)));
    EXPECT_NE(Words(*DrawBeatLine(line, 3)), Words(*DrawBeatLine(line, 4)));
}

TEST_F(BeatLineDrawsTest, ALineWithoutRandomBeatsIsPlayedOnce)
{
    BeatLine fixed(Name("fixed"), 0);
    fixed.Store(8, std::make_unique<Beat>(BeatType::Keyboard, 2));
    const auto draws = DrawBeatLines(fixed);
    // With nothing to vary, one draw suffices.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Words(*draws[0]), std::vector<std::string>{"8:keyboard:2"});
}
} // namespace

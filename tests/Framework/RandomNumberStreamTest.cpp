/*
 * Checks that a stream's saved text state restores the exact sequence, even across the twister's
 * regeneration, that malformed state text is refused without changing the stream, and that the
 * global beat generator's state can be read and set back.
 */
#include "Framework/RandomNumberStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Draws count values with NextInt(1000000) so two streams can be compared draw by draw.
std::vector<int> Draw(RandomNumberStream& stream, int count)
{
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i)
        drawn.push_back(stream.NextInt(1000000));
    return drawn;
}

// Across the point where the twister makes its next 624 words, too.
TEST(RandomNumberStreamTest, ALoadedStateGoesOnWithTheSameNumbers)
{
    RandomNumberStream stream(42);
    Draw(stream, 620);
    const std::string state = stream.SaveState();
    const std::vector<int> expected = Draw(stream, 20);
    RandomNumberStream other(1);
    ASSERT_TRUE(other.LoadState(state));
    EXPECT_EQ(Draw(other, 20), expected);
}

TEST(RandomNumberStreamTest, TextThatIsNoStateIsRefusedAndTheStateKept)
{
    RandomNumberStream source(5);
    const std::string state = source.SaveState();
    const std::string words = state.substr(0, state.rfind(' '));
    // The last token is a position: 624 is accepted and 625 is not; a non-number, an extra token,
    // a first word too large for 32 bits and too few words are all refused.
    for (const std::string& bad : {std::string(), std::string("1 2 3"), words + " 625", words + " x", words + " 624 7",
                                   "4294967296" + state.substr(state.find(' '))})
    {
        RandomNumberStream stream(9);
        EXPECT_FALSE(stream.LoadState(bad)) << bad.substr(0, 40);
        RandomNumberStream fresh(9);
        // A refused load leaves the stream as it was seeded, drawing the same as a fresh stream
        // with seed 9.
        EXPECT_EQ(Draw(stream, 3), Draw(fresh, 3));
    }
    RandomNumberStream stream(9);
    EXPECT_TRUE(stream.LoadState(words + " 624"));
}

TEST(RandomNumberStreamTest, TheBeatGeneratorsStateCanBeSetBack)
{
    SeedRand15(77);
    BeatRand15();
    const uint32_t state = GetBeatRand15State();
    const int next = BeatRand15();
    SetBeatRand15State(state);
    EXPECT_EQ(BeatRand15(), next);
}
} // namespace

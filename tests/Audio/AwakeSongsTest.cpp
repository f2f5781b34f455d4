/*
 * Tests the list that keeps a bounded set of songs awake. Use marks a song as the most recently
 * used and returns the songs that must now rest, passing over any that the predicate says are
 * held. Forget drops a song outright.
 */
#include "Audio/AwakeSongs.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Only the addresses count: the list never reads a song.
const MixerSound* Song(int index)
{
    // Static, so each index names the same address on every call. Indexes 0 to 15 give distinct
    // pointers.
    static char places[16];
    return reinterpret_cast<const MixerSound*>(&places[index]);
}
} // namespace

TEST(AwakeSongsTest, UsingOneMoreThanItKeepsLetsTheLongestUnusedRest)
{
    AwakeSongs awake;
    const auto none = [](const MixerSound*) { return false; };
    for (int index = 0; index < static_cast<int>(AwakeSongs::kAwake); ++index)
        EXPECT_TRUE(awake.Use(Song(index), none).empty());
    // Song 0 is used again, so song 1 is now the longest unused.
    EXPECT_TRUE(awake.Use(Song(0), none).empty());
    // Song 7 is new and the list is full, so the least recently used entry, song 1, is handed back
    // to rest, and the count stays at kAwake.
    EXPECT_EQ(awake.Use(Song(7), none), std::vector<const MixerSound*>{Song(1)});
    EXPECT_FALSE(awake.IsAwake(Song(1)));
    EXPECT_TRUE(awake.IsAwake(Song(0)));
    EXPECT_TRUE(awake.IsAwake(Song(7)));
    EXPECT_EQ(awake.GetCount(), AwakeSongs::kAwake);
}

TEST(AwakeSongsTest, ASongSomethingHoldsNeverRests)
{
    AwakeSongs awake;
    const std::set<const MixerSound*> held = {Song(0), Song(1)};
    const auto isHeld = [&held](const MixerSound* song) { return held.count(song) > 0; };
    for (int index = 0; index < static_cast<int>(AwakeSongs::kAwake); ++index)
        awake.Use(Song(index), isHeld);
    EXPECT_EQ(awake.Use(Song(5), isHeld), std::vector<const MixerSound*>{Song(2)});
    // The held songs are passed over for the longest unused one that is free.
    EXPECT_EQ(awake.Use(Song(6), isHeld), std::vector<const MixerSound*>{Song(5)});
    EXPECT_TRUE(awake.Use(Song(6), isHeld).empty()) << "using the newest again lets nothing rest";
    EXPECT_TRUE(awake.IsAwake(Song(0)));
    EXPECT_TRUE(awake.IsAwake(Song(1)));
}

TEST(AwakeSongsTest, WhenEveryOtherSongIsHeldOneMoreIsKeptRatherThanStopOne)
{
    AwakeSongs awake;
    const auto all = [](const MixerSound*) { return true; };
    for (int index = 0; index < 6; ++index)
        EXPECT_TRUE(awake.Use(Song(index), all).empty());
    // Every candidate is held, so nothing rests and all six songs stay counted.
    EXPECT_EQ(awake.GetCount(), 6u);
    awake.Forget(Song(3));
    EXPECT_FALSE(awake.IsAwake(Song(3)));
    EXPECT_EQ(awake.GetCount(), 5u);
}

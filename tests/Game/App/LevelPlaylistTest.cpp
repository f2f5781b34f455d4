/*
 * Tests two sides of LevelPlaylist. EveryLevel turns a LevelTable into a flat list of choices:
 * story levels sorted by stage, then each song at three difficulties. A LevelPlaylist walks a list
 * of choices once per round, for a set number of rounds. The helpers build story level data, songs
 * whose every record is filled, and labels of the form name/playKind/selector, so a whole list can
 * be compared in one step.
 */
#include "Game/App/LevelPlaylist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Play/GameLevel.h"

namespace
{
// The city number is derived from the stage by integer division: stage 1 gives (1 + 1) / 2 = 1,
// stage 3 gives 2.
std::unique_ptr<GameLevelData> StoryLevel(const char* name, int stage)
{
    auto level = std::make_unique<GameLevelData>();
    level->name = Name(name);
    level->stageNumber = stage;
    level->cityNumber = (stage + 1) / 2;
    return level;
}

// Every slot of the Records array gets a fresh GameLevelDataBase, so a song has a record to point
// at for each of its difficulties.
std::unique_ptr<FreeLevelData> Song(const char* name)
{
    FreeLevelData::Records records;
    for (auto& record : records)
        record = std::make_unique<GameLevelDataBase>();
    return std::make_unique<FreeLevelData>(Name(name), std::move(records));
}

// A label such as "third/0/3" reads as name third, playKind 0 and selector 3, so one vector
// comparison checks both the order and the kind of every choice.
std::vector<std::string> Labels(const std::vector<LevelChoice>& choices)
{
    std::vector<std::string> labels;
    for (const LevelChoice& choice : choices)
        labels.push_back(std::string(choice.name.GetText()) + "/" + std::to_string(choice.playKind) + "/" +
                         std::to_string(choice.selector));
    return labels;
}

LevelChoice Named(const char* name)
{
    LevelChoice choice;
    choice.name = Name(name);
    return choice;
}
} // namespace

// The story choices carry their stage as the selector: first and second are stage 1, third is
// stage 3. The two stage-1 levels are expected in the order they were inserted. The song follows
// with playKind 1 and selectors 0 to 2, and each of those choices points at the song's record with
// the same index.
TEST(LevelPlaylistTest, EveryLevelIsTheStoryByStageThenEachSongAtItsThreeDifficulties)
{
    LevelTable table;
    // Filed out of stage order: the list follows the stages, not the filing.
    auto third = StoryLevel("third", 3);
    auto first = StoryLevel("first", 1);
    auto second = StoryLevel("second", 1);
    table.Insert(*third);
    table.Insert(*first);
    table.Insert(*second);
    auto song = Song("free_song");

    const std::vector<LevelChoice> every = LevelPlaylist::EveryLevel(table);
    const std::vector<std::string> expected = {"first/0/1",     "second/0/1",    "third/0/3",
                                               "free_song/1/0", "free_song/1/1", "free_song/1/2"};
    EXPECT_EQ(Labels(every), expected);
    EXPECT_EQ(every[2].stage, 3);
    EXPECT_EQ(every[3].definition, song->GetRecord(0));
    EXPECT_EQ(every[5].definition, song->GetRecord(2));
}

// The first choice is read before any Advance, so round 1 is recorded by hand. After that, a round
// number is added only when Advance lands on the first choice of a round. Advance returns false
// once the last round is done.
TEST(LevelPlaylistTest, PlaysEachLevelOncePerRoundThenStops)
{
    LevelPlaylist playlist({Named("a"), Named("b")}, 2);
    std::vector<std::string> played{playlist.GetCurrent().name.GetText()};
    std::vector<int> roundsStarted{playlist.GetRound()};
    while (playlist.Advance())
    {
        played.push_back(playlist.GetCurrent().name.GetText());
        if (playlist.IsFirstOfRound())
            roundsStarted.push_back(playlist.GetRound());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_EQ(roundsStarted, (std::vector<int>{1, 2}));
    // Done stays done.
    EXPECT_FALSE(playlist.Advance());
    EXPECT_EQ(playlist.GetRound(), 2);
}

TEST(LevelPlaylistTest, AtLeastOneRoundAndAnEmptyListNeverAdvances)
{
    // A round count of 0 is raised to 1.
    EXPECT_EQ(LevelPlaylist({Named("a")}, 0).GetRounds(), 1);
    // With no choices there is nothing to play, so Advance fails at once, whatever the round
    // count.
    LevelPlaylist empty({}, 3);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.Advance());
}

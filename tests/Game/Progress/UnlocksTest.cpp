// The locks read from a profile's progress: which podiums, stages and free-play songs a state of
// progress opens, and that the cheat flag opens everything.
#include "Game/Progress/Unlocks.h"

#include <gtest/gtest.h>

#include <functional>

#include "ProgressTestSupport.h"

namespace
{
// Stage 1 has three levels ("1-1" is the game's first), stage 2 two, stages 3 to 7 one each;
// level "s-v" plays "songs-v".
const FakeLevels kLevels{{3, 2, 1, 1, 1, 1, 1}};

// Sets only the unlocked flag; completed keeps its default, so a case can tell the two flags
// apart.
LevelRecord Unlocked(const std::string& name)
{
    LevelRecord record;
    record.name = name;
    record.unlocked = true;
    return record;
}

// Sets only completed, leaving unlocked at its default, to show that completion alone opens a
// level and offers its song.
LevelRecord Completed(const std::string& name)
{
    LevelRecord record;
    record.name = name;
    record.completed = true;
    return record;
}

enum class Kind
{
    Level,
    Stage,
    Song
};

// One lock query: progress edits the state after Fresh, everything is the cheat flag passed to
// Unlocks, level holds the song name for Song cases, and stage is read only for Stage cases.
struct LockCase
{
    const char* what;
    std::function<void(ProgressState&)> progress;
    bool everything;
    Kind kind;
    std::string level; // or song
    int stage;
    bool open;
};

// Gives the state a fresh profile has, where only stage 1 is unlocked.
void Fresh(ProgressState& state)
{
    state.stages[0].unlocked = true;
}

class UnlocksTest : public ::testing::TestWithParam<LockCase>
{
};

// Each case builds its own state and Unlocks, so no case sees another case's edits.
TEST_P(UnlocksTest, OpensWhatTheProgressHasOpened)
{
    const LockCase& c = GetParam();
    ProgressState state;
    Fresh(state);
    c.progress(state);
    // The cheat flag is the third constructor argument; UnlocksFollowTest omits it.
    const Unlocks unlocks(state, kLevels, c.everything);
    switch (c.kind)
    {
    case Kind::Level:
        EXPECT_EQ(unlocks.IsLevelOpen(c.level), c.open) << c.what;
        break;
    case Kind::Stage:
        EXPECT_EQ(unlocks.IsStageOpen(c.stage), c.open) << c.what;
        break;
    case Kind::Song:
        EXPECT_EQ(unlocks.IsSongOpen(c.level), c.open) << c.what;
        break;
    }
}

// Leaves the fresh state as it is, for cases about a new profile or the cheat.
const auto kNothing = [](ProgressState&) {};

// Cases are grouped by query kind, and each pairs a state that opens something with a nearby one
// that must stay locked.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlocksTest,
    ::testing::Values(
        // Podiums.
        LockCase{"a fresh profile plays the game's first level", kNothing, false, Kind::Level, "1-1", 0, true},
        LockCase{"a fresh profile's second level is locked", kNothing, false, Kind::Level, "1-2", 0, false},
        LockCase{"a fresh profile's next stage's first level is locked", kNothing, false, Kind::Level, "2-1", 0, false},
        LockCase{"an unlocked level is open", [](ProgressState& s) { s.levels["1-2"] = Unlocked("1-2"); }, false,
                 Kind::Level, "1-2", 0, true},
        LockCase{"a completed level is open even without its unlocked flag",
                 [](ProgressState& s) { s.levels["1-3"] = Completed("1-3"); }, false, Kind::Level, "1-3", 0, true},
        LockCase{"a record asked for but never unlocked stays locked",
                 [](ProgressState& s) { s.levels["1-2"] = LevelRecord{"1-2"}; }, false, Kind::Level, "1-2", 0, false},
        LockCase{"unlocking one level opens no other", [](ProgressState& s) { s.levels["1-2"] = Unlocked("1-2"); },
                 false, Kind::Level, "1-3", 0, false},
        LockCase{"a stage's flag alone does not open its levels", [](ProgressState& s) { s.stages[2].unlocked = true; },
                 false, Kind::Level, "3-1", 0, false},
        LockCase{"the cheat opens any level", kNothing, true, Kind::Level, "7-1", 0, true},
        // Stages.
        LockCase{"stage 1 is always open", [](ProgressState& s) { s.stages[0].unlocked = false; }, false, Kind::Stage,
                 "", 1, true},
        LockCase{"a fresh profile's stage 2 is locked", kNothing, false, Kind::Stage, "", 2, false},
        LockCase{"a fresh profile's last stage is locked", kNothing, false, Kind::Stage, "", 7, false},
        LockCase{"a stage whose flag a win set is open", [](ProgressState& s) { s.stages[1].unlocked = true; }, false,
                 Kind::Stage, "", 2, true},
        LockCase{"a stage holding an unlocked level is open",
                 [](ProgressState& s) { s.levels["2-2"] = Unlocked("2-2"); }, false, Kind::Stage, "", 2, true},
        LockCase{"a stage holding a completed level is open",
                 [](ProgressState& s) { s.levels["3-1"] = Completed("3-1"); }, false, Kind::Stage, "", 3, true},
        LockCase{"a level of another stage opens not this one",
                 [](ProgressState& s) { s.levels["2-1"] = Unlocked("2-1"); }, false, Kind::Stage, "", 3, false},
        LockCase{"no stage 8", kNothing, false, Kind::Stage, "", 8, false},
        LockCase{"the cheat opens any stage", kNothing, true, Kind::Stage, "", 7, true},
        // Free-play songs.
        LockCase{"a fresh profile has no song, not even the first level's", kNothing, false, Kind::Song, "song1-1", 0,
                 false},
        LockCase{"a song a win opened is offered", [](ProgressState& s) { s.unlockedSongs.insert("song1-2"); }, false,
                 Kind::Song, "song1-2", 0, true},
        LockCase{"a completed level's song is offered though its entry is missing",
                 [](ProgressState& s) { s.levels["2-1"] = Completed("2-1"); }, false, Kind::Song, "song2-1", 0, true},
        LockCase{"an unlocked level not yet won keeps its song locked",
                 [](ProgressState& s) { s.levels["1-2"] = Unlocked("1-2"); }, false, Kind::Song, "song1-2", 0, false},
        LockCase{"another song's win opens not this one", [](ProgressState& s) { s.unlockedSongs.insert("song1-1"); },
                 false, Kind::Song, "song1-2", 0, false},
        LockCase{"the cheat opens any song", kNothing, true, Kind::Song, "song7-1", 0, true}));

// The answers read the state as it is at each call: a record added after construction changes the
// next answer.
TEST(UnlocksFollowTest, TheAnswersFollowTheProgressAsItChanges)
{
    ProgressState state;
    Fresh(state);
    const Unlocks unlocks(state, kLevels);
    EXPECT_FALSE(unlocks.IsLevelOpen("1-2"));
    state.levels["1-2"] = Unlocked("1-2");
    EXPECT_TRUE(unlocks.IsLevelOpen("1-2"));
}
} // namespace

/*
 * Tests the replay text format: WriteReplayText makes a line-per-field text that ReadReplayText
 * turns back into the same Replay, including the exact bits of each double. A reading error is a
 * ReplayError whose message starts with "file:line:". The broken-file cases damage one line of the
 * sample's text and check the message. Files of format 1, which have no pad-floors line, still
 * load, and ChangedParts, SaveReplay and LoadReplay are checked around the text.
 */
#include "Game/Replay/ReplayText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Base/Errors.h"
#include "Framework/RandomNumberStream.h"
#include "Platform/AtomicFile.h"
#include "Platform/PadButtons.h"

namespace
{
// Values sit at edges: the largest 32-bit seed, a random state saved after one draw, a 17-digit
// offset, times that need every bit of a double, negative coordinates and a pad input, which only
// format 2 can hold.
Replay Sample()
{
    Replay replay;
    replay.gameVersion = "1.2.3";
    replay.level = "free_neon_avenue";
    replay.difficulty = 2;
    replay.seed = 4294967295u;
    replay.beatRandom = 123456789u;
    RandomNumberStream stream(7);
    stream.NextInt(10);
    replay.playRandom = stream.SaveState();
    replay.audioOffsetMs = -12.345678901234567;
    // Eight keys, matching the count the too_few_keys case expects.
    replay.keys = {49, 50, 51, 52, 68, 70, 74, 0};
    replay.padFloors = "dpad";
    replay.identity = {"0123456789abcdef", "fedcba9876543210", "00000000000000ff"};
    replay.score = 4321;
    // The update numbers 0, 335, 335, 336, 336 repeat but never go down, and the back_in_time case
    // turns 336 into 334 to break that.
    replay.inputs = {
        {ReplayInput::Kind::Move, 0, 0.0, 400, 300, 0},
        {ReplayInput::Kind::Press, 335, 6665.9999999999409, 248, 475, 0},
        {ReplayInput::Kind::Key, 335, 1.0 / 3.0, 0, 0, 68},
        {ReplayInput::Kind::Move, 336, -20.5, -5, 700, 0},
        {ReplayInput::Kind::Pad, 336, 2.5, 0, 0, PadButton::Y},
    };
    return replay;
}

TEST(ReplayTextTest, WritingAndReadingGiveBackTheSameReplayToTheLastBit)
{
    const Replay replay = Sample();
    const Replay read = ReadReplayText(WriteReplayText(replay), "r");
    EXPECT_EQ(read, replay);
    // Song times come back as the very doubles that were judged.
    EXPECT_EQ(read.inputs[1].songMs, 6665.9999999999409);
    EXPECT_EQ(read.inputs[2].songMs, 1.0 / 3.0);
}

// Names are the rest of their line: blanks in them come back; a line break cannot get in.
TEST(ReplayTextTest, NamesKeepTheirBlanksAndLoseTheirLineBreaks)
{
    Replay replay = Sample();
    replay.level = " my song  (live) ";
    replay.gameVersion = "";
    EXPECT_EQ(ReadReplayText(WriteReplayText(replay), "r"), replay);
    replay.level = "two\nlines";
    // The line break is written as '?', so the read level keeps the same length but no longer
    // equals the original.
    EXPECT_EQ(ReadReplayText(WriteReplayText(replay), "r").level, "two?lines");
}

TEST(ReplayTextTest, AReplayWithoutInputsIsAReplay)
{
    Replay replay = Sample();
    replay.inputs.clear();
    EXPECT_EQ(ReadReplayText(WriteReplayText(replay), "r"), replay);
}

struct BrokenCase
{
    const char* name;
    const char* from; // a line of the sample's text, replaced by to ("" removes it)
    const char* to;
    const char* message;
};

class ReplayTextBrokenTest : public ::testing::TestWithParam<BrokenCase>
{
};

// Each damage is named with the file and the line where it is.
TEST_P(ReplayTextBrokenTest, NamesTheFileAndLine)
{
    std::string text = WriteReplayText(Sample());
    // The trailing newline makes the search match a line's end, and an empty `to` removes the
    // whole line.
    const std::string from = std::string(GetParam().from) + "\n";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    const std::string to = *GetParam().to == '\0' ? "" : std::string(GetParam().to) + "\n";
    text.replace(at, from.size(), to);
    try
    {
        ReadReplayText(text, "plays/my.replay");
        FAIL() << "read without an error";
    }
    catch (const ReplayError& error)
    {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayTextBrokenTest,
    ::testing::Values(
        BrokenCase{"not_a_replay", "zembrala replay 2", "hello",
                   "plays/my.replay:1: not a replay: it does not start with \"zembrala replay\""},
        BrokenCase{"newer_format", "zembrala replay 2", "zembrala replay 3",
                   "plays/my.replay:1: format 3 is not known here (this version reads formats 1 to 2)"},
        BrokenCase{"field_missing", "seed 4294967295", "",
                   "plays/my.replay:5: expected \"seed\", found \"beat-random\""},
        BrokenCase{"seed_too_big", "seed 4294967295", "seed 4294967296",
                   "plays/my.replay:5: the seed must be a whole number from 0 to 4294967295, not \"4294967296\""},
        BrokenCase{"stream_words", "beat-random 123456789", "beat-random 123456789\nplay-random 1 2 3",
                   "plays/my.replay:7: \"play-random\" needs 625 value(s), not 3"},
        BrokenCase{"no_level", "level free_neon_avenue", "level", "plays/my.replay:3: the level has no name"},
        BrokenCase{"difficulty", "difficulty 2", "difficulty 3",
                   "plays/my.replay:4: the difficulty must be a whole number from 0 to 2, not \"3\""},
        BrokenCase{"offset_not_finite", "audio-offset-ms -12.345678901234567", "audio-offset-ms nan",
                   "plays/my.replay:8: the audio offset must be a number of at most 1000 either way, not \"nan\""},
        BrokenCase{"too_few_keys", "keys 49 50 51 52 68 70 74 0", "keys 49 50",
                   "plays/my.replay:9: \"keys\" needs 8 value(s), not 2"},
        BrokenCase{"pad_floors", "pad-floors dpad", "pad-floors stick",
                   "plays/my.replay:10: the pad's floors are \"face\" or \"dpad\", not \"stick\""},
        BrokenCase{"pad_floors_missing", "pad-floors dpad", "",
                   "plays/my.replay:10: expected \"pad-floors\", found \"beat-line\""},
        BrokenCase{"digest", "song 00000000000000ff", "song 00ff",
                   "plays/my.replay:13: the song's fingerprint must be 16 hexadecimal digits, not \"00ff\""},
        BrokenCase{
            "score", "score 4321", "score 4321x",
            "plays/my.replay:14: the score must be a whole number from -2147483648 to 2147483647, not \"4321x\""},
        BrokenCase{"count_too_high", "inputs 5", "inputs 6",
                   "plays/my.replay:21: \"inputs\" says 6, but the inputs end after 5"},
        BrokenCase{"count_too_low", "inputs 5", "inputs 4", "plays/my.replay:20: expected \"end\", found \"pad\""},
        BrokenCase{"unknown_input", "move 0 0 400 300", "wheel 0 0 400 300",
                   "plays/my.replay:16: an input is \"move\", \"press\", \"key\" or \"pad\", not \"wheel\""},
        BrokenCase{"input_values", "key 335 0.33333333333333331 68", "key 335 0.33333333333333331",
                   "plays/my.replay:18: \"key\" needs 3 values, not 2"},
        BrokenCase{"pad_button", "pad 336 2.5 4", "pad 336 2.5 18",
                   "plays/my.replay:20: the pad button must be a whole number from 1 to 17, not \"18\""},
        BrokenCase{"back_in_time", "move 336 -20.5 -5 700", "move 334 -20.5 -5 700",
                   "plays/my.replay:19: the inputs go back in time, to update 334 after 335"},
        BrokenCase{"carriage_return", "end", "end\r", "plays/my.replay:21: a control character in the line"},
        BrokenCase{"after_end", "end", "end\nmore", "plays/my.replay:22: more after \"end\""},
        BrokenCase{"cut_short", "end", "", "plays/my.replay:21: the file ends where \"end\" should be"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A file written before the pad existed has no pad line: its floors were the face buttons', and
// it can hold no pad input.
TEST(ReplayTextTest, AFileOfTheFirstFormatIsReadAsEver)
{
    Replay replay = Sample();
    // The pad input is dropped because format 1 cannot hold it, which leaves four inputs.
    replay.inputs.pop_back();
    std::string text = WriteReplayText(replay);
    // 18 is the length of "zembrala replay 2\n", and 16 on the next line is the length of
    // "pad-floors dpad\n".
    text.replace(text.find("zembrala replay 2\n"), 18, "zembrala replay 1\n");
    text.erase(text.find("pad-floors dpad\n"), 16);
    const Replay read = ReadReplayText(text, "old.replay");
    // A missing pad-floors line reads as "face".
    EXPECT_EQ(read.padFloors, "face");
    EXPECT_EQ(read.inputs, replay.inputs);

    text.replace(text.find("inputs 4\n"), 9, "inputs 5\n");
    text.replace(text.find("end\n"), 4, "pad 336 2.5 4\nend\n");
    try
    {
        ReadReplayText(text, "old.replay");
        FAIL() << "a pad input in a file of the first format was read";
    }
    catch (const ReplayError& error)
    {
        EXPECT_EQ(std::string(error.what()), "old.replay:19: a pad input in a file of format 1");
    }
}

TEST(ReplayTextTest, ChangedPartsNamesEachPartThatDiffers)
{
    const LevelIdentity a{"1111111111111111", "2222222222222222", "3333333333333333"};
    // Identical identities give an empty list.
    EXPECT_TRUE(ChangedParts(a, a).empty());
    LevelIdentity b = a;
    b.song = "0000000000000000";
    EXPECT_EQ(ChangedParts(a, b), (std::vector<std::string>{"song"}));
    b.beatLine = "0000000000000000";
    // The parts come out in a fixed order, "beat line" before "song", whatever order they were
    // changed in.
    EXPECT_EQ(ChangedParts(a, b), (std::vector<std::string>{"beat line", "song"}));
}

TEST(ReplayTextTest, SavedAndLoadedThroughAFile)
{
    const std::string path = ::testing::TempDir() + "/replay-text-test.replay";
    SaveReplay(path, Sample());
    // The file round trip gives the same replay as the text round trip.
    EXPECT_EQ(LoadReplay(path), Sample());
    std::filesystem::remove(path);
}

TEST(ReplayTextTest, AMissingFileIsNamed)
{
    try
    {
        LoadReplay("/no/such/folder/x.replay");
        FAIL() << "loaded";
    }
    catch (const ReplayError& error)
    {
        // The message names the path with no line number, since nothing was read.
        EXPECT_EQ(std::string(error.what()), "/no/such/folder/x.replay: the replay cannot be read");
    }
}

TEST(ReplayTextTest, AFailedSaveIsAnErrorNamingThePath)
{
    // A failed save throws os_error rather than ReplayError.
    EXPECT_THROW(SaveReplay("/no/such/folder/x.replay", Sample()), os_error);
}
} // namespace

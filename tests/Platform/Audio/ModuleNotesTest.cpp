/*
 * Tests that ModuleNotes::Read walks an XM song built in memory the way a player would. It should
 * record each played row with its order, row, time, tempo, speed and the notes started there, and
 * throw ModuleNotesError naming a cause for input it refuses. The helpers build a plain song, read
 * it under given limits and flatten the played rows into (order, row) pairs. That lets a whole
 * walk be compared with a list joined from spans. Most cases reshape the plain song by writing
 * effects into cells before reading it.
 */
#include "Platform/Audio/ModuleNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;
using testing_audio::XmInstrument;

namespace
{
// XM effects as the pattern stores them.
constexpr uint8_t kTonePortamento = 0x03;
// The param is the order index to go to, so 0x02 continues at order 2.
constexpr uint8_t kPositionJump = 0x0b;
constexpr uint8_t kPatternBreak = 0x0d;
constexpr uint8_t kExtended = 0x0e; // E6x pattern loop, EEx pattern delay
// Adding a volume to this base sets that note's volume, so kVolumeColumn + 32 is read back as 32.
constexpr uint8_t kVolumeColumn = 0x10;

// Two channels, patterns of 16 rows, a note on channel 0 of every fourth row.
XmBuilder Plain(int patterns, std::vector<int> orders)
{
    // Notes go only on channel 0 rows 0, 4, 8 and 12, leaving channel 1 free for the effects the
    // tests add without replacing a note.
    XmBuilder song;
    song.channels = 2;
    const int tone = song.AddToneInstrument();
    for (int p = 0; p < patterns; ++p)
    {
        const int pattern = song.AddPattern(16);
        for (int row = 0; row < 16; row += 4)
        {
            // Read reports this note as 61.
            song.Cell(pattern, row, 0).note = 49;
            song.Cell(pattern, row, 0).instrument = static_cast<uint8_t>(tone);
        }
    }
    // Orders name pattern indices in play order, so a pattern may be listed more than once or not
    // at all.
    song.orders = std::move(orders);
    return song;
}

ModuleNotes ReadSong(const XmBuilder& song, const ModuleNotes::Limits& limits = {})
{
    // The built bytes live in this local string for the whole call, since Read takes only a
    // pointer and a size.
    const std::string bytes = song.Build();
    return ModuleNotes::Read(bytes.data(), bytes.size(), limits);
}

std::vector<std::pair<int, int>> Positions(const ModuleNotes& notes)
{
    std::vector<std::pair<int, int>> positions;
    for (const ModulePlayedRow& row : notes.rows)
        positions.emplace_back(row.order, row.row);
    return positions;
}

// The end is exclusive: Span(1, 2, 16) yields 14 pairs, rows 2 to 15 of order 1.
std::vector<std::pair<int, int>> Span(int order, int first, int end)
{
    std::vector<std::pair<int, int>> rows;
    for (int row = first; row < end; ++row)
        rows.emplace_back(order, row);
    return rows;
}

std::vector<std::pair<int, int>> Joined(std::vector<std::vector<std::pair<int, int>>> parts)
{
    std::vector<std::pair<int, int>> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

TEST(ModuleNotes, ReadsEveryPlayedRowWithItsNotesTimeAndTempo)
{
    const ModuleNotes notes = ReadSong(Plain(2, {0, 1}));
    EXPECT_EQ(notes.format, "xm");
    EXPECT_EQ(notes.channels, 2);
    EXPECT_EQ(notes.orderLengths, (std::vector<int>{16, 16}));
    // Two orders of 16 rows give 32 positions in play order.
    EXPECT_EQ(Positions(notes), Joined({Span(0, 0, 16), Span(1, 0, 16)}));
    // Four notes in each of the two patterns.
    ASSERT_EQ(notes.notes.size(), 8u);
    for (const ModulePlayedRow& row : notes.rows)
    {
        EXPECT_EQ(row.noteCount, row.row % 4 == 0 ? 1u : 0u) << row.order << ":" << row.row;
        EXPECT_EQ(row.tempo, 125);
        EXPECT_EQ(row.speed, 6);
    }
    // rows[4] is order 0 row 4, a note row, and firstNote indexes into notes.
    const ModuleNote& note = notes.notes[notes.rows[4].firstNote];
    EXPECT_EQ(note.channel, 0);
    EXPECT_EQ(note.note, 61); // XM counts from its C-0 an octave higher up than libopenmpt's
    EXPECT_EQ(note.instrument, 1);
    // With no volume column set the note carries -1.
    EXPECT_EQ(note.volume, -1);
    // A row at speed 6 and 125 BPM lasts 6 ticks of 20 ms; the walk sees it within 2 ms.
    EXPECT_NEAR(notes.rows[10].seconds, 10 * 0.12, 0.003);
    // 32 rows of 0.12 s give 3.84 s.
    EXPECT_NEAR(notes.lengthSeconds, 32 * 0.12, 0.01);
    ASSERT_FALSE(notes.instrumentNames.empty());
    EXPECT_EQ(notes.instrumentNames[0], "tone");
}

TEST(ModuleNotes, FollowsTheSongsFlowAsThePlayerHearsIt)
{
    struct Case
    {
        const char* name;
        void (*shape)(XmBuilder&);
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {"a pattern break leaves the rest of the pattern unplayed",
         [](XmBuilder& song)
         {
             // Rows 0 to 7 of order 0 still play, including the break row itself.
             song.Cell(0, 7, 1).effect = kPatternBreak;
             song.Cell(0, 7, 1).param = 0x02; // to row 2 of the next
         },
         Joined({Span(0, 0, 8), Span(1, 2, 16), Span(2, 0, 16)})},
        {"a pattern loop plays its rows again",
         [](XmBuilder& song)
         {
             // E60 marks row 0 as the loop start, and E62 on row 3 sends play back there twice, so
             // rows 0 to 3 are heard three times.
             song.Cell(0, 0, 1).effect = kExtended;
             song.Cell(0, 0, 1).param = 0x60;
             song.Cell(0, 3, 1).effect = kExtended;
             song.Cell(0, 3, 1).param = 0x62; // twice more
         },
         Joined({Span(0, 0, 4), Span(0, 0, 4), Span(0, 0, 4), Span(0, 4, 16), Span(1, 0, 16), Span(2, 0, 16)})},
        {"a jump back ends the song where it would repeat",
         [](XmBuilder& song)
         {
             // Jumping from the last row of order 1 back to order 0 would repeat the song, so the
             // walk stops after 32 rows and order 2 is never reached.
             song.Cell(1, 15, 1).effect = kPositionJump;
             song.Cell(1, 15, 1).param = 0x00;
         },
         Joined({Span(0, 0, 16), Span(1, 0, 16)})},
        {"a jump forward skips the orders between",
         [](XmBuilder& song)
         {
             // Order 0 plays up to row 3, then order 1 is skipped and order 2 plays whole.
             song.Cell(0, 3, 1).effect = kPositionJump;
             song.Cell(0, 3, 1).param = 0x02;
         },
         Joined({Span(0, 0, 4), Span(2, 0, 16)})},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh song, so one case's effects never carry into the next.
        XmBuilder song = Plain(3, {0, 1, 2});
        c.shape(song);
        EXPECT_EQ(Positions(ReadSong(song)), c.expected) << c.name;
    }
}

TEST(ModuleNotes, APatternDelayLengthensItsRowWithoutPlayingItAgain)
{
    XmBuilder song = Plain(1, {0});
    song.Cell(0, 5, 1).effect = kExtended;
    song.Cell(0, 5, 1).param = 0xe3; // the row lasts four times
    const ModuleNotes notes = ReadSong(song);
    EXPECT_EQ(Positions(notes), Span(0, 0, 16));
    // Row 5 still appears once among the 16 positions, yet the next row starts 0.48 s later.
    EXPECT_NEAR(notes.rows[6].seconds - notes.rows[5].seconds, 4 * 0.12, 0.003);
}

TEST(ModuleNotes, TakesTheVolumeColumnAndLeavesSlidesToANoteOut)
{
    XmBuilder song = Plain(1, {0});
    song.Cell(0, 4, 0).volume = kVolumeColumn + 32;
    song.Cell(0, 8, 0).effect = kTonePortamento; // glides to the note: nothing starts
    song.Cell(0, 8, 0).param = 0x10;
    const ModuleNotes notes = ReadSong(song);
    EXPECT_EQ(notes.notes[notes.rows[4].firstNote].volume, 32);
    EXPECT_EQ(notes.rows[8].noteCount, 0u);
    EXPECT_EQ(notes.rows[12].noteCount, 1u);
}

TEST(ModuleNotes, RefusesWhatCannotBePlayedSayingWhy)
{
    XmBuilder silent;
    silent.channels = 1;
    XmInstrument nothing;
    // The note plays, but 64 zero samples make no sound, so the song should be refused as silent.
    nothing.pcm.assign(64, 0);
    const int quiet = silent.AddInstrument(nothing);
    const int pattern = silent.AddPattern(16);
    silent.Cell(pattern, 0, 0).note = 49;
    silent.Cell(pattern, 0, 0).instrument = static_cast<uint8_t>(quiet);
    silent.orders = {0};

    ModuleNotes::Limits shortSongs;
    // The plain song lasts 3.84 s with 32 rows and 8 notes, so each of these limits is exceeded.
    shortSongs.maxSeconds = 2.0;
    ModuleNotes::Limits fewRows;
    fewRows.maxRows = 20;
    ModuleNotes::Limits fewNotes;
    fewNotes.maxNotes = 5;
    ModuleNotes::Limits smallFiles;
    smallFiles.maxBytes = 100;

    const std::string plain = Plain(2, {0, 1}).Build();
    struct Case
    {
        std::string bytes;
        ModuleNotes::Limits limits;
        const char* cause;
    };
    const Case cases[] = {
        {"", {}, "the file is empty"},
        {"this is a text file, not music", {}, "not a tracker module"},
        {plain.substr(0, plain.size() / 3), {}, ""}, // cut short: refused, for whichever cause
        {plain, shortSongs, "songs up to 0:02 can be played"},
        {plain, fewRows, "more than 20 rows"},
        {plain, fewNotes, "more than 5 notes"},
        {plain, smallFiles, "larger than"},
        {silent.Build(), {}, "silent"},
    };
    for (const Case& c : cases)
    {
        try
        {
            ModuleNotes::Read(c.bytes.data(), c.bytes.size(), c.limits);
            // Reaching this line means Read accepted bytes it should have refused.
            ADD_FAILURE() << "read: " << c.cause;
        }
        catch (const ModuleNotesError& error)
        {
            // An empty cause matches at position 0 of any message, so the cut-short case passes
            // whatever ModuleNotesError it throws.
            EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << c.cause << ": " << error.what();
        }
    }
}

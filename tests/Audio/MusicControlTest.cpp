/*
 * Checks the music control layer over module songs played through the sound manager. It covers
 * row, end and sync-effect handlers, their removal, seeking, and the tempo, speed, order-length,
 * timing and channel-volume queries. The fixture starts offline output in SetUp, builds each song
 * from XmBuilder bytes into a MixerSound it keeps in songs, and moves playback on with offline
 * render updates of 20 ms each. A row at speed s and tempo t lasts 2.5 × s / t seconds. Queries on
 * handle 0 fail with false, an empty list or -1.
 */
#include "Audio/MusicControl.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;

class MusicControlTest : public ::testing::Test
{
protected:
    SteppedClock clock;
    MixerSoundManager sounds{clock};
    MusicControl control{sounds};
    std::vector<std::unique_ptr<MixerSound>> songs;

    void SetUp() override { sounds.StartSound(MixerSoundManager::Output::Offline); }
    void TearDown() override { songs.clear(); }

    // Plays a song from its start; returns its music handle.
    uint32_t Play(const std::string& bytes)
    {
        auto audio = std::make_unique<LoadedAudio>();
        audio->isModule = true;
        // ModulePlayer::Load parses the song bytes for 48000 Hz output, and the mixer's music
        // handle is stored in the variant.
        audio->handle = sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
        auto song = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, -1);
        song->AddVariant(std::move(audio));
        songs.push_back(std::move(song));
        // Play with true must give a non-negative result; the handle returned here is the one
        // every MusicControl call in these tests takes.
        EXPECT_GE(sounds.Play(songs.back().get(), true), 0);
        return songs.back()->GetMusicHandle();
    }

    // Each call renders one offline update, 20 ms of playback here, so five updates make the 100
    // ms row at tempo 150 and speed 6.
    void RunUpdates(int count)
    {
        for (int i = 0; i < count; ++i)
            sounds.RenderOfflineUpdate();
    }
};

TEST_F(MusicControlTest, ARowEventCarriesItsOrderRowTempoSpeedAndTheHeardTime)
{
    // Tempo 150, speed 6: a row every 100 ms, five updates.
    const uint32_t music = Play(XmBuilder::Song({2, 3}, {0, 1}, 150));
    std::vector<MusicRowEvent> rows;
    // A zero return means no handler was registered, so the test stops there.
    ASSERT_NE(control.OnRow(music, [&](const MusicRowEvent& row) { rows.push_back(row); }), 0u);
    // 15 updates are 300 ms, enough for rows starting at 0, 100 and 200 ms: order 0 has two rows,
    // and order 1 starts the three-row pattern.
    RunUpdates(15);
    struct Expected
    {
        int order, row;
        double heardSeconds; // the row's start and the rest of the update that heard it
    };
    // Worked: order 0 row 1 starts at 0.10 s and is heard 0.02 s later, at 0.12 s.
    const Expected expected[] = {{0, 0, 0.02}, {0, 1, 0.12}, {1, 0, 0.22}};
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].order, expected[i].order) << i;
        EXPECT_EQ(rows[i].row, expected[i].row) << i;
        EXPECT_EQ(rows[i].tempo, 150) << i;
        EXPECT_EQ(rows[i].speed, 6) << i;
        EXPECT_NEAR(rows[i].heardSeconds, expected[i].heardSeconds, 1e-3) << i;
    }
}

TEST_F(MusicControlTest, TheEndAndTheSyncEffectAreHeardToo)
{
    XmBuilder builder;
    const int tone = builder.AddToneInstrument();
    const int pattern = builder.AddPattern(4);
    builder.FillNotes(pattern, tone);
    builder.Cell(pattern, 2, 1).effect = 0x0e;
    builder.Cell(pattern, 2, 1).param = 0x8c; // the sync effect, value 12
    builder.orders = {0};
    const uint32_t music = Play(builder.Build());
    int ends = 0;
    std::vector<uint32_t> effects;
    ASSERT_NE(control.OnEnd(music, [&] { ++ends; }), 0u);
    ASSERT_NE(control.OnSyncEffect(music, [&](uint32_t value) { effects.push_back(value); }), 0u);
    // 30 updates are 600 ms, past the 480 ms the four rows take, so the end is heard once and the
    // sync value exactly once.
    RunUpdates(30); // four rows of 120 ms, then the end
    EXPECT_EQ(effects, std::vector<uint32_t>{12});
    EXPECT_EQ(ends, 1);
}

TEST_F(MusicControlTest, ARemovedHandlerIsNeverCalledAgain)
{
    const uint32_t music = Play(XmBuilder::Song({8}, {0}));
    int calls = 0;
    const uint32_t handler = control.OnRow(music, [&](const MusicRowEvent&) { ++calls; });
    // One update is enough for the first row to be heard, so the handler has run once before it is
    // removed.
    RunUpdates(1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(control.RemoveHandler(music, handler));
    // Removing the same handler a second time fails and leaves a nonzero last error.
    EXPECT_FALSE(control.RemoveHandler(music, handler));
    EXPECT_NE(MusicControl::GetLastError(), 0);
    // Thirty more updates reach further rows, yet the count stays at one.
    RunUpdates(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(MusicControlTest, NoHandlerForASampleABadHandleOrAnEmptyFunction)
{
    const uint32_t music = Play(XmBuilder::Song({8}, {0}));
    // An empty function registers nothing and gives 0, and so does a handle of 0.
    EXPECT_EQ(control.OnRow(music, nullptr), 0u);
    EXPECT_EQ(control.OnEnd(0, [] {}), 0u);
    EXPECT_NE(MusicControl::GetLastError(), 0);
    auto data = std::make_shared<SampleData>();
    data->frames.assign(2 * 100, 0.1f);
    // A playing sample's channel is a real mixer handle, yet a sync-effect handler on it is
    // refused because it is not a song.
    const uint32_t voice = sounds.GetMixer().GetSampleChannel(sounds.GetMixer().AddSample(data, 1));
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(control.OnSyncEffect(voice, [](uint32_t) {}), 0u);
}

TEST_F(MusicControlTest, ASeekTellsWhereTheSongIsNowHeardAndRefusesPlacesItDoesNotHave)
{
    const uint32_t music = Play(XmBuilder::Song({8, 8}, {0, 1}));
    // Seven updates are 140 ms; row 1 starts at 120 ms (rows of 120 ms at tempo 125, speed 6), so
    // it is the heard row.
    RunUpdates(7); // row (0, 1) is heard
    MusicRowEvent heard;
    ASSERT_TRUE(control.GetHeardRow(music, heard));
    EXPECT_EQ(heard.row, 1);

    struct Case
    {
        int order, row;
        bool exists;
    };
    // Order 2 lies past the two orders and row 8 past the eight rows of a pattern. Those seeks
    // fail and must leave the heard position as it was, and the last case seeks backwards.
    for (const Case& c : {Case{1, 4, true}, Case{2, 0, false}, Case{1, 8, false}, Case{0, 3, true}})
    {
        MusicRowEvent before;
        ASSERT_TRUE(control.GetHeardRow(music, before));
        MusicRowEvent after;
        EXPECT_EQ(control.Seek(music, c.order, c.row, after), c.exists) << c.order << ":" << c.row;
        MusicRowEvent now;
        ASSERT_TRUE(control.GetHeardRow(music, now));
        EXPECT_EQ(now.order, c.exists ? c.order : before.order);
        EXPECT_EQ(now.row, c.exists ? c.row : before.row);
        if (c.exists)
        {
            EXPECT_EQ(after.order, c.order);
            EXPECT_EQ(after.row, c.row);
            EXPECT_EQ(after.speed, 6);
            EXPECT_EQ(after.tempo, 125);
            // Worked: order 1, row 4 is 8 + 4 = 12 rows from the start, and 12 × 0.12 = 1.44 s.
            EXPECT_NEAR(after.heardSeconds, (8 * c.order + c.row) * 0.12, 1e-3);
        }
    }
}

TEST_F(MusicControlTest, TempoSpeedChannelsOrdersAndTimes)
{
    // Two patterns of 16 and 8 rows, played in orders 0, 1, 0, with tempo 160, speed 3 and eight
    // channels.
    const uint32_t music = Play(XmBuilder::Song({16, 8}, {0, 1, 0}, 160, 3, 8));
    int tempo = 0;
    int speed = 0;
    ASSERT_TRUE(control.GetTempo(music, tempo));
    ASSERT_TRUE(control.GetSpeed(music, speed));
    EXPECT_EQ(tempo, 160);
    EXPECT_EQ(speed, 3);
    // Order lengths follow the order list, so pattern 0 counts twice.
    EXPECT_EQ(control.GetOrderLengths(music), (std::vector<int>{16, 8, 16}));
    // 40 rows of 3 × 2.5 / 160 s.
    EXPECT_NEAR(control.GetLengthSeconds(music), 40 * 3 * 2.5 / 160, 1e-6);
    RunUpdates(5);
    // The position is not rounded down to the last row start, which here would be 0.09375 s.
    EXPECT_NEAR(control.GetPositionSeconds(music), 0.1, 1e-3);

    // Volume 0 and then 100 are set and read back through the mixer on the last channel, 7.
    ASSERT_TRUE(control.SetChannelVolume(music, 7, 0));
    EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(music, 7), 0);
    ASSERT_TRUE(control.SetChannelVolume(music, 7, 100));
    EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(music, 7), 100);
    EXPECT_FALSE(control.SetChannelVolume(music, 8, 0)); // the song has channels 0 … 7

    // A handle of 0 is refused by every query: false, an empty list, or -1 seconds.
    EXPECT_FALSE(control.GetTempo(0, tempo));
    EXPECT_FALSE(control.GetSpeed(0, speed));
    MusicRowEvent heard;
    EXPECT_FALSE(control.GetHeardRow(0, heard));
    EXPECT_FALSE(control.Seek(0, 0, 0, heard));
    EXPECT_FALSE(control.SetChannelVolume(0, 0, 0));
    EXPECT_TRUE(control.GetOrderLengths(0).empty());
    EXPECT_EQ(control.GetLengthSeconds(0), -1.0);
    EXPECT_EQ(control.GetPositionSeconds(0), -1.0);
}

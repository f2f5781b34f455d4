/*
 * Checks a software audio mixer that plays sample voices and tracker music into interleaved stereo
 * float buffers. Samples are added with a voice limit and handed out as channel handles. Music is
 * loaded from XM bytes built by the test and is played through the same channel calls. Render
 * mixes ahead of playback, while FramesHeard or an OfflineAudioDevice's RenderUpdate reports how
 * far playback has got. Position queries and sync callbacks follow that heard point, not the mixed
 * one. Failing calls return false, zero or -1 and leave a code for GetLastAudioError.
 */
#include "Platform/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/OfflineAudioDevice.h"
#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;

namespace
{
// A sample of constant value, so its level in the output is easy to read.
std::shared_ptr<const SampleData> Constant(float value, size_t frames)
{
    auto data = std::make_shared<SampleData>();
    // Two floats per frame, left and right, all set to value.
    data->frames.assign(2 * frames, value);
    return data;
}

std::unique_ptr<ModulePlayer> Song(const std::vector<int>& rows, const std::vector<int>& orders, int tempo = 125)
{
    const std::string bytes = XmBuilder::Song(rows, orders, tempo);
    return ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr);
}

std::vector<float> RenderFrames(AudioMixer& mixer, uint32_t frames, uint64_t first = 0)
{
    // Interleaved stereo: two floats per frame.
    std::vector<float> out(2 * frames);
    AudioBlockTiming timing;
    // firstFrame gives the output frame the block starts at, so a later block can follow an
    // earlier one.
    timing.firstFrame = first;
    mixer.Render(out.data(), frames, timing);
    return out;
}
} // namespace

TEST(AudioMixer, AVoicePlaysItsSampleAtItsVolumeAndStopsAtTheEnd)
{
    AudioMixer mixer;
    // The second argument is the sample's voice limit, as the takeover test shows with 32.
    const uint32_t sample = mixer.AddSample(Constant(0.5f, 100), 4);
    ASSERT_NE(sample, 0u);
    const uint32_t voice = mixer.GetSampleChannel(sample);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(mixer.ChannelIsActive(voice), ChannelState::Stopped); // made ready, not started
    ASSERT_TRUE(mixer.ChannelSetVolume(voice, 0.5f));
    ASSERT_TRUE(mixer.ChannelPlay(voice, true));

    const auto out = RenderFrames(mixer, 150);
    // A 0.5 sample at volume 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 99 + 1], 0.25f);
    // Frame 100 lies past the 100-frame sample, so it is silent.
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
    EXPECT_EQ(mixer.ChannelIsActive(voice), ChannelState::Stopped);
}

TEST(AudioMixer, ALoopingVoiceWrapsAndVoicesAddUpAndClip)
{
    AudioMixer mixer;
    const uint32_t sample = mixer.AddSample(Constant(0.6f, 10), 4);
    const uint32_t a = mixer.GetSampleChannel(sample);
    ASSERT_TRUE(mixer.ChannelSetLoop(a, true));
    ASSERT_TRUE(mixer.ChannelPlay(a, true));
    auto out = RenderFrames(mixer, 35);
    // Frame 34 is on the fourth pass of the 10-frame loop and still gives 0.6.
    EXPECT_FLOAT_EQ(out[2 * 34], 0.6f);
    EXPECT_EQ(mixer.ChannelIsActive(a), ChannelState::Playing);

    const uint32_t b = mixer.GetSampleChannel(sample);
    ASSERT_TRUE(mixer.ChannelPlay(b, true));
    out = RenderFrames(mixer, 5);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // 1.2 clipped
}

TEST(AudioMixer, PauseHoldsAVoiceWhereItIsAndPlayWithoutRestartGoesOn)
{
    AudioMixer mixer;
    const uint32_t sample = mixer.AddSample(Constant(0.5f, 100), 4);
    const uint32_t voice = mixer.GetSampleChannel(sample);
    mixer.ChannelPlay(voice, true);
    RenderFrames(mixer, 40);
    ASSERT_TRUE(mixer.ChannelPause(voice));
    EXPECT_FALSE(mixer.ChannelPause(voice)); // not playing any more
    EXPECT_EQ(GetLastAudioError(), kAudioNotPlaying);
    EXPECT_EQ(mixer.ChannelIsActive(voice), ChannelState::Paused);
    // While paused the next block is silent.
    EXPECT_FLOAT_EQ(RenderFrames(mixer, 10)[0], 0.0f);
    // false keeps the place reached before pausing.
    ASSERT_TRUE(mixer.ChannelPlay(voice, false));
    const auto out = RenderFrames(mixer, 80);
    EXPECT_FLOAT_EQ(out[2 * 59], 0.5f); // 60 frames were left
    EXPECT_FLOAT_EQ(out[2 * 60], 0.0f);
}

TEST(AudioMixer, ASampleHasAtMostItsVoicesAndTheLongestPlayingIsTakenOver)
{
    AudioMixer mixer;
    const uint32_t sample = mixer.AddSample(Constant(0.01f, 48000), 32);
    std::vector<uint32_t> voices;
    for (int i = 0; i < 32; ++i)
    {
        voices.push_back(mixer.GetSampleChannel(sample));
        ASSERT_TRUE(mixer.ChannelPlay(voices.back(), true));
    }
    // With all 32 voices busy, a new request takes over the one that started first instead of
    // failing.
    const uint32_t extra = mixer.GetSampleChannel(sample);
    ASSERT_NE(extra, 0u);
    // The first voice gave way: its handle is dead, the others still play.
    EXPECT_EQ(mixer.ChannelIsActive(voices[0]), ChannelState::Stopped);
    EXPECT_FALSE(mixer.ChannelSetVolume(voices[0], 1.0f));
    EXPECT_EQ(GetLastAudioError(), kAudioBadHandle);
    for (size_t i = 1; i < voices.size(); ++i)
        EXPECT_EQ(mixer.ChannelIsActive(voices[i]), ChannelState::Playing) << i;

    // Playing the new voice makes voice 1 the longest playing one.
    ASSERT_TRUE(mixer.ChannelPlay(extra, true));
    mixer.GetSampleChannel(sample);
    EXPECT_EQ(mixer.ChannelIsActive(voices[1]), ChannelState::Stopped);
    EXPECT_EQ(mixer.ChannelIsActive(extra), ChannelState::Playing);
}

TEST(AudioMixer, AFinishedVoiceIsReusedUnderANewHandle)
{
    AudioMixer mixer;
    // A limit of one voice makes the second request reuse the same slot.
    const uint32_t sample = mixer.AddSample(Constant(0.5f, 10), 1);
    const uint32_t first = mixer.GetSampleChannel(sample);
    mixer.ChannelPlay(first, true);
    RenderFrames(mixer, 20);
    const uint32_t second = mixer.GetSampleChannel(sample);
    ASSERT_NE(second, 0u);
    // The reused slot gets a new handle, so the old handle can no longer stop it.
    EXPECT_NE(second, first);
    mixer.ChannelPlay(second, true);
    EXPECT_EQ(mixer.ChannelIsActive(second), ChannelState::Playing);
    EXPECT_EQ(mixer.ChannelIsActive(first), ChannelState::Stopped);
    EXPECT_FALSE(mixer.ChannelStop(first));
    EXPECT_EQ(mixer.ChannelIsActive(second), ChannelState::Playing);
}

TEST(AudioMixer, HandlesOfTheWrongKindOrFreedObjectsFailWithoutHarm)
{
    AudioMixer mixer;
    const uint32_t sample = mixer.AddSample(Constant(0.5f, 10), 1);
    const uint32_t voice = mixer.GetSampleChannel(sample);
    const uint32_t music = mixer.AddMusic(Song({4}, {0}));
    ASSERT_NE(music, 0u);

    EXPECT_FALSE(mixer.ChannelPlay(0, true));
    // Handles carry their kind: a sample handle is refused where a channel is wanted.
    EXPECT_FALSE(mixer.ChannelPlay(sample, true)); // a sample is not a channel
    EXPECT_EQ(GetLastAudioError(), kAudioBadHandle);
    EXPECT_EQ(mixer.MusicSetSync(voice, MusicSync::Row, [](const MusicSyncEvent&) {}), 0u);
    EXPECT_EQ(GetLastAudioError(), kAudioNotModule);
    MusicPosition position;
    EXPECT_FALSE(mixer.MusicGetOrderPosition(voice, position));
    // A music handle gives no sample voice.
    EXPECT_EQ(mixer.GetSampleChannel(music), 0u);

    ASSERT_TRUE(mixer.FreeSample(sample));
    EXPECT_FALSE(mixer.FreeSample(sample));
    // Freeing a sample stops its voices.
    EXPECT_EQ(mixer.ChannelIsActive(voice), ChannelState::Stopped);
    EXPECT_FALSE(mixer.ChannelPlay(voice, true));
    ASSERT_TRUE(mixer.FreeMusic(music));
    EXPECT_FALSE(mixer.ChannelPlay(music, true));
    // -1 marks a failed length query.
    EXPECT_EQ(mixer.MusicGetLengthSeconds(music), -1.0);

    // A new sample in the freed place does not answer to the old handles.
    const uint32_t again = mixer.AddSample(Constant(0.5f, 10), 1);
    EXPECT_NE(again, sample);
    EXPECT_FALSE(mixer.ChannelPlay(voice, true));
}

TEST(AudioMixer, SyncsHearEveryRowInOrderWithOrderAndRow)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    const uint32_t music = mixer.AddMusic(Song({2, 3}, {0, 1}));
    std::vector<uint32_t> rows;
    int ends = 0;
    ASSERT_NE(
        mixer.MusicSetSync(music, MusicSync::Row, [&](const MusicSyncEvent& event) { rows.push_back(event.data); }),
        0u);
    ASSERT_NE(mixer.MusicSetSync(music, MusicSync::End, [&](const MusicSyncEvent&) { ++ends; }), 0u);
    ASSERT_TRUE(mixer.ChannelPlay(music, true));
    // At 960 frames per update, five rows of 5760 frames take 30 updates, so 40 reach the end.
    for (int update = 0; update < 40; ++update)
        device.RenderUpdate();
    // Event data packs the order in the low 16 bits and the row above them: 1 | 2 << 16 is order
    // 1, row 2, so these are the 2 rows of order 0 then the 3 of order 1.
    EXPECT_EQ(rows, (std::vector<uint32_t>{0, 1u << 16, 1, 1 | 1u << 16, 1 | 2u << 16}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mixer.ChannelIsActive(music), ChannelState::Stopped);
}

TEST(AudioMixer, ARowSyncCarriesItsRowTempoSpeedAndTheHeardPosition)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    const uint32_t music = mixer.AddMusic(Song({2, 3}, {0, 1}, 150));
    std::vector<MusicSyncEvent> events;
    std::vector<double> answered; // what the position query says at the end of the same update
    mixer.MusicSetSync(music, MusicSync::Row, [&](const MusicSyncEvent& event) { events.push_back(event); });
    mixer.ChannelPlay(music, true);
    // At tempo 150, speed 6, a row is 4800 frames (100 ms): five updates.
    for (int update = 0; update < 15; ++update)
    {
        const size_t before = events.size();
        device.RenderUpdate();
        if (events.size() > before)
            answered.push_back(mixer.ChannelGetPositionSeconds(music));
    }
    struct Expected
    {
        int order, row;
        double seconds; // the row's start, and the update that heard it
    };
    // Rows start at 0, 0.1 and 0.2 s; each is reported with the time at the end of the 20 ms
    // update that heard it, so 0.02 later.
    const Expected expected[] = {{0, 0, 0.02}, {0, 1, 0.12}, {1, 0, 0.22}};
    ASSERT_EQ(events.size(), 3u);
    ASSERT_EQ(answered.size(), 3u);
    for (size_t i = 0; i < events.size(); ++i)
    {
        const MusicSyncEvent& event = events[i];
        EXPECT_EQ(event.data, static_cast<uint32_t>(expected[i].order) | static_cast<uint32_t>(expected[i].row) << 16);
        EXPECT_EQ(event.heard.position.order, expected[i].order) << i;
        EXPECT_EQ(event.heard.position.row, expected[i].row) << i;
        EXPECT_EQ(event.heard.tempo, 150);
        EXPECT_EQ(event.heard.speed, 6);
        EXPECT_NEAR(event.heard.seconds, expected[i].seconds, 1e-3) << i;
        // The event's time equals what ChannelGetPositionSeconds answered after the same update.
        EXPECT_DOUBLE_EQ(event.heard.seconds, answered[i]) << i;
    }
}

TEST(AudioMixer, TheHeardAnswerHoldsPositionTempoSpeedAndTimeTogether)
{
    AudioMixer mixer;
    const uint32_t music = mixer.AddMusic(Song({8, 8}, {0, 1}, 125));
    mixer.ChannelPlay(music, true);
    // Three rows mixed: at tempo 125 and speed 6 a row is 5760 frames.
    RenderFrames(mixer, 3 * 5760);
    // 8640 frames heard is 0.18 s, halfway through row 1.
    mixer.FramesHeard(5760 + 2880);
    MusicHeard heard;
    ASSERT_TRUE(mixer.MusicGetHeard(music, heard));
    EXPECT_EQ(heard.position.order, 0);
    EXPECT_EQ(heard.position.row, 1);
    EXPECT_EQ(heard.tempo, 125);
    EXPECT_EQ(heard.speed, 6);
    EXPECT_NEAR(heard.seconds, (5760.0 + 2880.0) / 48000.0, 1e-3);

    // After a seek the new place is heard at once.
    ASSERT_TRUE(mixer.MusicSetPosition(music, 1, 2));
    ASSERT_TRUE(mixer.MusicGetHeard(music, heard));
    EXPECT_EQ(heard.position.order, 1);
    EXPECT_EQ(heard.position.row, 2);
    // Order 1, row 2 follows the 8 rows of order 0: 10 rows of 5760 / 48000 = 0.12 s.
    EXPECT_NEAR(heard.seconds, 10 * 0.12, 1e-3);

    EXPECT_FALSE(mixer.MusicGetHeard(0, heard));
    EXPECT_EQ(GetLastAudioError(), kAudioBadHandle);
}

TEST(AudioMixer, ARemovedSyncIsNeverCalledAgain)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    const uint32_t music = mixer.AddMusic(Song({8}, {0}));
    int calls = 0;
    const uint32_t sync = mixer.MusicSetSync(music, MusicSync::Row, [&](const MusicSyncEvent&) { ++calls; });
    mixer.ChannelPlay(music, true);
    // The first update hears row 0 and calls the sync.
    device.RenderUpdate();
    EXPECT_EQ(calls, 1);
    // Row 1 is mixed but not yet heard when the sync goes.
    mixer.Render(std::vector<float>(2 * 6000).data(), 6000, AudioBlockTiming{960, false, {}});
    ASSERT_TRUE(mixer.MusicRemoveSync(music, sync));
    EXPECT_FALSE(mixer.MusicRemoveSync(music, sync));
    EXPECT_EQ(GetLastAudioError(), kAudioBadSync);
    // Hearing up to 6960 passes row 1's start, yet the removed sync is not called.
    mixer.FramesHeard(6960);
    EXPECT_EQ(calls, 1);
}

TEST(AudioMixer, MusicQueriesAnswerWhatIsHeardNotWhatWasMixed)
{
    AudioMixer mixer;
    const uint32_t music = mixer.AddMusic(Song({8}, {0}, 125));
    mixer.ChannelPlay(music, true);
    int tempo = 0;
    int speed = 0;
    ASSERT_TRUE(mixer.MusicGetTempo(music, tempo));
    ASSERT_TRUE(mixer.MusicGetSpeed(music, speed));
    EXPECT_EQ(tempo, 125);
    EXPECT_EQ(speed, 6);

    // Three rows mixed, a row and a half heard.
    RenderFrames(mixer, 3 * 5760);
    mixer.FramesHeard(5760 + 2880);
    MusicPosition position;
    ASSERT_TRUE(mixer.MusicGetOrderPosition(music, position));
    EXPECT_EQ(position.order, 0);
    EXPECT_EQ(position.row, 1);
    EXPECT_NEAR(mixer.ChannelGetPositionSeconds(music), (5760.0 + 2880.0) / 48000.0, 1e-3);
    // 8 rows of 0.12 s are 0.96 s.
    EXPECT_NEAR(mixer.MusicGetLengthSeconds(music), 0.96, 1e-6);
    EXPECT_EQ(mixer.MusicGetOrderLengths(music), std::vector<int>{8});
}

TEST(AudioMixer, ASeekDropsWhatWasMixedBeforeItAndRefusesImpossiblePositions)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    const uint32_t music = mixer.AddMusic(Song({8, 8}, {0, 1}));
    std::vector<uint32_t> rows;
    mixer.MusicSetSync(music, MusicSync::Row, [&](const MusicSyncEvent& event) { rows.push_back(event.data); });
    mixer.ChannelPlay(music, true);
    RenderFrames(mixer, 2 * 5760); // rows 0 and 1 mixed, nothing heard yet
    // The song has orders 0 and 1 only, and rows 0..7 per order, so order 2 and row 8 are refused.
    EXPECT_FALSE(mixer.MusicSetPosition(music, 2, 0));
    EXPECT_EQ(GetLastAudioError(), kAudioBadPosition);
    EXPECT_FALSE(mixer.MusicSetPosition(music, 1, 8));
    ASSERT_TRUE(mixer.MusicSetPosition(music, 1, 4));
    MusicPosition position;
    mixer.MusicGetOrderPosition(music, position);
    EXPECT_EQ(position.order, 1);
    EXPECT_EQ(position.row, 4);
    // The seek drops the events queued for rows 0 and 1, mixed but not heard.
    EXPECT_EQ(mixer.GetPendingEventCount(), 0u);
    device.RenderUpdate();
    // Only the row sought to is reported.
    EXPECT_EQ(rows, std::vector<uint32_t>{1 | 4u << 16});
}

TEST(AudioMixer, StoppingAMusicSilencesItAndForgetsItsUnheardRows)
{
    AudioMixer mixer;
    const uint32_t music = mixer.AddMusic(Song({8}, {0}));
    int calls = 0;
    mixer.MusicSetSync(music, MusicSync::Row, [&](const MusicSyncEvent&) { ++calls; });
    mixer.ChannelPlay(music, true);
    RenderFrames(mixer, 2 * 5760);
    ASSERT_TRUE(mixer.ChannelStop(music));
    // The rows mixed before the stop were dropped, so hearing those frames calls no sync.
    mixer.FramesHeard(2 * 5760);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(mixer.ChannelIsActive(music), ChannelState::Stopped);
    // Rendered from frame 11520, after the stop, the block is silent.
    const auto out = RenderFrames(mixer, 100, 2 * 5760);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

TEST(AudioMixer, TheExtraTracksAreMutedAndUnmutedThroughTheMusic)
{
    AudioMixer mixer;
    const uint32_t music = mixer.AddMusic(Song({8}, {0}));
    for (int channel = 0; channel < 4; ++channel)
        ASSERT_TRUE(mixer.MusicSetChannelVolume(music, channel, 0));
    // The song has channels 0..3, so index 4 is refused.
    EXPECT_FALSE(mixer.MusicSetChannelVolume(music, 4, 0));
    mixer.ChannelPlay(music, true);
    auto out = RenderFrames(mixer, 2000);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    ASSERT_TRUE(mixer.MusicSetChannelVolume(music, 2, 100));
    EXPECT_EQ(mixer.MusicGetChannelVolume(music, 2), 100);
    // Unmuting channel 2 lets the song's sound through in the next block, which starts at frame
    // 2000.
    out = RenderFrames(mixer, 2000, 2000);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.01f);
}

TEST(AudioMixer, StopAllStopsEveryChannel)
{
    AudioMixer mixer;
    const uint32_t voice = mixer.GetSampleChannel(mixer.AddSample(Constant(0.5f, 1000), 2));
    const uint32_t music = mixer.AddMusic(Song({8}, {0}));
    mixer.ChannelPlay(voice, true);
    mixer.ChannelPlay(music, true);
    mixer.StopAll();
    EXPECT_EQ(mixer.ChannelIsActive(voice), ChannelState::Stopped);
    EXPECT_EQ(mixer.ChannelIsActive(music), ChannelState::Stopped);
}

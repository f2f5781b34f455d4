#include "Platform/Audio/OfflineAudioDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;

namespace
{
// Remembers how many frames the device had rendered when each row was heard.
struct Listener
{
    std::vector<std::pair<uint32_t, uint64_t>> rows; // (order | row << 16, frames rendered)
};

uint32_t PlaySong(AudioMixer& mixer, OfflineAudioDevice& device, Listener& listener, int tempo = 125)
{
    const std::string bytes = XmBuilder::Song({16}, {0}, tempo);
    const uint32_t music = mixer.AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
    mixer.MusicSetSync(music, MusicSync::Row,
                       [&](const MusicSyncEvent& event)
                       { listener.rows.emplace_back(event.data, device.GetFramesRendered()); });
    mixer.ChannelPlay(music, true);
    return music;
}
} // namespace

TEST(OfflineAudioDevice, AnUpdateRendersExactlyItsFrames)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    device.RenderUpdate();
    EXPECT_EQ(device.GetFramesRendered(), 960u);
    EXPECT_EQ(device.GetLastOutput().size(), 2u * 960);
    device.Pause();
    device.RenderUpdate();
    EXPECT_EQ(device.GetFramesRendered(), 960u); // no time passes while paused
    device.Resume();
    device.RenderUpdate();
    EXPECT_EQ(device.GetFramesRendered(), 1920u);
}

TEST(OfflineAudioDevice, DeliversEachRowInTheUpdateWhoseFramesHoldIt)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    Listener listener;
    PlaySong(mixer, device, listener);
    // Rows start every 5760 frames (120 ms); updates are 960 frames (20 ms): exactly 6 a row.
    for (int update = 0; update < 60; ++update)
        device.RenderUpdate();
    ASSERT_EQ(listener.rows.size(), 10u);
    for (size_t row = 0; row < listener.rows.size(); ++row)
    {
        EXPECT_EQ(listener.rows[row].first, static_cast<uint32_t>(row) << 16);
        // Row r begins at frame 5760 r and is heard at the end of the update holding that frame.
        EXPECT_EQ(listener.rows[row].second, row * 5760 + 960) << row;
    }
}

TEST(OfflineAudioDevice, RowsBetweenUpdateBoundariesArriveWithTheirUpdate)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    Listener listener;
    PlaySong(mixer, device, listener, 130); // 5538 frames a row
    for (int update = 0; update < 30; ++update)
        device.RenderUpdate();
    ASSERT_GE(listener.rows.size(), 5u);
    for (size_t row = 0; row < 5; ++row)
    {
        const uint64_t start = row * 5538;
        EXPECT_EQ(listener.rows[row].second, (start / 960 + 1) * 960) << row;
    }
}

TEST(OfflineAudioDevice, TheSameRunHearsTheSameThing)
{
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run)
    {
        AudioMixer mixer;
        OfflineAudioDevice device(mixer);
        Listener listener;
        PlaySong(mixer, device, listener);
        std::vector<float> all;
        for (int update = 0; update < 20; ++update)
        {
            device.RenderUpdate();
            all.insert(all.end(), device.GetLastOutput().begin(), device.GetLastOutput().end());
        }
        runs.push_back(all);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(OfflineAudioDevice, MixedRowsWaitUntilTheyAreHeard)
{
    AudioMixer mixer;
    OfflineAudioDevice device(mixer);
    Listener listener;
    const uint32_t music = PlaySong(mixer, device, listener);
    // Mix far ahead of what was heard, as a real device does with its buffer.
    std::vector<float> buffer(2 * 4 * 5760);
    mixer.Render(buffer.data(), 4 * 5760, AudioBlockTiming{});
    EXPECT_TRUE(listener.rows.empty());
    EXPECT_EQ(mixer.GetPendingEventCount(), 4u);
    mixer.FramesHeard(5760);
    EXPECT_EQ(listener.rows.size(), 1u);
    mixer.FramesHeard(5761);
    EXPECT_EQ(listener.rows.size(), 2u);
    MusicPosition position;
    mixer.MusicGetOrderPosition(music, position);
    EXPECT_EQ(position.row, 1);
}

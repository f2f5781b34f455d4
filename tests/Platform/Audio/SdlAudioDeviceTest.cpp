/*
 * Tests a real-time audio device on SDL's dummy driver, picked through the SDL_AUDIODRIVER
 * environment variable, and skips any test whose device can't open. One test plays a generated
 * module through an AudioMixer and waits for row syncs that arrive on another thread. Another
 * checks that an unknown driver becomes a device_error with kAudioDeviceUnavailable.
 * RecordingRenderer stands in for the mixer: it writes silence and records each block's first
 * frame, size and delay until heard. With it the tests check that frames run on across a reopened
 * device and that a device opened paused asks for nothing until resumed.
 */
#include "Platform/Audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Base/Errors.h"
#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"

using testing_audio::XmBuilder;

// SDL's dummy driver stands in for a sound card: it asks for blocks at the real-time pace.
TEST(SdlAudioDevice, PlaysARealTimeDeviceAndDeliversRowsAfterTheyAreMixed)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared first: the sync below writes here until the mixer is gone.
    std::mutex mutex;
    std::vector<uint32_t> rows;
    AudioMixer mixer;
    std::unique_ptr<SdlAudioDevice> device;
    try
    {
        device = std::make_unique<SdlAudioDevice>(mixer);
    }
    catch (const device_error& e)
    {
        GTEST_SKIP() << "no dummy audio driver: " << e.what();
    }
    EXPECT_EQ(device->GetBufferFrames(), kAutoBufferFrames); // the dummy driver takes any size
    EXPECT_STREQ(device->GetDriverName(), "dummy");
    // Set before the song is added, so every row of this song is delivered in that mode.
    mixer.SetRealTimeDelivery(true);

    // At speed 1 a row is one tick of 2.5 s / tempo: 48000 × 2.5 / 255 ≈ 470 frames, so four rows
    // take about 40 ms of audio.
    const std::string bytes = XmBuilder::Song({16}, {0}, 255, 1); // a row every 470 frames
    const uint32_t music = mixer.AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
    mixer.MusicSetSync(music, MusicSync::Row,
                       [&](const MusicSyncEvent& event)
                       {
                           std::lock_guard<std::mutex> lock(mutex);
                           rows.push_back(event.data);
                       });
    mixer.ChannelPlay(music, true);
    // Polls for up to 400 × 5 ms = 2 s, checking under the mutex and sleeping outside it so the
    // callback is never blocked for long.
    for (int wait = 0; wait < 400; ++wait)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (rows.size() >= 4)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    device->Pause();
    EXPECT_TRUE(device->IsPaused());
    // The lock is held to the end of the test, so a late sync can't append while rows is read.
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_GE(rows.size(), 4u);
    // Each event's data holds the row in its upper 16 bits, and the order (0 here) in the lower
    // bits.
    for (size_t row = 0; row < 4; ++row)
        EXPECT_EQ(rows[row], static_cast<uint32_t>(row) << 16);
}

TEST(SdlAudioDevice, ReportsAMissingDeviceAsADeviceError)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioMixer mixer;
    try
    {
        SdlAudioDevice device(mixer);
        FAIL() << "a device opened without a driver";
    }
    catch (const device_error& e)
    {
        EXPECT_EQ(e.GetCode(), kAudioDeviceUnavailable);
    }
    // The environment is shared by the whole process, so later tests get the dummy driver back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

namespace
{
// Silence, and when each block was asked for and taken to be heard.
class RecordingRenderer : public IAudioRenderer
{
public:
    struct Block
    {
        uint64_t firstFrame;
        uint32_t frames;
        double heardAfterMs; // heardAt less the moment the block was asked for
    };

    // Takes the time before filling the buffer, so heardAfterMs is measured from when the block
    // was asked for; the buffer holds 2 × frames interleaved stereo floats.
    void Render(float* out, uint32_t frames, const AudioBlockTiming& timing) override
    {
        const auto now = AudioClock::now();
        std::fill(out, out + 2 * frames, 0.0f);
        std::lock_guard<std::mutex> lock(mutex);
        blocks.push_back(
            {timing.firstFrame, frames, std::chrono::duration<double, std::milli>(timing.heardAt - now).count()});
    }
    void FramesHeard(uint64_t) override {}

    // Polls for up to 2 s and returns a copy taken under the lock; WaitFor(0) returns at once with
    // a snapshot.
    std::vector<Block> WaitFor(size_t count)
    {
        for (int wait = 0; wait < 400; ++wait)
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (blocks.size() >= count)
                    return blocks;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::lock_guard<std::mutex> lock(mutex);
        return blocks;
    }

private:
    std::mutex mutex;
    std::vector<Block> blocks;
};
} // namespace

TEST(SdlAudioDevice, AReopenedDeviceGoesOnFromTheFramesBeforeWithItsOwnBuffer)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RecordingRenderer renderer;
    std::unique_ptr<SdlAudioDevice> device;
    try
    {
        device = std::make_unique<SdlAudioDevice>(renderer, 512);
    }
    catch (const device_error& e)
    {
        GTEST_SKIP() << "no dummy audio driver: " << e.what();
    }
    EXPECT_EQ(device->GetWantedFrames(), 512u);
    renderer.WaitFor(4);
    device->Pause();
    // Read after Pause; the check below expects it to equal 512 × the number of blocks asked for,
    // so the next frame is where the first device stopped.
    const uint64_t next = device->GetNextFrame();
    const size_t before = renderer.WaitFor(0).size();
    EXPECT_EQ(next, 512u * before);
    device.reset(); // one device at a time, as on a real card
    // The second device has a 256-frame buffer and starts at next, so its blocks carry on the
    // first device's frame count.
    device = std::make_unique<SdlAudioDevice>(renderer, 256, next);
    const std::vector<RecordingRenderer::Block> blocks = renderer.WaitFor(before + 4);
    device.reset();
    ASSERT_GE(blocks.size(), before + 4);
    uint64_t expected = 0;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const uint32_t frames = i < before ? 512u : 256u;
        EXPECT_EQ(blocks[i].firstFrame, expected) << "block " << i;
        EXPECT_EQ(blocks[i].frames, frames) << "block " << i;
        // Heard one of its own buffers after it was asked for (less the moment the mix began).
        EXPECT_NEAR(blocks[i].heardAfterMs, frames * 1000.0 / 48000.0, 2.0) << "block " << i;
        // Summing the frames so far gives each block's expected firstFrame, which checks that no
        // frame is skipped or repeated across the reopen.
        expected += blocks[i].frames;
    }
}

TEST(SdlAudioDevice, OpenedPausedItAsksForNothingUntilResumed)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RecordingRenderer renderer;
    std::unique_ptr<SdlAudioDevice> device;
    try
    {
        // Opened with a 256-frame buffer, first frame 1000, and paused.
        device = std::make_unique<SdlAudioDevice>(renderer, 256, 1000, true);
    }
    catch (const device_error& e)
    {
        GTEST_SKIP() << "no dummy audio driver: " << e.what();
    }
    EXPECT_TRUE(device->IsPaused());
    // 30 ms is more than five 256-frame blocks (5.3 ms each), time enough for a running device to
    // have asked for some.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(renderer.WaitFor(0).empty());
    device->Resume();
    const auto blocks = renderer.WaitFor(2);
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].firstFrame, 1000u);
}

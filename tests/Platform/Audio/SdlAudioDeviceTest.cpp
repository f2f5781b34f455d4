#include "Platform/Audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <atomic>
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
    EXPECT_LE(device->GetBufferFrames(), kAudioBufferFrames);
    EXPECT_STREQ(device->GetDriverName(), "dummy");
    mixer.SetRealTimeDelivery(true);

    const std::string bytes = XmBuilder::Song({16}, {0}, 255, 1); // a row every 470 frames
    const uint32_t music = mixer.AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
    mixer.MusicSetSync(music, MusicSync::Row,
                       [&](const MusicSyncEvent& event)
                       {
                           std::lock_guard<std::mutex> lock(mutex);
                           rows.push_back(event.data);
                       });
    mixer.ChannelPlay(music, true);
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
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_GE(rows.size(), 4u);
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
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

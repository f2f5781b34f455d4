// The sound card's buffer and underruns, through the sound manager. SDL's dummy driver stands in
// for a sound card: it takes any block size and asks for blocks at about the real-time pace.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "Audio/MixerSoundManager.h"
#include "Base/Errors.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"
#include "Platform/TempTree.h"
#include "Support/LogCapture.h"

using testing_audio::XmBuilder;

namespace
{
// A device whose underruns the test sets.
class CountingDevice : public IAudioDevice
{
public:
    int GetSampleRate() const override { return kAudioSampleRate; }
    uint32_t GetBufferFrames() const override { return 512; }
    bool IsRealTime() const override { return true; }
    void Pause() override {}
    void Resume() override {}
    bool IsPaused() const override { return false; }
    uint64_t GetUnderrunCount() const override { return underruns; }

    uint64_t underruns = 0;
};

class MixerSoundOutputTest : public ::testing::Test
{
protected:
    SteppedClock clock{1000};
    TempTree profile;
    std::unique_ptr<MixerSoundManager> manager;

    // Opens the dummy card with the profile's settings; false when SDL has no dummy driver.
    bool StartOnTheCard(uint32_t storedChoice = SoundSettings::kAutoBuffer)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundSettings stored;
        stored.bufferFrames = storedChoice;
        stored.Save(profile.Root());
        manager = std::make_unique<MixerSoundManager>(clock);
        manager->SetProfileDirectory(profile.Root());
        try
        {
            manager->StartSound(MixerSoundManager::Output::Device);
        }
        catch (const std::exception&)
        {
            return false;
        }
        return true;
    }

    uint32_t PlaySong()
    {
        const std::string bytes = XmBuilder::Song({64, 64, 64, 64}, {0, 1, 2, 3});
        AudioMixer& mixer = manager->GetMixer();
        const uint32_t music = mixer.AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
        mixer.ChannelSetLoop(music, true);
        mixer.ChannelPlay(music, true);
        return music;
    }

    void TearDown() override
    {
        if (manager)
            manager->ShutdownSound();
    }
};

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

TEST_F(MixerSoundOutputTest, AutoOpensTheCardWithTheChosenSizeAndShowsItsLatency)
{
    if (!StartOnTheCard())
        GTEST_SKIP() << "no dummy audio driver";
    EXPECT_EQ(manager->GetDeviceWantedFrames(), kAutoBufferFrames);
    EXPECT_EQ(manager->GetDeviceBufferFrames(), kAutoBufferFrames);
    EXPECT_NEAR(manager->GetOutputLatencyMs(), kAutoBufferFrames * 1000.0 / 48000.0, 1e-9);
}

TEST_F(MixerSoundOutputTest, TheStoredChoiceIsWhatTheCardIsOpenedWith)
{
    if (!StartOnTheCard(1024))
        GTEST_SKIP() << "no dummy audio driver";
    EXPECT_EQ(manager->GetDeviceBufferFrames(), 1024u);
    EXPECT_NEAR(manager->GetOutputLatencyMs(), 21.333, 0.001);
}

TEST_F(MixerSoundOutputTest, ANewSizeReopensTheCardAtOnceAndIsSaved)
{
    if (!StartOnTheCard())
        GTEST_SKIP() << "no dummy audio driver";
    LogCapture log;
    for (const uint32_t choice : {256u, 1024u, 512u, 0u})
    {
        manager->SetBufferChoice(choice);
        EXPECT_FALSE(manager->IsBufferChangePending());
        EXPECT_EQ(manager->GetDeviceBufferFrames(), manager->WantedFramesOf(choice));
        EXPECT_EQ(SoundSettings::Load(profile.Root()).bufferFrames, choice);
    }
    EXPECT_TRUE(log.Contains("Sound output reopened: 256 frames a buffer (256 asked for, 5.3 ms)\n")) << log.Text();
}

TEST_F(MixerSoundOutputTest, WhileAMusicPlaysTheNewSizeWaitsUntilItStops)
{
    if (!StartOnTheCard())
        GTEST_SKIP() << "no dummy audio driver";
    const uint32_t music = PlaySong();
    manager->SetBufferChoice(256);
    EXPECT_TRUE(manager->IsBufferChangePending());
    EXPECT_EQ(manager->GetDeviceBufferFrames(), kAutoBufferFrames);
    EXPECT_EQ(SoundSettings::Load(profile.Root()).bufferFrames, 256u); // kept at once all the same
    manager->ServiceOutput();
    EXPECT_TRUE(manager->IsBufferChangePending());
    manager->GetMixer().ChannelStop(music);
    manager->ServiceOutput();
    EXPECT_FALSE(manager->IsBufferChangePending());
    EXPECT_EQ(manager->GetDeviceBufferFrames(), 256u);
}

TEST_F(MixerSoundOutputTest, APausedSongKeepsItsPlaceOverAReopenAndGoesOnAtThePaceHeard)
{
    if (!StartOnTheCard())
        GTEST_SKIP() << "no dummy audio driver";
    AudioMixer& mixer = manager->GetMixer();
    const uint32_t music = PlaySong();
    Sleep(300);
    mixer.ChannelPause(music);
    Sleep(50); // every block mixed is heard by now
    const double before = mixer.ChannelGetPositionSeconds(music);
    ASSERT_GT(before, 0.0);
    manager->SetBufferChoice(256);
    ASSERT_EQ(manager->GetDeviceBufferFrames(), 256u);
    Sleep(50);
    EXPECT_DOUBLE_EQ(mixer.ChannelGetPositionSeconds(music), before);
    mixer.ChannelPlay(music, false);
    // Paused, a song reads as the start of its last heard row; resumed, it goes on from where it
    // was mixed. From then on it is heard at the new card's pace, with no stall and no leap: the
    // dummy driver sleeps whole milliseconds per block (5 for 5.33 ms), so its frames run up to
    // 7 % ahead of the wall clock, and on a busy machine it may fall behind by a few blocks.
    Sleep(20);
    const double first = mixer.ChannelGetPositionSeconds(music);
    const auto firstAt = std::chrono::steady_clock::now();
    EXPECT_GE(first, before);
    double last = first;
    auto lastAt = firstAt;
    for (int sample = 0; sample < 20; ++sample)
    {
        Sleep(20);
        const double position = mixer.ChannelGetPositionSeconds(music);
        const auto at = std::chrono::steady_clock::now();
        const double gap = std::chrono::duration<double>(at - lastAt).count();
        EXPECT_GE(position, last) << "sample " << sample;
        EXPECT_LE(position - last, gap * 1.1 + 0.03) << "sample " << sample;
        last = position;
        lastAt = at;
    }
    const double played = last - first;
    const double elapsed = std::chrono::duration<double>(lastAt - firstAt).count();
    EXPECT_LE(played, elapsed * 1.1 + 0.05);
    EXPECT_GE(played, elapsed - 0.15);
}

TEST_F(MixerSoundOutputTest, UnderrunsAreLoggedFromTheGamesThreadAtMostOnceASecond)
{
    manager = std::make_unique<MixerSoundManager>(clock);
    auto device = std::make_unique<CountingDevice>();
    CountingDevice* card = device.get();
    manager->StartSoundWith(std::move(device));
    LogCapture log;
    manager->ServiceOutput();
    EXPECT_FALSE(log.Contains("Audio underrun"));
    card->underruns = 3;
    manager->ServiceOutput();
    EXPECT_EQ(log.Count("Audio underrun: 3 so far (buffer 512 frames)\n"), 1) << log.Text();
    manager->ServiceOutput();
    card->underruns = 4;
    clock.Advance(500);
    manager->ServiceOutput();
    EXPECT_FALSE(log.Contains("Audio underrun: 4"));
    clock.Advance(500);
    manager->ServiceOutput();
    EXPECT_EQ(log.Count("Audio underrun: 4 so far (buffer 512 frames)\n"), 1) << log.Text();
    EXPECT_EQ(manager->GetUnderrunCount(), 4u);
}

TEST_F(MixerSoundOutputTest, TheOfflineDeviceNeverUnderrunsAndHasNothingToReopen)
{
    manager = std::make_unique<MixerSoundManager>(clock);
    manager->SetProfileDirectory(profile.Root());
    manager->StartSound(MixerSoundManager::Output::Offline);
    PlaySong();
    for (int update = 0; update < 200; ++update)
        manager->RenderOfflineUpdate();
    manager->SetBufferChoice(256);
    EXPECT_FALSE(manager->IsBufferChangePending());
    EXPECT_EQ(manager->GetUnderrunCount(), 0u);
    EXPECT_EQ(manager->GetDeviceBufferFrames(), 0u);
    EXPECT_EQ(manager->GetOutputLatencyMs(), 0.0);
    EXPECT_EQ(SoundSettings::Load(profile.Root()).bufferFrames, 256u);
}

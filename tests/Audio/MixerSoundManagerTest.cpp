/*
 * Tests the sound manager's slot table on offline output, driven by a clock that moves only when a
 * test moves it. The fixture builds sounds straight into the manager's mixer and keeps them alive
 * in a vector. Play returns a slot index or -1, and tests then inspect that slot, the mixer
 * channel behind it and the log. The cases cover refused and repeated sounds, which slot a new
 * sound takes, nested pauses, the volume formula and its saved settings, looping, and silencing
 * when the output or a sound goes away.
 */
#include "Audio/MixerSoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Audio/MixerSoundManagerException.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"
#include "Platform/TempTree.h"
#include "Support/LogCapture.h"

using testing_audio::XmBuilder;

class MixerSoundManagerTest : public ::testing::Test
{
protected:
    // Moved only by Advance and Set, so the 16 ms duplicate window and the start-time comparisons
    // give fixed results.
    SteppedClock clock{1000};
    MixerSoundManager manager{clock};
    // Declared after manager, so these sounds are destroyed first, while the manager they were
    // built with still exists. Clearing the vector mid-test is how a sound going away is
    // simulated.
    std::vector<std::unique_ptr<MixerSound>> sounds;

    // Offline output mixes only when RenderOfflineUpdate is called, so playback advances only
    // where a test asks.
    void SetUp() override { manager.StartSound(MixerSoundManager::Output::Offline); }

    // frames counts stereo frames, hence two floats each. The default 48000 is far longer than the
    // 100- and 960-frame samples that tests use when a sound must end quickly.
    MixerSound* Sample(int kind = MixerSound::Effect, float volume = 100.0f, size_t frames = 48000)
    {
        auto data = std::make_shared<SampleData>();
        data->frames.assign(2 * frames, 0.1f);
        auto audio = std::make_unique<LoadedAudio>();
        audio->handle = manager.GetMixer().AddSample(data, 32);
        auto sound = std::make_unique<MixerSound>(manager, kind, volume, -1);
        sound->AddVariant(std::move(audio));
        sounds.push_back(std::move(sound));
        return sounds.back().get();
    }

    // Builds a one-pattern module with the given number of rows and flags the variant as a module,
    // so it plays on the handle the mixer returned.
    MixerSound* Song(int rows = 4)
    {
        const std::string bytes = XmBuilder::Song({rows}, {0});
        auto audio = std::make_unique<LoadedAudio>();
        audio->isModule = true;
        audio->handle = manager.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
        auto sound = std::make_unique<MixerSound>(manager, MixerSound::Music, 100.0f, -1);
        sound->AddVariant(std::move(audio));
        sounds.push_back(std::move(sound));
        return sounds.back().get();
    }
};

// idle is never started, so Play on it still returns -1, and pausing or stopping slot 0 must
// simply return. Sample() registers its audio with the fixture's started manager, not with idle.
TEST_F(MixerSoundManagerTest, NothingPlaysBeforeSoundStarts)
{
    SteppedClock otherClock;
    MixerSoundManager idle(otherClock);
    EXPECT_FALSE(idle.IsSoundEnabled());
    EXPECT_EQ(idle.Play(Sample(), true), -1);
    idle.PauseSlot(0);
    idle.StopSlot(0);
}

TEST_F(MixerSoundManagerTest, AMissingSoundIsLoggedAndNotPlayed)
{
    LogCapture log;
    EXPECT_EQ(manager.Play(nullptr, true), -1);
    EXPECT_EQ(log.Count("MixerSound file cannot be played.\n"), 1);
}

TEST_F(MixerSoundManagerTest, TheSameEffectTwiceWithin16MsPlaysOnce)
{
    LogCapture log;
    MixerSound* effect = Sample();
    EXPECT_EQ(manager.Play(effect, true), 0);
    EXPECT_EQ(manager.Play(effect, true), -1);
    // Plays at 1000, 1000 and 1015 ms fall inside the window, and each repeat is logged as
    // discarded. At 1016, 16 ms after the first play, the repeat is allowed and takes the next
    // slot.
    clock.Advance(15);
    EXPECT_EQ(manager.Play(effect, true), -1);
    EXPECT_EQ(log.Count("Discarding redundant sound\n"), 2);
    clock.Advance(1);
    EXPECT_EQ(manager.Play(effect, true), 1);
    // Another effect is not held back.
    EXPECT_EQ(manager.Play(Sample(), true), 2);
}

TEST_F(MixerSoundManagerTest, MusicIsNeverTakenForADuplicate)
{
    MixerSound* ambient = Sample(MixerSound::Ambient);
    EXPECT_EQ(manager.Play(ambient, false), 0);
    // Played looping, the slot records no start time, so the duplicate check has nothing to match
    // and the second play of the same sound takes slot 1.
    EXPECT_EQ(manager.GetSlot(0).startTime, MixerSoundManager::kNoStartTime);
    EXPECT_EQ(manager.Play(ambient, false), 1);
}

TEST_F(MixerSoundManagerTest, AFinishedSlotIsReusedFirst)
{
    MixerSound* shortEffect = Sample(MixerSound::Effect, 100.0f, 100);
    MixerSound* longEffect = Sample();
    EXPECT_EQ(manager.Play(longEffect, true), 0);
    EXPECT_EQ(manager.Play(shortEffect, true), 1);
    EXPECT_EQ(manager.Play(Sample(), true), 2);
    manager.RenderOfflineUpdate(); // the short one ends
    EXPECT_FALSE(manager.IsSlotActive(1));
    // Moving on 100 ms puts the second play of longEffect past the duplicate window. Slot 1, freed
    // by the short effect, is then taken instead of the never-used slot 3.
    clock.Advance(100);
    EXPECT_EQ(manager.Play(longEffect, true), 1);
    EXPECT_EQ(manager.GetSlot(1).sound, longEffect);
}

TEST_F(MixerSoundManagerTest, WhenAllSlotsHoldEffectsTheFirstStartedIsTakenOver)
{
    LogCapture log;
    std::vector<MixerSound*> effects;
    for (int slot = 0; slot < MixerSoundManager::kSlotCount; ++slot)
    {
        // Slot 7 starts first; the others later, one millisecond apart.
        clock.Set(slot == 7 ? 10 : 100 + slot);
        effects.push_back(Sample());
        ASSERT_EQ(manager.Play(effects.back(), true), slot);
    }
    clock.Set(500);
    // Saved before the takeover, so the test can show that the old channel was stopped and not
    // left playing beside the new one.
    const uint32_t oldChannel = manager.GetSlot(7).channel;
    // Slot 7, started at 10 ms, is the earliest started, so it is recycled even though slots 0 to
    // 6 come before it by index. Its start time becomes 500.
    EXPECT_EQ(manager.Play(Sample(), true), 7);
    EXPECT_EQ(log.Count("Recycling a sound channel\n"), 1);
    EXPECT_EQ(manager.GetMixer().ChannelIsActive(oldChannel), ChannelState::Stopped);
    EXPECT_EQ(manager.GetSlot(7).startTime, 500u);
}

TEST_F(MixerSoundManagerTest, FortyEightLoopingSoundsLeaveNoSlot)
{
    LogCapture log;
    for (int slot = 0; slot < MixerSoundManager::kSlotCount; ++slot)
        ASSERT_EQ(manager.Play(Sample(slot % 2 ? MixerSound::Ambient : MixerSound::Music), false), slot);
    // The manager logs one recycling attempt, then gives up with -1 and an out-of-channels line,
    // and every looping slot keeps playing.
    EXPECT_EQ(manager.Play(Sample(), true), -1);
    EXPECT_EQ(log.Count("Recycling a sound channel\n"), 1);
    EXPECT_EQ(log.Count("Out of sound channels\n"), 1);
    for (int slot = 0; slot < MixerSoundManager::kSlotCount; ++slot)
        EXPECT_TRUE(manager.IsSlotActive(slot)) << slot;
}

TEST_F(MixerSoundManagerTest, TwoPausesNeedTwoResumes)
{
    const int slot = manager.Play(Sample(), true);
    const uint32_t channel = manager.GetSlot(slot).channel;
    // Each pause raises pauseCount. The channel pauses on the first pause and stays paused until
    // the count is back at zero.
    manager.PauseSlot(slot);
    manager.PauseSlot(slot);
    EXPECT_EQ(manager.GetSlot(slot).pauseCount, 2);
    EXPECT_EQ(manager.GetMixer().ChannelIsActive(channel), ChannelState::Paused);
    manager.ResumeSlot(slot);
    EXPECT_EQ(manager.GetSlot(slot).state, MixerSoundManager::Paused);
    EXPECT_EQ(manager.GetMixer().ChannelIsActive(channel), ChannelState::Paused);
    manager.ResumeSlot(slot);
    EXPECT_EQ(manager.GetSlot(slot).state, MixerSoundManager::Playing);
    EXPECT_EQ(manager.GetMixer().ChannelIsActive(channel), ChannelState::Playing);
    // A resume without a pause changes nothing.
    manager.ResumeSlot(slot);
    EXPECT_EQ(manager.GetSlot(slot).pauseCount, 0);
}

TEST_F(MixerSoundManagerTest, SlotOperationsIgnoreSlotsOutsideTheRangeOrWithoutChannel)
{
    // -1, 48 and 1000 are outside the 48 slots. Slot 5 is in range but has never played, so it has
    // no channel, and its pause must not be counted.
    for (int slot : {-1, 48, 1000, 5})
    {
        manager.PauseSlot(slot);
        manager.ResumeSlot(slot);
        manager.StopSlot(slot);
    }
    EXPECT_EQ(manager.GetSlot(5).pauseCount, 0);
}

TEST_F(MixerSoundManagerTest, StopClearsTheSlot)
{
    const int slot = manager.Play(Sample(), true);
    const uint32_t channel = manager.GetSlot(slot).channel;
    manager.PauseSlot(slot);
    // Stopping a paused slot also resets its pause count and releases the channel, leaving channel
    // 0 and the Stopped state.
    manager.StopSlot(slot);
    EXPECT_EQ(manager.GetSlot(slot).channel, 0u);
    EXPECT_EQ(manager.GetSlot(slot).state, MixerSoundManager::Stopped);
    EXPECT_EQ(manager.GetSlot(slot).pauseCount, 0);
    EXPECT_EQ(manager.GetMixer().ChannelIsActive(channel), ChannelState::Stopped);
}

TEST_F(MixerSoundManagerTest, TheVolumeFormula)
{
    struct Case
    {
        int kind;
        float soundVolume;
        float master, effects;
        bool effectsMuted;
        float music;
        bool musicMuted;
        int expected;
    };
    // The percent is soundVolume × masterVolume / 100 × the effects or music level, truncated,
    // capped at 100, and 0 when that kind is muted. Ambient uses the effects level. For example,
    // row four gives 100 × 80 / 100 × 0.25 = 20, and the mixer gets 0.20.
    const Case cases[] = {
        {MixerSound::Effect, 100, 100, 0.5f, false, 0.5f, false, 50}, // the defaults
        {MixerSound::Music, 100, 100, 0.5f, false, 0.5f, false, 50},
        {MixerSound::Effect, 50, 100, 0.5f, false, 0.9f, false, 25},
        {MixerSound::Ambient, 100, 80, 0.25f, false, 1.0f, false, 20}, // ambient counts as an effect
        {MixerSound::Music, 100, 80, 0.25f, false, 1.0f, false, 80},
        {MixerSound::Effect, 100, 100, 0.8f, true, 0.5f, false, 0},
        {MixerSound::Music, 100, 100, 0.8f, false, 0.5f, true, 0},
        {MixerSound::Effect, 100, 100, 0.333f, false, 0.5f, false, 33}, // truncated, not rounded
        {MixerSound::Effect, 200, 100, 1.0f, false, 0.5f, false, 100},  // the library takes at most 100
    };
    for (const Case& c : cases)
    {
        // The settings change before each Play, so each case shows the volume computed when the
        // slot starts.
        SoundSettings& settings = manager.GetSettings();
        settings.masterVolume = c.master;
        settings.effectsVolume = c.effects;
        settings.effectsMuted = c.effectsMuted;
        settings.musicVolume = c.music;
        settings.musicMuted = c.musicMuted;
        const int slot = manager.Play(Sample(c.kind, c.soundVolume), false);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(manager.GetSlotVolume(slot), c.expected) << c.kind << " " << c.soundVolume << " " << c.master;
        EXPECT_FLOAT_EQ(manager.GetMixer().ChannelGetVolume(manager.GetSlot(slot).channel), c.expected / 100.0f);
        manager.StopSlot(slot);
    }
}

TEST_F(MixerSoundManagerTest, TheVolumeFactorScalesOneSlot)
{
    const int slot = manager.Play(Sample(), false);
    // The factor scales one slot's computed volume: the default 50 × 0.5 = 25, which reaches the
    // mixer as 0.25.
    manager.SetSlotVolumeFactor(slot, 0.5f);
    EXPECT_EQ(manager.GetSlotVolume(slot), 25);
    EXPECT_FLOAT_EQ(manager.GetMixer().ChannelGetVolume(manager.GetSlot(slot).channel), 0.25f);
}

TEST_F(MixerSoundManagerTest, ApplyingTheSettingsChangesPlayingSlotsAndSavesThem)
{
    TempTree profile;
    manager.SetProfileDirectory(profile.Root());
    const int effect = manager.Play(Sample(), false);
    const int music = manager.Play(Song(), false);
    manager.GetSettings().effectsMuted = true;
    manager.GetSettings().musicVolume = 1.0f;
    // Applying recomputes every playing slot, so the muted effect drops to 0 and the music rises
    // to 100 × 1.0 = 100. The settings are then written into the profile folder.
    manager.ApplyVolumeSettings();
    EXPECT_FLOAT_EQ(manager.GetMixer().ChannelGetVolume(manager.GetSlot(effect).channel), 0.0f);
    EXPECT_FLOAT_EQ(manager.GetMixer().ChannelGetVolume(manager.GetSlot(music).channel), 1.0f);
    EXPECT_EQ(profile.Read("MixerSoundManager.uad"), manager.GetSettings().ToBytes());

    // Resetting to defaults before loading proves that the values come back from the saved file.
    manager.GetSettings() = SoundSettings{};
    manager.LoadSoundSettings();
    EXPECT_TRUE(manager.GetSettings().effectsMuted);
    EXPECT_FLOAT_EQ(manager.GetSettings().musicVolume, 1.0f);
}

TEST_F(MixerSoundManagerTest, ASongLoopsOnlyWhenAskedEvenAfterALoopedPlay)
{
    MixerSound* song = Song(2); // 0.24 s
    // Played looping, the song is still active after the same 30 updates that end the once-played
    // run below.
    const int looped = manager.Play(song, false);
    for (int update = 0; update < 30; ++update)
        manager.RenderOfflineUpdate();
    EXPECT_TRUE(manager.IsSlotActive(looped));
    manager.StopSlot(looped);
    const int once = manager.Play(song, true);
    // The once-played run uses the song's own music handle, the channel the looped run had. The
    // test shows the earlier loop does not carry over.
    EXPECT_EQ(manager.GetSlot(once).channel, song->GetMusicHandle());
    for (int update = 0; update < 30; ++update)
        manager.RenderOfflineUpdate();
    EXPECT_FALSE(manager.IsSlotActive(once));
}

TEST_F(MixerSoundManagerTest, ASoundThatGoesAwayStopsItsSlots)
{
    MixerSound* effect = Sample();
    const int slot = manager.Play(effect, false);
    const uint32_t channel = manager.GetSlot(slot).channel;
    // Destroying the sounds while the manager lives must stop the slot, clear its sound pointer
    // and stop the mixer channel.
    sounds.clear();
    EXPECT_FALSE(manager.IsSlotActive(slot));
    EXPECT_EQ(manager.GetSlot(slot).sound, nullptr);
    EXPECT_EQ(manager.GetMixer().ChannelIsActive(channel), ChannelState::Stopped);
}

TEST_F(MixerSoundManagerTest, StopAllAndShutdownSilenceEverything)
{
    const int a = manager.Play(Sample(), false);
    const int b = manager.Play(Song(), false);
    manager.PauseSlot(b);
    // StopAll also ends the paused slot.
    manager.StopAll();
    EXPECT_FALSE(manager.IsSlotActive(a));
    EXPECT_FALSE(manager.IsSlotActive(b));
    manager.Play(Sample(), false);
    // After ShutdownSound the offline device is gone, and Play refuses as it did before
    // StartSound.
    manager.ShutdownSound();
    EXPECT_FALSE(manager.IsSoundEnabled());
    EXPECT_EQ(manager.GetOfflineDevice(), nullptr);
    EXPECT_EQ(manager.Play(Sample(), true), -1);
}

TEST_F(MixerSoundManagerTest, PausingAllOutputStopsTime)
{
    // 960 frames outlast one rendered update but not two, so while output is paused an update must
    // leave the slot active.
    const int slot = manager.Play(Sample(MixerSound::Effect, 100.0f, 960), true);
    manager.PauseOutput();
    EXPECT_TRUE(manager.IsOutputPaused());
    manager.RenderOfflineUpdate();
    EXPECT_TRUE(manager.IsSlotActive(slot));
    manager.ResumeOutput();
    manager.RenderOfflineUpdate();
    manager.RenderOfflineUpdate();
    EXPECT_FALSE(manager.IsSlotActive(slot));
}

TEST(MixerSoundManager, WithoutASoundDeviceStartingFailsAndSaysHowToRunWithoutSound)
{
    // An unknown driver name makes SDL fail to open a device. The variable is process-wide, so it
    // is set back to the dummy driver at the end.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SteppedClock clock;
    MixerSoundManager manager(clock);
    try
    {
        manager.StartSound(MixerSoundManager::Output::Device);
        FAIL() << "sound started without a device";
    }
    catch (const MixerSoundManagerException& e)
    {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("(1) The sound device could not be started", 0), 0u) << text;
        // Names only what this build uses: the device and SDL's reason.
        EXPECT_EQ(text.find("BASS"), std::string::npos) << text;
        EXPECT_NE(text.find("--headless"), std::string::npos) << text;
    }
    EXPECT_FALSE(manager.IsSoundEnabled());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(MixerSoundManagerTest, ASettingsSaveThatFailsIsLoggedAndTheVolumesStay)
{
    TempTree profile;
    // A folder in the file's place makes the write fail, whoever runs the test.
    std::filesystem::create_directories(profile.Path("MixerSoundManager.uad/x"));
    manager.SetProfileDirectory(profile.Root());
    const int music = manager.Play(Song(), false);
    manager.GetSettings().musicVolume = 1.0f;
    LogCapture log;
    manager.ApplyVolumeSettings();
    // The failed save leaves the new volume in force on the playing music.
    EXPECT_FLOAT_EQ(manager.GetMixer().ChannelGetVolume(manager.GetSlot(music).channel), 1.0f);
    EXPECT_NE(
        log.Text().find("Could not save the sound settings: Replacing \"" + profile.Path("MixerSoundManager.uad")),
        std::string::npos)
        << log.Text();
}

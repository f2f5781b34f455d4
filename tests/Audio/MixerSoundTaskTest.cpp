/*
 * Checks that a mixer sound task starts its sound on the first Update and reports itself finished
 * at once. It also checks that a clone plays the same sound into the next slot, and that a task
 * with no sound ends after one log line. Each test starts the manager on offline output with a
 * stepped clock before using it.
 */
#include "Audio/MixerSoundTask.h"

#include <gtest/gtest.h>

#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioMixer.h"
#include "Support/LogCapture.h"

TEST(MixerSoundTask, PlaysItsSoundOnceOnTheFirstUpdateAndEnds)
{
    SteppedClock clock;
    MixerSoundManager manager(clock);
    manager.StartSound(MixerSoundManager::Output::Offline);
    auto data = std::make_shared<SampleData>();
    // With two floats per frame, 96000 values make one second of stereo at 48000 Hz, so slot 0 is
    // still taken when the clone plays and the clone lands in slot 1.
    data->frames.assign(2 * 48000, 0.1f);
    auto audio = std::make_unique<LoadedAudio>();
    audio->handle = manager.GetMixer().AddSample(data, 32);
    MixerSound sound(manager, MixerSound::Effect, 100.0f, -1);
    sound.AddVariant(std::move(audio));

    MixerSoundTask task(&sound, manager);
    const TaskStatus status = task.Update(nullptr, 0.02f);
    EXPECT_FALSE(status.running);
    EXPECT_EQ(status.timeUsed, TaskStatus::Done.timeUsed);
    EXPECT_EQ(manager.GetSlot(0).sound, &sound);
    EXPECT_TRUE(manager.IsSlotActive(0));

    // A clone plays the same sound again.
    clock.Advance(100);
    auto clone = task.Clone();
    clone->Update(nullptr, 0.02f);
    EXPECT_EQ(manager.GetSlot(1).sound, &sound);
    manager.StopAll();
}

TEST(MixerSoundTask, AMissingSoundEndsTheTaskAfterALogLine)
{
    LogCapture log;
    SteppedClock clock;
    MixerSoundManager manager(clock);
    manager.StartSound(MixerSoundManager::Output::Offline);
    MixerSoundTask task(nullptr, manager);
    EXPECT_FALSE(task.Update(nullptr, 0.02f).running);
    EXPECT_EQ(log.Count("MixerSound file cannot be played.\n"), 1);
}

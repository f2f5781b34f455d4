#pragma once
// The real music clock over a short song (64 rows, about 8 s) on the offline sound device, with a
// level definition whose crowd leaves at once and a beat line with a plain beat on every step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Base/Clock.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Music/MusicManager.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"

class SongTest : public ::testing::Test
{
protected:
    static constexpr int kSteps = 16; // 64 rows at 4 rows a step

    void SetUp() override
    {
        sounds.StartSound(MixerSoundManager::Output::Offline);
        music = std::make_unique<MusicManager>(sounds);
        const std::string bytes = testing_audio::XmBuilder::Song({64}, {0});
        auto audio = std::make_unique<LoadedAudio>();
        audio->isModule = true;
        audio->handle = sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
        ASSERT_NE(audio->handle, 0u);
        song = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, -1);
        song->AddVariant(std::move(audio));

        // A crowd that leaves at once: empty floors drain the health unless the beats are played.
        definition.startingGlobalHealth = 20.0f;
        for (auto& floor : definition.danceFloors)
        {
            floor.startingDancers = 0;
        }
        for (int step = 1; step < kSteps - 1; ++step)
        {
            line.Store(step, std::make_unique<Beat>(BeatType::Plain, step % 4));
        }
    }

    void TearDown() override
    {
        music.reset();
        song.reset();
    }

    SteppedClock ticks;
    MixerSoundManager sounds{ticks};
    std::unique_ptr<MixerSound> song;
    std::unique_ptr<MusicManager> music;
    ResourceManager resources;
    GameLevelDataBase definition;
    BeatLine line{Name("playthrough_line"), 0};
};

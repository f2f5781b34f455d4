#pragma once
// A tracker song made in memory, as a music resource of the sound manager, for the benchmarks.
#include <memory>
#include <string>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioMixer.h"

inline std::unique_ptr<MixerSound> LoadSong(MixerSoundManager& sounds, const std::string& bytes)
{
    auto audio = std::make_unique<LoadedAudio>();
    audio->isModule = true;
    audio->handle =
        sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), kAudioSampleRate, nullptr));
    auto song = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, -1);
    song->AddVariant(std::move(audio));
    return song;
}

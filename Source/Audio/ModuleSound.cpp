#include "Audio/ModuleSound.h"

#include "Audio/MixerSoundManager.h"
#include "Base/ContentDigest.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/ModulePlayer.h"

std::unique_ptr<LoadedAudio> LoadModuleAudio(AudioMixer& mixer, const std::string& bytes, std::string* reason)
{
    auto audio = std::make_unique<LoadedAudio>();
    audio->isModule = true;
    audio->contentDigest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
    auto player = ModulePlayer::Load(bytes.data(), bytes.size(), mixer.GetSampleRate(), reason);
    if (player != nullptr)
        audio->handle = mixer.AddMusic(std::move(player));
    if (audio->handle == 0)
        return nullptr;
    return audio;
}

std::unique_ptr<MixerSound> MakeModuleSound(MixerSoundManager& manager, const std::string& bytes, std::string* reason)
{
    auto audio = LoadModuleAudio(manager.GetMixer(), bytes, reason);
    if (audio == nullptr)
        return nullptr;
    auto sound = std::make_unique<MixerSound>(manager, MixerSound::Music, 100.0f, -1);
    sound->AddVariant(std::move(audio));
    return sound;
}

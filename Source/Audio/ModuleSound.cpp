/*
 * Turns tracker module bytes into mixer music, in one of two ways. A module is either loaded now
 * with a player, or kept resting with only a digest and its path. A resting module's player is
 * built from the file again on waking, and the digest refuses a file whose content has changed.
 * MakeModuleSound wraps a loaded module in a music sound.
 */
#include "Audio/ModuleSound.h"

#include <fstream>
#include <iterator>

#include "Audio/MixerSoundManager.h"
#include "Base/ContentDigest.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/ModulePlayer.h"

std::unique_ptr<LoadedAudio> LoadModuleAudio(AudioMixer& mixer, const std::string& bytes, std::string* reason)
{
    auto audio = std::make_unique<LoadedAudio>();
    audio->isModule = true;
    // The digest is taken from the same bytes the player reads.
    audio->contentDigest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
    auto player = ModulePlayer::Load(bytes.data(), bytes.size(), mixer.GetSampleRate(), reason);
    if (player != nullptr)
        audio->handle = mixer.AddMusic(std::move(player));
    // Only a nonzero handle from the mixer yields a result; otherwise the caller gets null.
    if (audio->handle == 0)
        return nullptr;
    return audio;
}

std::unique_ptr<LoadedAudio> LoadRestingModuleAudio(AudioMixer& mixer, const std::string& bytes,
                                                    const std::string& path, std::string* reason)
{
    // The player is built only to test the bytes and is dropped at once; on refusal, reason is
    // filled by the load.
    if (ModulePlayer::Load(bytes.data(), bytes.size(), mixer.GetSampleRate(), reason) == nullptr)
        return nullptr;
    auto audio = std::make_unique<LoadedAudio>();
    audio->isModule = true;
    audio->contentDigest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
    audio->restingPath = path;
    return audio;
}

uint32_t WakeModule(AudioMixer& mixer, const LoadedAudio& audio, std::string* reason)
{
    std::ifstream file(audio.restingPath, std::ios::binary);
    // reason must not be null here, since each failure below writes through it.
    if (!file)
    {
        *reason = "the file can no longer be read";
        return 0;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file edited since loading is refused rather than played with different content.
    if (ContentDigest().Add(bytes.data(), bytes.size()).GetValue() != audio.contentDigest)
    {
        *reason = "the file has changed since the game started";
        return 0;
    }
    auto player = ModulePlayer::Load(bytes.data(), bytes.size(), mixer.GetSampleRate(), reason);
    return player != nullptr ? mixer.AddMusic(std::move(player)) : 0;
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

#pragma once
// A sound resource (tag "sound"): one audio file loaded completely into the mixer, as a sample or
// as a tracker module, with what kind of sound it is and how loud.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Audio/Sound.h"

class MixerSoundManager;

// One loaded file: a sample handle, or a music handle of a module.
struct LoadedAudio
{
    bool isModule = false;
    uint32_t handle = 0;
    // The file's bytes, fingerprinted: the same song is the same content, whatever its name.
    uint64_t contentDigest = 0;
    // A module that can rest: its player is made from this file when the song is used, and let go
    // when the song rests (AwakeSongs); handle is 0 meanwhile. Empty for a module kept made.
    std::string restingPath;
};

class MixerSound : public Sound
{
public:
    enum Kind : int
    {
        Effect = 0,
        Ambient = 1,
        Music = 2,
    };

    // The manager outlives every sound: it stops the slots playing a sound that goes away.
    MixerSound(MixerSoundManager& manager, int kind, float volume, int extraTrackOffset);
    // Stops every slot playing it (when sound runs) and frees its audio in the mixer.
    ~MixerSound() override;

    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void AddVariant(std::unique_ptr<LoadedAudio> audio) { variants.push_back(std::move(audio)); }
    const std::vector<std::unique_ptr<LoadedAudio>>& GetVariants() const { return variants; }

    int GetKind() const { return kind; }
    float GetVolume() const { return volume; }
    // First module channel of the five extra tracks, or -1.
    int GetExtraTrackOffset() const { return extraTrackOffset; }
    // The module of the first variant, or 0 when the sound is a sample. A resting module is made
    // first, and is 0 when its file can no longer be read or has changed. A song that rested has a
    // new handle and starts from its beginning.
    uint32_t GetMusicHandle() const;
    // Whether the first variant is a module that rests while unused.
    bool CanRest() const
    {
        return !variants.empty() && variants.front()->isModule && !variants.front()->restingPath.empty();
    }
    // Lets the resting module's player go (by the manager); the next GetMusicHandle makes it again.
    void Rest() const;
    // The first variant's content fingerprint, 0 when there is none.
    uint64_t GetContentDigest() const { return variants.empty() ? 0 : variants.front()->contentDigest; }

private:
    MixerSoundManager& manager;
    std::vector<std::unique_ptr<LoadedAudio>> variants;
    int kind;
    float volume;
    int extraTrackOffset;
};

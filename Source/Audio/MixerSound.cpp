/*
 * Owns a sound's variants and frees each of them through the manager's mixer. A resting module's
 * first variant is made on demand by the manager's WakeSong and let go by Rest.
 */
#include "Audio/MixerSound.h"

#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioMixer.h"

MixerSound::MixerSound(MixerSoundManager& manager, int kind, float volume, int extraTrackOffset)
    : manager(manager), kind(kind), volume(volume), extraTrackOffset(extraTrackOffset)
{
}

MixerSound::~MixerSound()
{
    // Runs first, so that neither a slot nor the awake list still points at this sound while its
    // handles are freed.
    manager.ForgetSound(this);
    for (const auto& variant : variants)
    {
        if (variant->isModule)
            manager.GetMixer().FreeMusic(variant->handle);
        else
            manager.GetMixer().FreeSample(variant->handle);
    }
}

uint32_t MixerSound::GetMusicHandle() const
{
    if (variants.empty() || !variants.front()->isModule)
        return 0;
    // WakeSong makes the player when handle is 0, and it may rest other songs.
    if (CanRest())
        return manager.WakeSong(*this, *variants.front());
    return variants.front()->handle;
}

void MixerSound::Rest() const
{
    if (!CanRest() || variants.front()->handle == 0)
        return;
    manager.GetMixer().FreeMusic(variants.front()->handle);
    variants.front()->handle = 0;
}

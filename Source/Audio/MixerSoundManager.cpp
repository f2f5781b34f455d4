/*
 * Implements the slots, the volumes and the start of the device; the card's buffer and its
 * underruns are in MixerSoundOutput.cpp. Play passes a sound through the duplicate rule, then
 * looks for an empty or finished slot, then takes over the earliest startTime. After that,
 * GetChannel picks a variant and ApplyVolume sets its loudness from VolumeOf. Play, PauseSlot,
 * ResumeSlot and StopSlot do nothing until StartSound or StartSoundWith sets soundEnabled, and
 * ShutdownSound returns to that state. WakeSong makes resting modules and tells AwakeSongs which
 * song was used, treating a song as held while any slot has a channel for it.
 */
#include "Audio/MixerSoundManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Audio/MixerSoundManagerException.h"
#include "Audio/ModuleSound.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/RandomNumberStream.h"
#include "Framework/ResourceManager.h"
#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/OfflineAudioDevice.h"
#include "Platform/Audio/SdlAudioDevice.h"
#include "Platform/MonotonicClock.h"

// The mixer exists from construction, and the resource factory adds audio to it; device stays null
// until sound starts.
MixerSoundManager::MixerSoundManager(IClock& clock) : clock(clock), mixer(std::make_unique<AudioMixer>()) {}

MixerSoundManager::~MixerSoundManager()
{
    // The device is closed before any member is destroyed, since it renders from the mixer.
    device.reset();
}

MixerSoundManager& MixerSoundManager::Instance()
{
    // Never destroyed: sound resources may outlive every other static object.
    static MonotonicClock* tickCount = new MonotonicClock();
    // The clock is leaked too, because the manager keeps a reference to it.
    static MixerSoundManager* manager = new MixerSoundManager(*tickCount);
    return *manager;
}

void MixerSoundManager::StartSound(Output output)
{
    // A second call leaves the open device and the settings as they are.
    if (soundEnabled)
        return;
    // The settings come first, because OpenDevice reads settings.bufferFrames.
    LoadSoundSettings();
    if (output == Output::Offline)
    {
        auto offline = std::make_unique<OfflineAudioDevice>(*mixer);
        // A raw pointer is kept for RenderOfflineUpdate; device owns the object.
        offlineDevice = offline.get();
        device = std::move(offline);
        mixer->SetRealTimeDelivery(false);
    }
    else
    {
        try
        {
            OpenDevice();
        }
        catch (const device_error& error)
        {
            // The device's code is kept and its message is extended. soundEnabled stays false, so
            // every later call stays harmless.
            throw MixerSoundManagerException(
                error.GetCode(), error.GetMessage() + ". Run the game with --headless to play without sound.");
        }
        mixer->SetRealTimeDelivery(true);
    }
    soundEnabled = true;
}

void MixerSoundManager::StartSoundWith(std::unique_ptr<IAudioDevice> output)
{
    if (soundEnabled || output == nullptr)
        return;
    LoadSoundSettings();
    device = std::move(output);
    // The cast gives null for any device that is not offline, and RenderOfflineUpdate then does
    // nothing.
    offlineDevice = dynamic_cast<OfflineAudioDevice*>(device.get());
    mixer->SetRealTimeDelivery(device->IsRealTime());
    soundEnabled = true;
}

void MixerSoundManager::ShutdownSound()
{
    // Slots are stopped while soundEnabled is still true, because StopSlot does nothing otherwise.
    StopAll();
    device.reset();
    offlineDevice = nullptr;
    mixer->SetRealTimeDelivery(false);
    soundEnabled = false;
    bufferChangePending = false;
    // Underrun counts restart from zero for the next device, and Auto returns to its small buffer
    // because autoGrown is false.
    closedUnderruns = 0;
    loggedUnderruns = 0;
    autoGrown = false;
    autoWatch.Reset();
}

void MixerSoundManager::RenderOfflineUpdate()
{
    if (offlineDevice != nullptr)
        offlineDevice->RenderUpdate();
}

void MixerSoundManager::LoadSoundSettings()
{
    // Without a profile the defaults are used and nothing is read.
    settings = profileDirectory.empty() ? SoundSettings{} : SoundSettings::Load(profileDirectory);
    // Another player's buffer applies once that is safe.
    const uint32_t wanted = GetDeviceWantedFrames();
    // When no SDL card is open, wanted is 0 and nothing becomes pending. Example: a card opened at
    // 1024 frames and a new player who chose 512: the change waits for ServiceOutput.
    if (wanted != 0 && wanted != WantedFramesOf(settings.bufferFrames))
        bufferChangePending = true;
}

void MixerSoundManager::ApplyVolumeSettings()
{
    // Empty slots get their volume when they are next played.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (HasChannel(slot))
            ApplyVolume(slots[static_cast<size_t>(slot)]);
    SaveSettings();
}

void MixerSoundManager::SaveSettings()
{
    if (profileDirectory.empty())
        return;
    try
    {
        settings.Save(profileDirectory);
    }
    catch (const engine_error& error)
    {
        // The settings stay as set for this run.
        std::string text = error.what();
        // Newlines are flattened so that the log entry stays on one line.
        std::replace(text.begin(), text.end(), '\n', ' ');
        LOG("Could not save the sound settings: %s\n", text.c_str());
    }
}

int MixerSoundManager::VolumeOf(const Slot& slot, const SoundSettings& settings)
{
    // An empty slot is silent.
    if (slot.sound == nullptr)
        return 0;
    // Music follows the music volume. Effects and ambient sounds both follow the effects volume. A
    // muted category gives 0.
    const float category = slot.sound->GetKind() == MixerSound::Music
                               ? (settings.musicMuted ? 0.0f : settings.musicVolume)
                               : (settings.effectsMuted ? 0.0f : settings.effectsVolume);
    const double value = static_cast<double>(category) *
                         (static_cast<double>(settings.masterVolume) * slot.sound->GetVolume()) * 0.01 * 0.01;
    // Truncated as the library takes whole steps; the small bias keeps 0.25 × 80 % at 20, not 19.
    const double volume = std::trunc(value * slot.volumeFactor * 100.0 + 1e-6);
    // A damaged settings file may hold anything; the library takes 0 … 100.
    if (!std::isfinite(volume))
        return 0;
    // A slot factor that pushes the value above 100 is clamped to full volume. Fractions are cut,
    // not rounded: 37.8 becomes 37.
    return static_cast<int>(std::clamp(volume, 0.0, 100.0));
}

int MixerSoundManager::GetSlotVolume(int slot) const
{
    // A slot out of range reads as silent instead of throwing.
    if (slot < 0 || slot >= kSlotCount)
        return 0;
    return VolumeOf(slots[static_cast<size_t>(slot)], settings);
}

bool MixerSoundManager::ApplyVolume(Slot& slot)
{
    // The mixer takes 0 … 1, so the whole-step volume is divided by 100. The mixer's success flag
    // is returned.
    return mixer->ChannelSetVolume(slot.channel, static_cast<float>(VolumeOf(slot, settings)) / 100.0f);
}

bool MixerSoundManager::HasChannel(int slot) const
{
    // A stopped slot has channel 0 too, so it counts as having none.
    return slot >= 0 && slot < kSlotCount && slots[static_cast<size_t>(slot)].channel != 0;
}

uint32_t MixerSoundManager::GetChannel(MixerSound& sound)
{
    const auto& variants = sound.GetVariants();
    // The index is the random value times the variant count, divided by 32768. With 3 variants,
    // 20000 picks index 1.
    const size_t index = static_cast<size_t>(Rand15()) * variants.size() / 32768;
    LoadedAudio& audio = *variants.at(index);
    if (audio.isModule)
        return audio.restingPath.empty() ? audio.handle : WakeSong(sound, audio);
    return mixer->GetSampleChannel(audio.handle);
}

int MixerSoundManager::Play(MixerSound* sound, bool once)
{
    if (!soundEnabled)
        return -1;
    if (sound == nullptr)
    {
        LOG("MixerSound file cannot be played.\n");
        return -1;
    }

    const uint32_t now = clock.Now();
    // Only effects have a startTime other than kNoStartTime, so only effects are discarded here.
    // Example: an effect started at 1000 blocks plays of the same sound from 1000 to 1015.
    for (const Slot& slot : slots)
        if (slot.sound == sound && now >= slot.startTime && now < slot.startTime + kDuplicateWindowMs)
        {
            LOG("Discarding redundant sound\n");
            return -1;
        }

    int found = -1;
    // Takes the first slot that is empty, or whose channel stopped by itself while Playing. A
    // paused slot is never reused here.
    for (int index = 0; index < kSlotCount && found < 0; ++index)
    {
        const Slot& slot = slots[static_cast<size_t>(index)];
        if (slot.channel == 0 ||
            (mixer->ChannelIsActive(slot.channel) == ChannelState::Stopped && slot.state == Playing))
            found = index;
    }
    // A finished slot still holds its channel, which is stopped and cleared before the slot is
    // reused.
    if (found >= 0 && slots[static_cast<size_t>(found)].channel != 0)
        StopSlot(found);

    if (found < 0)
    {
        LOG("Recycling a sound channel\n");
        // Only a smaller startTime than kNoStartTime wins. If every slot holds music or an ambient
        // sound, no slot is found.
        uint32_t earliest = kNoStartTime;
        for (int index = 0; index < kSlotCount; ++index)
            if (slots[static_cast<size_t>(index)].startTime < earliest)
            {
                earliest = slots[static_cast<size_t>(index)].startTime;
                found = index;
            }
        if (found < 0)
        {
            LOG("Out of sound channels\n");
            return -1;
        }
        StopSlot(found);
    }

    Slot& slot = slots[static_cast<size_t>(found)];
    slot.sound = sound;
    // Only effects get a start time, which makes them subject to the duplicate rule and to the
    // takeover.
    slot.startTime = sound->GetKind() == MixerSound::Effect ? now : kNoStartTime;
    slot.volumeFactor = 1.0f;
    slot.channel = GetChannel(*sound);
    // The slot keeps its sound but has channel 0, so it counts as empty again.
    if (slot.channel == 0)
    {
        LOG("Unable to play sound\n");
        return -1;
    }
    // The loop flag is set for every play, so a song once looped does not loop when played once.
    if (!ApplyVolume(slot) || !mixer->ChannelSetLoop(slot.channel, !once) || !mixer->ChannelPlay(slot.channel, true))
        return -1;
    slot.state = Playing;
    return found;
}

int MixerSoundManager::PlayByName(const Name& resourceName, bool once)
{
    // Whatever GetObject returns, null included, reaches Play, which logs a null sound and returns
    // -1.
    ResourceManager& manager = resources != nullptr ? *resources : ResourceManager::Instance();
    return Play(manager.GetObject<MixerSound>(resourceName), once);
}

void MixerSoundManager::PauseSlot(int index)
{
    if (!soundEnabled || !HasChannel(index))
        return;
    Slot& slot = slots[static_cast<size_t>(index)];
    // Pauses nest: after two pauses, one resume leaves pauseCount at 1 and the slot still paused.
    slot.pauseCount += 1;
    if (slot.state != Paused)
    {
        mixer->ChannelPause(slot.channel);
        slot.state = Paused;
    }
}

void MixerSoundManager::ResumeSlot(int index)
{
    if (!soundEnabled || !HasChannel(index))
        return;
    Slot& slot = slots[static_cast<size_t>(index)];
    // A slot that is not paused ignores the resume, so pauseCount never drops below zero.
    if (slot.state != Paused)
        return;
    slot.pauseCount -= 1;
    if (slot.pauseCount == 0)
    {
        mixer->ChannelPlay(slot.channel, false);
        slot.state = Playing;
    }
}

void MixerSoundManager::StopSlot(int index)
{
    if (!soundEnabled || !HasChannel(index))
        return;
    Slot& slot = slots[static_cast<size_t>(index)];
    mixer->ChannelStop(slot.channel);
    slot.channel = 0;
    slot.state = Stopped;
    // sound and startTime stay in place, so the duplicate rule in Play still sees a play that was
    // stopped at once.
    slot.pauseCount = 0;
}

void MixerSoundManager::StopAll()
{
    for (int index = 0; index < kSlotCount; ++index)
        if (IsSlotActive(index))
            StopSlot(index);
}

bool MixerSoundManager::IsSlotActive(int slot)
{
    return HasChannel(slot) &&
           mixer->ChannelIsActive(slots[static_cast<size_t>(slot)].channel) != ChannelState::Stopped;
}

void MixerSoundManager::SetSlotVolumeFactor(int index, float factor)
{
    if (!HasChannel(index))
        return;
    Slot& slot = slots[static_cast<size_t>(index)];
    // The factor stays with the slot until the next Play resets it to 1.0.
    slot.volumeFactor = factor;
    ApplyVolume(slot);
}

void MixerSoundManager::PauseOutput()
{
    if (device != nullptr)
        device->Pause();
}

void MixerSoundManager::ResumeOutput()
{
    if (device != nullptr)
        device->Resume();
}

bool MixerSoundManager::IsOutputPaused() const
{
    return device != nullptr && device->IsPaused();
}

void MixerSoundManager::ForgetSound(MixerSound* sound)
{
    // The sound leaves the awake list first, so that WakeSong never asks a destroyed sound to
    // rest.
    awakeSongs.Forget(sound);
    for (int index = 0; index < kSlotCount; ++index)
    {
        Slot& slot = slots[static_cast<size_t>(index)];
        if (slot.sound != sound)
            continue;
        // Stopping needs soundEnabled. With sound off, only the pointer is cleared.
        if (soundEnabled && IsSlotActive(index))
            StopSlot(index);
        // A later sound at the same address must not inherit this one's slots.
        slot.sound = nullptr;
    }
}

uint32_t MixerSoundManager::WakeSong(const MixerSound& song, LoadedAudio& audio)
{
    // A handle of 0 means the player rested or was never made; WakeModule makes it from the
    // LoadedAudio.
    if (audio.handle == 0)
    {
        std::string reason;
        audio.handle = WakeModule(*mixer, audio, &reason);
        if (audio.handle == 0)
        {
            LOG("(%d) Music load failed: \"%s\": %s\n", static_cast<int>(kAudioDecodeFailed), audio.restingPath.c_str(),
                reason.c_str());
            return 0;
        }
    }
    // A song counts as held while any slot has a channel for it, whether that channel is playing,
    // paused or finished.
    const auto isHeld = [this](const MixerSound* sound)
    {
        return std::any_of(slots.begin(), slots.end(),
                           [sound](const Slot& slot) { return slot.sound == sound && slot.channel != 0; });
    };
    // The song is marked as used even when its player already existed. The songs that are returned
    // let their players go, and their handles become 0.
    for (const MixerSound* resting : awakeSongs.Use(&song, isHeld))
        resting->Rest();
    return audio.handle;
}

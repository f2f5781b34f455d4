/*
 * Keeps samples, their voices and musics in slot tables. Each slot is addressed by a handle that
 * packs a type tag, the slot index and a generation taken from NextGeneration whenever the slot is
 * taken, so a handle to an earlier occupant no longer matches. Every public call takes the mixer
 * mutex, looks its handle up through FindSample, FindVoice or FindMusic, and returns through
 * Succeeds or Fails. A music's position is reported as heard rather than mixed: it keeps a
 * snapshot of the player's mixed position and the device frame where that snapshot starts being
 * heard, and adds the time elapsed since that frame. Events go through a dispatcher whose callback
 * calls Deliver.
 */
#include "Platform/Audio/AudioMixer.h"

#include <algorithm>

#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixerEntries.h"

using namespace mixer_detail;

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate(sampleRate), dispatcher([this](const AudioEvent& event) { Deliver(event); })
{
    // The scratch buffer holds kScratchFrames interleaved stereo frames, two floats each.
    scratch.resize(kScratchFrames * 2);
    foundEvents.reserve(64);
    voiceRuns.reserve(64); // the audio thread should not allocate for the usual few voices
}

AudioMixer::~AudioMixer()
{
    // The dispatcher's callback calls Deliver on this mixer, so its thread is stopped before any
    // member is destroyed.
    dispatcher.StopThread();
}

AudioMixer::SampleEntry* AudioMixer::FindSample(uint32_t handle)
{
    const size_t index = IndexOf(handle);
    // A handle is rejected when its type tag differs, its index lies past the table, the slot is
    // free, or the generation no longer matches because the slot was taken again.
    if (TypeOf(handle) != kSampleHandle || index >= samples.size() || !samples[index].used ||
        samples[index].generation != GenerationOf(handle))
        return nullptr;
    return &samples[index];
}

AudioMixer::VoiceEntry* AudioMixer::FindVoice(uint32_t handle)
{
    const size_t index = IndexOf(handle);
    if (TypeOf(handle) != kVoiceHandle || index >= voices.size() || !voices[index].used ||
        voices[index].generation != GenerationOf(handle))
        return nullptr;
    return &voices[index];
}

AudioMixer::MusicEntry* AudioMixer::FindMusic(uint32_t handle)
{
    const size_t index = IndexOf(handle);
    if (TypeOf(handle) != kMusicHandle || index >= musics.size() || !musics[index].used ||
        musics[index].generation != GenerationOf(handle))
        return nullptr;
    return &musics[index];
}

// ---- samples and voices ----

uint32_t AudioMixer::AddSample(std::shared_ptr<const SampleData> data, int maxVoices)
{
    // A missing sample or a voice limit below 1 is reported as a decode failure.
    if (data == nullptr || maxVoices < 1)
        return Fails(kAudioDecodeFailed);
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    // Free slots are reused first, so the table grows only when every slot is in use, and then
    // only up to kMaxEntries.
    auto free = std::find_if(samples.begin(), samples.end(), [](const SampleEntry& e) { return !e.used; });
    if (free == samples.end())
    {
        if (samples.size() >= kMaxEntries)
            return Fails(kAudioNoVoice);
        free = samples.insert(samples.end(), SampleEntry{});
    }
    free->used = true;
    // Advancing the generation makes handles to the slot's earlier sample stop matching.
    free->generation = NextGeneration(free->generation);
    free->data = std::move(data);
    free->maxVoices = maxVoices;
    Succeeds();
    return MakeHandle(kSampleHandle, free->generation, static_cast<size_t>(free - samples.begin()));
}

bool AudioMixer::FreeSample(uint32_t sample)
{
    std::shared_ptr<const SampleData> data; // released after the lock
    {
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        SampleEntry* entry = FindSample(sample);
        if (entry == nullptr)
            return Fails(kAudioBadHandle);
        const size_t index = IndexOf(sample);
        // The sample's voices are freed with it, because their sampleIndex would otherwise point
        // at a slot that may later hold another sample.
        for (VoiceEntry& voice : voices)
            if (voice.used && voice.sampleIndex == index)
            {
                voice.used = false;
                voice.state = ChannelState::Stopped;
            }
        entry->used = false;
        // Moving the data out lets its reference be dropped only after the lock is released.
        data = std::move(entry->data);
    }
    return Succeeds();
}

// This takes no lock; GetSampleChannel calls it while holding the mutex.
uint32_t AudioMixer::NewVoice(size_t sampleIndex)
{
    auto free = std::find_if(voices.begin(), voices.end(), [](const VoiceEntry& e) { return !e.used; });
    if (free == voices.end())
    {
        if (voices.size() >= kMaxEntries)
            return Fails(kAudioNoVoice);
        free = voices.insert(voices.end(), VoiceEntry{});
    }
    // The generation is read before the entry is reset to defaults, so the advanced generation is
    // the only value that survives the reset.
    const uint16_t generation = NextGeneration(free->generation);
    *free = VoiceEntry{};
    free->used = true;
    free->generation = generation;
    free->sampleIndex = sampleIndex;
    Succeeds();
    return MakeHandle(kVoiceHandle, generation, static_cast<size_t>(free - voices.begin()));
}

uint32_t AudioMixer::GetSampleChannel(uint32_t sample)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    SampleEntry* entry = FindSample(sample);
    if (entry == nullptr)
        return Fails(kAudioBadHandle);
    const size_t index = IndexOf(sample);
    int count = 0;
    VoiceEntry* longest = nullptr;
    // The first stopped voice of the sample is replaced at once; otherwise the count of the
    // sample's voices decides between a new voice and taking over the one with the smallest
    // startOrder.
    for (VoiceEntry& voice : voices)
    {
        if (!voice.used || voice.sampleIndex != index)
            continue;
        ++count;
        if (voice.state == ChannelState::Stopped)
        {
            // A finished voice is reused under a new handle, so whoever held it can no longer touch it.
            voice.used = false;
            return NewVoice(index);
        }
        if (longest == nullptr || voice.startOrder < longest->startOrder)
            longest = &voice;
    }
    // With maxVoices 2 and two playing voices started as orders 5 and 9, count reaches 2, so the
    // voice of order 5 is freed and a new voice is made.
    if (count < entry->maxVoices)
        return NewVoice(index);
    if (longest == nullptr)
        return Fails(kAudioNoVoice);
    longest->used = false; // taken over: the playback that has run longest gives way
    return NewVoice(index);
}

// ---- musics ----

uint32_t AudioMixer::AddMusic(std::unique_ptr<ModulePlayer> player)
{
    // A missing player is reported as a decode failure.
    if (player == nullptr)
        return Fails(kAudioDecodeFailed);
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    auto free = std::find_if(musics.begin(), musics.end(), [](const MusicEntry& e) { return !e.used; });
    if (free == musics.end())
    {
        if (musics.size() >= kMaxEntries)
            return Fails(kAudioNoVoice);
        free = musics.insert(musics.end(), MusicEntry{});
    }
    const uint16_t generation = NextGeneration(free->generation);
    *free = MusicEntry{};
    free->used = true;
    free->generation = generation;
    free->player = std::move(player);
    const uint32_t handle = MakeHandle(kMusicHandle, generation, static_cast<size_t>(free - musics.begin()));
    // ResetHeard needs the new handle to discard pending events, and it takes the heard position
    // from the new player's mixed snapshot.
    ResetHeard(*free, handle);
    Succeeds();
    return handle;
}

bool AudioMixer::FreeMusic(uint32_t music)
{
    std::unique_ptr<ModulePlayer> player; // destroyed after the lock
    {
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        MusicEntry* entry = FindMusic(music);
        if (entry == nullptr)
            return Fails(kAudioBadHandle);
        player = std::move(entry->player);
        entry->used = false;
        // The syncs are cleared and the handle's pending events discarded while the lock is still
        // held.
        entry->syncs.clear();
        dispatcher.Discard(music);
    }
    // Wait out a delivery that may be using the music's syncs.
    std::lock_guard<std::recursive_mutex> delivering(dispatcher.GetDeliveryMutex());
    return Succeeds();
}

bool AudioMixer::IsMusicPlaying()
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    return std::any_of(musics.begin(), musics.end(),
                       [](const MusicEntry& music) { return music.used && music.state == ChannelState::Playing; });
}

void AudioMixer::ExpectBlock(const AudioBlockTiming& next)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    // Only a real-time mixer takes the timing, and only from a block that plays in real time; a
    // pulled mixer counts on heardFrame instead.
    if (realTime && next.realTime)
        lastBlock = next;
}

void AudioMixer::ResetHeard(MusicEntry& music, uint32_t handle)
{
    // A new epoch and the discarded events drop whatever belonged to the playback before this
    // reset.
    ++music.epoch;
    dispatcher.Discard(handle);
    music.heard = music.player->GetMixedSnapshot();
    // For a real-time device, the heard frame is the last block's first frame plus the frames
    // elapsed since that block was heard, e.g. 1000 + 0.01 s × 48000 = 1480.
    music.heardFrame = realTime ? static_cast<double>(lastBlock.firstFrame) : static_cast<double>(heardFrame);
    if (realTime)
        music.heardFrame += std::chrono::duration<double>(AudioClock::now() - lastBlock.heardAt).count() * sampleRate;
}

double AudioMixer::HeardSecondsSince(uint64_t frame) const
{
    // A pulled device's frame count is the clock, while a real-time device extrapolates from the
    // last block's heardAt time at sampleRate frames a second.
    double now = static_cast<double>(heardFrame);
    if (realTime)
        now = static_cast<double>(lastBlock.firstFrame) +
              std::chrono::duration<double>(AudioClock::now() - lastBlock.heardAt).count() * sampleRate;
    // The result is clamped at zero so a frame not yet heard gives 0 s; for example, now at 96000
    // and frame 48000 at 48000 Hz give 1 s.
    return std::max(0.0, (now - static_cast<double>(frame)) / sampleRate);
}

double AudioMixer::HeardPositionOf(const MusicEntry& music) const
{
    double position = music.heard.positionSeconds;
    // Only a playing music advances past its snapshot; a paused or stopped one reports the
    // snapshot's position.
    if (music.state == ChannelState::Playing)
        position += HeardSecondsSince(static_cast<uint64_t>(std::max(0.0, music.heardFrame)));
    // Never ahead of what was mixed (a paused music's mixed position stands still); but a mix
    // that went back to a loop's start is not heard yet, and the row heard goes on meanwhile.
    const double mixed = music.player->GetMixedSnapshot().positionSeconds;
    // With a 10 s snapshot, 0.5 s elapsed and 10.3 s mixed, the result is 10.3. If the mix went
    // back to 2 s, the full 10.5 s is returned.
    return mixed >= music.heard.positionSeconds ? std::min(position, mixed) : position;
}

MusicHeard AudioMixer::HeardOf(const MusicEntry& music) const
{
    MusicHeard heard;
    heard.position.order = music.heard.order;
    heard.position.row = music.heard.row;
    heard.tempo = music.heard.tempo;
    heard.speed = music.heard.speed;
    heard.seconds = HeardPositionOf(music);
    // rowSeconds stays the snapshot's own position, where the reported order and row begin, while
    // seconds moves on with time.
    heard.rowSeconds = music.heard.positionSeconds;
    return heard;
}

// ---- channels ----

bool AudioMixer::ChannelPlay(uint32_t channel, bool restart)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    if (VoiceEntry* voice = FindVoice(channel))
    {
        const size_t length = samples[voice->sampleIndex].data->GetFrameCount();
        // Only a restart or a stopped voice gets a new startOrder, so a resumed paused voice keeps
        // its age when voices are taken over.
        if (restart || voice->state == ChannelState::Stopped)
        {
            voice->startOrder = nextStartOrder++;
            // A stopped voice resumes where it stood, unless that is at or past the sample's end.
            if (restart || voice->position >= length)
                voice->position = 0;
        }
        voice->state = ChannelState::Playing;
        return Succeeds();
    }
    if (MusicEntry* music = FindMusic(channel))
    {
        // A finished music starts over as an explicit restart would; otherwise the player goes on
        // from where it is.
        if (restart || music->player->IsFinished())
        {
            music->player->Restart();
            ResetHeard(*music, channel);
        }
        music->state = ChannelState::Playing;
        return Succeeds();
    }
    return Fails(kAudioBadHandle);
}

bool AudioMixer::ChannelPause(uint32_t channel)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    ChannelState* state = nullptr;
    if (VoiceEntry* voice = FindVoice(channel))
        state = &voice->state;
    else if (MusicEntry* music = FindMusic(channel))
        state = &music->state;
    if (state == nullptr)
        return Fails(kAudioBadHandle);
    // Pausing anything that is not playing fails, including a channel that is already paused.
    if (*state != ChannelState::Playing)
        return Fails(kAudioNotPlaying);
    *state = ChannelState::Paused;
    return Succeeds();
}

bool AudioMixer::ChannelStop(uint32_t channel)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    if (VoiceEntry* voice = FindVoice(channel))
    {
        voice->state = ChannelState::Stopped;
        // A voice is rewound, but a music's player is not, so playing a stopped music goes on from
        // where it stopped unless it had finished.
        voice->position = 0;
        return Succeeds();
    }
    if (MusicEntry* music = FindMusic(channel))
    {
        music->state = ChannelState::Stopped;
        ++music->epoch; // what was mixed but not yet heard is never heard
        dispatcher.Discard(channel);
        return Succeeds();
    }
    return Fails(kAudioBadHandle);
}

ChannelState AudioMixer::ChannelIsActive(uint32_t channel)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    if (VoiceEntry* voice = FindVoice(channel))
        return voice->state;
    if (MusicEntry* music = FindMusic(channel))
        return music->state;
    // An unknown or stale handle reads as Stopped and sets no error.
    return ChannelState::Stopped;
}

bool AudioMixer::ChannelSetVolume(uint32_t channel, float volume)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    // The clamp comes first, so 1.5 is stored as 1 and -0.2 as 0.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (VoiceEntry* voice = FindVoice(channel))
        voice->volume = volume;
    else if (MusicEntry* music = FindMusic(channel))
        music->volume = volume;
    else
        return Fails(kAudioBadHandle);
    return Succeeds();
}

float AudioMixer::ChannelGetVolume(uint32_t channel)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    if (VoiceEntry* voice = FindVoice(channel))
        return voice->volume;
    if (MusicEntry* music = FindMusic(channel))
        return music->volume;
    // A value of -1 lies outside the clamped range 0 to 1 and marks an unknown handle, without
    // setting an error.
    return -1.0f;
}

bool AudioMixer::ChannelSetLoop(uint32_t channel, bool loop)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    if (VoiceEntry* voice = FindVoice(channel))
        voice->loop = loop;
    else if (MusicEntry* music = FindMusic(channel))
        music->loop = loop;
    else
        return Fails(kAudioBadHandle);
    return Succeeds();
}

double AudioMixer::ChannelGetPositionSeconds(uint32_t channel)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    // A voice's position is its mixed frame divided by the rate, while a music's is its heard
    // position; -1 marks an unknown handle.
    if (VoiceEntry* voice = FindVoice(channel))
        return static_cast<double>(voice->position) / sampleRate;
    MusicEntry* music = FindMusic(channel);
    return music != nullptr ? HeardPositionOf(*music) : -1.0;
}

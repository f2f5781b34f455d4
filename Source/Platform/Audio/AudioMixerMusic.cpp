// The music queries of the mixer and its rendering.
#include <algorithm>

#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioMixerEntries.h"
#include "Platform/Audio/SampleSums.h"

using namespace mixer_detail;

// Registers a callback on a music only; ids come from one counter shared by all musics, so an id
// names a single sync across the mixer. Returns 0 on failure, with the reason left as the thread's
// last error.
uint32_t AudioMixer::MusicSetSync(uint32_t music, MusicSync type, SyncCallback callback)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        // A voice handle is told apart from a bad one, so a caller who passed a sample channel
        // learns that syncs exist only on modules.
        SetLastAudioError(FindVoice(music) != nullptr ? kAudioNotModule : kAudioBadHandle);
        return 0;
    }
    // An empty std::function would throw when Deliver calls it, so it is refused here.
    if (!callback)
    {
        SetLastAudioError(kAudioBadSync);
        return 0;
    }
    const uint32_t id = nextSyncId++;
    // 0 is the failure value, so after the counter wraps it starts again at 1 and 0 is never
    // handed out as an id.
    if (nextSyncId == 0)
        nextSyncId = 1;
    entry->syncs.push_back(Sync{id, type, std::move(callback)});
    SetLastAudioError(kAudioOk);
    return id;
}

bool AudioMixer::MusicRemoveSync(uint32_t music, uint32_t sync)
{
    {
        // Deliver copies callbacks under the mixer lock and calls them after releasing it, so
        // erasing the sync alone does not stop a call already under way. The mixer lock is
        // released before the delivery mutex is taken, because Deliver takes the mixer lock too.
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        MusicEntry* entry = FindMusic(music);
        if (entry == nullptr)
        {
            SetLastAudioError(kAudioBadHandle);
            return false;
        }
        const auto found =
            std::find_if(entry->syncs.begin(), entry->syncs.end(), [sync](const Sync& s) { return s.id == sync; });
        if (found == entry->syncs.end())
        {
            SetLastAudioError(kAudioBadSync);
            return false;
        }
        entry->syncs.erase(found);
    }
    // A delivery already under way may still be calling it: wait until it is done.
    std::lock_guard<std::recursive_mutex> delivering(dispatcher.GetDeliveryMutex());
    SetLastAudioError(kAudioOk);
    return true;
}

// Tempo, speed and order position all read the heard snapshot, which only Deliver replaces, on
// each Row event heard; they lag what Render has mixed by the device's latency.
bool AudioMixer::MusicGetTempo(uint32_t music, int& tempo)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        SetLastAudioError(kAudioBadHandle);
        return false;
    }
    tempo = entry->heard.tempo;
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicGetSpeed(uint32_t music, int& speed)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        SetLastAudioError(kAudioBadHandle);
        return false;
    }
    speed = entry->heard.speed;
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicGetOrderPosition(uint32_t music, MusicPosition& position)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        SetLastAudioError(kAudioBadHandle);
        return false;
    }
    position.order = entry->heard.order;
    position.row = entry->heard.row;
    SetLastAudioError(kAudioOk);
    return true;
}

// One lock covers all of HeardOf, so position, tempo, speed and seconds come from the same
// snapshot.
bool AudioMixer::MusicGetHeard(uint32_t music, MusicHeard& heard)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        SetLastAudioError(kAudioBadHandle);
        return false;
    }
    heard = HeardOf(*entry);
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicSetPosition(uint32_t music, int order, int row)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        SetLastAudioError(kAudioBadHandle);
        return false;
    }
    // The player validates first; on a bad order or row it returns false and nothing here is
    // touched, so the heard state and pending events stay as they were.
    if (!entry->player->SetPosition(order, row))
    {
        SetLastAudioError(kAudioBadPosition);
        return false;
    }
    // Rows mixed from the old position are never heard; the new one is heard from now on.
    ResetHeard(*entry, music);
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicSetChannelVolume(uint32_t music, int channel, int volume)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr || !entry->player->SetChannelVolume(channel, volume))
    {
        // Once the handle is found, a refusal by the player is reported as kAudioBadPosition,
        // covering a bad channel or volume alike.
        SetLastAudioError(entry == nullptr ? kAudioBadHandle : kAudioBadPosition);
        return false;
    }
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicSetTempoFactor(uint32_t music, double factor)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr || !entry->player->SetTempoFactor(factor))
    {
        SetLastAudioError(entry == nullptr ? kAudioBadHandle : kAudioBadValue);
        return false;
    }
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicSetLoop(uint32_t music, int startOrder, int startRow, int endOrder, int endRow)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr || !entry->player->SetLoop(startOrder, startRow, endOrder, endRow))
    {
        SetLastAudioError(entry == nullptr ? kAudioBadHandle : kAudioBadPosition);
        return false;
    }
    SetLastAudioError(kAudioOk);
    return true;
}

bool AudioMixer::MusicClearLoop(uint32_t music)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
    {
        SetLastAudioError(kAudioBadHandle);
        return false;
    }
    entry->player->ClearLoop();
    SetLastAudioError(kAudioOk);
    return true;
}

int AudioMixer::MusicGetChannelVolume(uint32_t music, int channel)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    return entry == nullptr ? -1 : entry->player->GetChannelVolume(channel);
}

std::vector<int> AudioMixer::MusicGetOrderLengths(uint32_t music)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    if (entry == nullptr)
        return {};
    return entry->player->GetOrderLengths();
}

double AudioMixer::MusicGetLengthSeconds(uint32_t music)
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    MusicEntry* entry = FindMusic(music);
    return entry == nullptr ? -1.0 : entry->player->GetDurationSeconds();
}

// Voices go back to frame 0, so the next play starts them from the beginning. A music keeps its
// player position; only a music not already stopped has its epoch bumped, which makes Deliver drop
// events from it that are still queued.
void AudioMixer::StopAll()
{
    std::lock_guard<PriorityInheritanceMutex> lock(mutex);
    for (VoiceEntry& voice : voices)
        if (voice.used)
        {
            voice.state = ChannelState::Stopped;
            voice.position = 0;
        }
    for (size_t index = 0; index < musics.size(); ++index)
    {
        MusicEntry& music = musics[index];
        if (!music.used || music.state == ChannelState::Stopped)
            continue;
        music.state = ChannelState::Stopped;
        ++music.epoch;
    }
}

// The flag is set under the lock, but the thread is started or stopped outside it, since the
// delivery thread's work in Deliver takes the same lock.
void AudioMixer::SetRealTimeDelivery(bool enable)
{
    {
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        realTime = enable;
    }
    if (enable)
        dispatcher.StartThread();
    else
        dispatcher.StopThread();
}

// ---- rendering (on the device's thread) ----

void AudioMixer::CollectVoiceRuns(VoiceEntry& voice, uint32_t frames)
{
    // Runs point straight into the sample's frames; Render holds the lock until they are summed,
    // so the shared data stays alive meanwhile.
    const SampleData& data = *samples[voice.sampleIndex].data;
    const size_t length = data.GetFrameCount();
    uint32_t done = 0;
    // Example: length 100, position 90, 32 frames, looping. A first run of 10 frames goes at
    // output float 0; position wraps to 0; a second run of 22 frames goes at output float 20.
    // Without loop the voice stops after the 10 frames, and the rest of the block stays silent. A
    // looping sample of length 0 is stopped, because it could never fill a frame.
    while (done < frames && voice.state == ChannelState::Playing)
    {
        if (voice.position >= length)
        {
            if (!voice.loop || length == 0)
            {
                voice.state = ChannelState::Stopped;
                break;
            }
            voice.position = 0;
        }
        const size_t count = std::min<size_t>(frames - done, length - voice.position);
        // Offsets and counts are in floats (interleaved stereo, 2 per frame). The fields are
        // output offset, source pointer, float count and gain.
        voiceRuns.push_back({2 * size_t{done}, data.frames.data() + 2 * voice.position, 2 * count, voice.volume});
        voice.position += count;
        done += static_cast<uint32_t>(count);
    }
    // A voice that ends exactly at the block's end is stopped now rather than on the next block,
    // so ChannelIsActive reports it stopped at once.
    if (voice.state == ChannelState::Playing && voice.position >= length && !voice.loop)
        voice.state = ChannelState::Stopped;
}

void AudioMixer::MixMusic(uint32_t index, float* out, uint32_t frames, const AudioBlockTiming& timing)
{
    MusicEntry& music = musics[index];
    // Stamped on each event so that Deliver can find the music again and reject it if the slot was
    // freed or reused.
    const uint32_t handle = MakeHandle(kMusicHandle, music.generation, index);
    uint32_t done = 0;
    while (done < frames && music.state == ChannelState::Playing)
    {
        // The player renders into scratch, which holds kScratchFrames frames, so a longer block is
        // mixed in pieces.
        const uint32_t count = std::min(frames - done, kScratchFrames);
        foundEvents.clear();
        // The player is given the absolute device frame where this piece starts, so the events it
        // finds carry device frames.
        music.player->Render(scratch.data(), count, timing.firstFrame + done, music.loop, foundEvents);
        sample_sums::AddScaled(out + 2 * done, scratch.data(), 2 * count, music.volume);
        for (const ModuleEvent& found : foundEvents)
        {
            AudioEvent event;
            event.event = found;
            event.music = handle;
            event.epoch = music.epoch;
            event.timed = timing.realTime;
            // An event's heard time is its offset in the block over the rate, added to the block's
            // heard time. Example: 480 frames into a block at 48000 Hz is heard 10 ms after
            // timing.heardAt.
            event.heardAt =
                timing.heardAt + std::chrono::duration_cast<AudioClock::duration>(std::chrono::duration<double>(
                                     static_cast<double>(found.frame - timing.firstFrame) / sampleRate));
            dispatcher.Push(event);
        }
        // A finished player stops the music, which also ends this loop; the rest of the block
        // keeps only the voices.
        if (music.player->IsFinished())
            music.state = ChannelState::Stopped;
        done += count;
    }
}

void AudioMixer::Render(float* out, uint32_t frames, const AudioBlockTiming& timing)
{
    {
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        // Only real-time blocks carry a heard time worth keeping; pulled devices report through
        // FramesHeard instead.
        if (timing.realTime)
            lastBlock = timing;
        // The voices' samples stay alive under the lock, while their runs are summed.
        voiceRuns.clear();
        for (VoiceEntry& voice : voices)
            if (voice.used && voice.state == ChannelState::Playing)
                CollectVoiceRuns(voice, frames);
        // Because SumRuns writes every output sample, out needs no clearing, and voices must be
        // summed before musics are added on top.
        sample_sums::SumRuns(out, 2 * static_cast<size_t>(frames), voiceRuns); // sets every sample
        for (size_t index = 0; index < musics.size(); ++index)
            if (musics[index].used && musics[index].state == ChannelState::Playing)
                MixMusic(static_cast<uint32_t>(index), out, frames, timing);
    }
    // Clamping only touches out, so it runs after the lock is released, keeping the lock's hold on
    // the device thread short.
    sample_sums::ClampToUnit(out, 2 * static_cast<size_t>(frames));
}

void AudioMixer::FramesHeard(uint64_t endFrame)
{
    {
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        // A smaller endFrame is ignored, so heardFrame never moves backwards.
        heardFrame = std::max(heardFrame, endFrame);
    }
    // Outside the lock, since DeliverUpTo leads to Deliver, which takes the mixer lock itself.
    dispatcher.DeliverUpTo(endFrame);
}

void AudioMixer::Deliver(const AudioEvent& event)
{
    // Callbacks are copied out under the lock and run after it is released, so a callback may call
    // the mixer again without deadlocking.
    std::vector<SyncCallback> calls;
    MusicSyncEvent heardEvent;
    heardEvent.data = event.event.data;
    {
        std::lock_guard<PriorityInheritanceMutex> lock(mutex);
        MusicEntry* music = FindMusic(event.music);
        // A stop, a seek or StopAll bumps the epoch, so this event now belongs to playback that
        // will never be heard.
        if (music == nullptr || music->epoch != event.epoch)
            return; // stopped, moved or freed since it was mixed
        if (event.event.type == ModuleEventType::Row)
        {
            // Only Row events move the heard snapshot; End and Effect events leave the position
            // where it was.
            music->heard = event.event.snapshot;
            music->heardFrame = static_cast<double>(event.event.frame);
        }
        // Any type other than Row or End is matched to Effect syncs.
        const MusicSync wanted = event.event.type == ModuleEventType::Row   ? MusicSync::Row
                                 : event.event.type == ModuleEventType::End ? MusicSync::End
                                                                            : MusicSync::Effect;
        for (const Sync& sync : music->syncs)
            if (sync.type == wanted)
                calls.push_back(sync.callback);
        // HeardOf is computed only when some callback will receive it.
        if (!calls.empty())
            heardEvent.heard = HeardOf(*music);
    }
    for (const SyncCallback& call : calls)
        call(heardEvent);
}

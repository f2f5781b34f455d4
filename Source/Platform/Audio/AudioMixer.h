#pragma once
// Our mixer: sample voices and tracker modules mixed into float stereo for an audio device.
//
// Everything is reached through 32-bit handles: a sample (decoded sound), a voice (one playback of
// a sample) or a music (a module, which is its own single channel). A handle whose object was freed
// or reused fails every call and reports its channel stopped, so a stale handle is harmless.
//
// Threads: the device's thread renders, the main thread plays and queries, the loader thread adds
// and frees. One lock guards all of it; loading and decoding happen outside it. Module events are
// found while mixing and delivered when heard (see SyncDispatcher): sync callbacks run on the
// dispatcher's thread for a real-time device, or inside FramesHeard for a pulled one. What the
// music queries return (position, tempo, speed) is what is being heard, not what was last mixed.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/ModulePlayer.h"
#include "Platform/Audio/PriorityInheritanceMutex.h"
#include "Platform/Audio/SampleData.h"
#include "Platform/Audio/SampleSums.h"
#include "Platform/Audio/SyncDispatcher.h"

enum class ChannelState
{
    Stopped,
    Playing,
    Paused,
};

enum class MusicSync
{
    Row,    // every row of every order; data = order | row << 16
    End,    // the song ended or restarted; data = 0
    Effect, // the sync effect; data = its value
};

struct MusicPosition
{
    int order = 0;
    int row = 0;
};

// What a music is heard playing: its last heard row with that row's tempo and speed, and the
// playback position heard at that moment.
struct MusicHeard
{
    MusicPosition position;
    int tempo = 0; // beats per minute
    int speed = 0; // ticks per row
    double seconds = 0.0;
    double rowSeconds = 0.0; // where the heard row itself began: a step's exact time
};

// A sync's event, handed over when it is heard, with what the music is heard playing then (for a
// Row sync, the row itself), so that nobody has to ask the mixer again.
struct MusicSyncEvent
{
    uint32_t data = 0; // Row: order | row << 16; End: 0; Effect: the effect's value
    MusicHeard heard;
};

class AudioMixer : public IAudioRenderer
{
public:
    using SyncCallback = std::function<void(const MusicSyncEvent& event)>;

    explicit AudioMixer(int sampleRate = kAudioSampleRate);
    ~AudioMixer() override;

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int GetSampleRate() const { return sampleRate; }

    // Samples: at most maxVoices playbacks at once; when all are busy the one that has played
    // longest is taken over.
    uint32_t AddSample(std::shared_ptr<const SampleData> data, int maxVoices);
    bool FreeSample(uint32_t sample);
    // A voice of the sample, stopped and at its start, ready to play; 0 on failure.
    uint32_t GetSampleChannel(uint32_t sample);

    // Modules: the handle is also the music's channel.
    uint32_t AddMusic(std::unique_ptr<ModulePlayer> player);
    bool FreeMusic(uint32_t music);

    // Channels (voices and musics).
    bool ChannelPlay(uint32_t channel, bool restart);
    bool ChannelPause(uint32_t channel);
    bool ChannelStop(uint32_t channel);
    ChannelState ChannelIsActive(uint32_t channel);
    bool ChannelSetVolume(uint32_t channel, float volume); // 0 … 1
    float ChannelGetVolume(uint32_t channel);              // -1 for a bad handle
    bool ChannelSetLoop(uint32_t channel, bool loop);
    // The heard playback position of a music, or of a voice; -1 for a bad handle.
    double ChannelGetPositionSeconds(uint32_t channel);

    // Musics. A sync's callback runs when its event is heard; after RemoveSync returns it is never
    // called again. Callbacks must not take locks the main thread holds while calling the mixer.
    uint32_t MusicSetSync(uint32_t music, MusicSync type, SyncCallback callback);
    bool MusicRemoveSync(uint32_t music, uint32_t sync);
    bool MusicGetTempo(uint32_t music, int& tempo);
    bool MusicGetSpeed(uint32_t music, int& speed);
    bool MusicGetOrderPosition(uint32_t music, MusicPosition& position);
    // Position, tempo, speed and playing time together, as one consistent answer.
    bool MusicGetHeard(uint32_t music, MusicHeard& heard);
    // Checked first: false, and nothing changes, when the order or row does not exist.
    bool MusicSetPosition(uint32_t music, int order, int row);
    bool MusicSetChannelVolume(uint32_t music, int channel, int volume); // 0 … 100
    // Faster or slower with the pitch kept (ModulePlayer::SetTempoFactor).
    bool MusicSetTempoFactor(uint32_t music, double factor);
    // Loops a range of rows to the frame (ModulePlayer::SetLoop); endOrder -1: to the song's end.
    bool MusicSetLoop(uint32_t music, int startOrder, int startRow, int endOrder, int endRow);
    bool MusicClearLoop(uint32_t music);
    int MusicGetChannelVolume(uint32_t music, int channel); // -1 on failure
    std::vector<int> MusicGetOrderLengths(uint32_t music);
    double MusicGetLengthSeconds(uint32_t music); // -1 for a bad handle

    void StopAll();
    // Whether any music plays now (not paused or stopped): then a device must not be swapped.
    bool IsMusicPlaying();
    // A real-time device was swapped for another: its first block will be this one. Until it comes,
    // heard times go by it rather than by the closed device's last block.
    void ExpectBlock(const AudioBlockTiming& next);
    size_t GetPendingEventCount() { return dispatcher.GetPendingCount(); }

    // Choose how heard events are delivered: by a thread of ours (real-time devices) or when the
    // device reports frames heard (pulled devices). Real-time delivery starts the thread.
    void SetRealTimeDelivery(bool realTime);
    // Whether the system let the delivery thread run with real-time priority.
    bool IsDeliveryRealTimeScheduled() const { return dispatcher.IsRealTimeScheduled(); }

    // IAudioRenderer
    void Render(float* out, uint32_t frames, const AudioBlockTiming& timing) override;
    void FramesHeard(uint64_t endFrame) override;

private:
    struct SampleEntry;
    struct VoiceEntry;
    struct MusicEntry;
    struct Sync
    {
        uint32_t id;
        MusicSync type;
        SyncCallback callback;
    };

    SampleEntry* FindSample(uint32_t handle);
    VoiceEntry* FindVoice(uint32_t handle);
    MusicEntry* FindMusic(uint32_t handle);
    uint32_t NewVoice(size_t sampleIndex);
    // Appends the voice's share of the next frames to voiceRuns and moves it on.
    void CollectVoiceRuns(VoiceEntry& voice, uint32_t frames);
    void MixMusic(uint32_t index, float* out, uint32_t frames, const AudioBlockTiming& timing);
    void Deliver(const AudioEvent& event);
    void ResetHeard(MusicEntry& music, uint32_t handle);
    double HeardSecondsSince(uint64_t frame) const;
    double HeardPositionOf(const MusicEntry& music) const;
    MusicHeard HeardOf(const MusicEntry& music) const;

    const int sampleRate;
    PriorityInheritanceMutex mutex;
    std::vector<SampleEntry> samples;
    std::vector<VoiceEntry> voices;
    std::vector<MusicEntry> musics;
    std::vector<float> scratch;
    std::vector<sample_sums::Run> voiceRuns; // of the block being rendered
    std::vector<ModuleEvent> foundEvents;
    uint64_t nextStartOrder = 1;
    uint32_t nextSyncId = 1;
    bool realTime = false;
    uint64_t heardFrame = 0;    // pulled devices: every frame before it was heard
    AudioBlockTiming lastBlock; // real-time devices: the newest block and its heard time
    SyncDispatcher dispatcher;
};

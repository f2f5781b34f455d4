#pragma once
// Inside the mixer: how handles are made, and what the mixer keeps per sample, voice and music.
// Only the mixer's own sources include this.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Audio/AudioErrors.h"
#include "Platform/Audio/AudioMixer.h"

namespace mixer_detail
{
// A handle: 2 bits of type, 14 bits of generation (bumped on every reuse), 16 bits of index.
enum HandleType : uint32_t
{
    kSampleHandle = 1,
    kVoiceHandle = 2,
    kMusicHandle = 3,
};

constexpr uint32_t kTypeShift = 30;
constexpr uint32_t kGenerationShift = 16;
constexpr uint32_t kGenerationMask = 0x3fff;
constexpr uint32_t kIndexMask = 0xffff;
constexpr size_t kMaxEntries = kIndexMask + 1;
// Modules render into a scratch buffer of this many frames before being mixed in.
constexpr uint32_t kScratchFrames = 1024;

inline uint32_t MakeHandle(HandleType type, uint16_t generation, size_t index)
{
    return type << kTypeShift | (generation & kGenerationMask) << kGenerationShift | static_cast<uint32_t>(index);
}

inline HandleType TypeOf(uint32_t handle)
{
    return static_cast<HandleType>(handle >> kTypeShift);
}

inline uint16_t GenerationOf(uint32_t handle)
{
    return static_cast<uint16_t>(handle >> kGenerationShift & kGenerationMask);
}

inline size_t IndexOf(uint32_t handle)
{
    return handle & kIndexMask;
}

inline uint16_t NextGeneration(uint16_t generation)
{
    return static_cast<uint16_t>((generation + 1) & kGenerationMask);
}

// Sets the thread's last error and returns false (0 for a handle).
inline bool Fails(AudioError error)
{
    SetLastAudioError(error);
    return false;
}

inline bool Succeeds()
{
    SetLastAudioError(kAudioOk);
    return true;
}
} // namespace mixer_detail

struct AudioMixer::SampleEntry
{
    bool used = false;
    uint16_t generation = 0;
    std::shared_ptr<const SampleData> data;
    int maxVoices = 1;
};

struct AudioMixer::VoiceEntry
{
    bool used = false;
    uint16_t generation = 0;
    size_t sampleIndex = 0;
    size_t position = 0; // next frame to mix
    ChannelState state = ChannelState::Stopped;
    bool loop = false;
    float volume = 1.0f;
    uint64_t startOrder = 0; // smaller started earlier, so it has played longest
};

struct AudioMixer::MusicEntry
{
    bool used = false;
    uint16_t generation = 0;
    std::unique_ptr<ModulePlayer> player;
    ChannelState state = ChannelState::Stopped;
    bool loop = false;
    float volume = 1.0f;
    uint32_t epoch = 0; // bumped by every start, seek and stop: older events are stale
    std::vector<Sync> syncs;
    ModuleSnapshot heard;    // what the listener hears since heardFrame
    double heardFrame = 0.0; // device frame at which that began
};

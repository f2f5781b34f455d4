#pragma once
// The sound card seen by the mixer: something that asks for blocks of float stereo frames and can
// say when a block will be heard. The real device is driven by SDL's audio thread; the offline
// device is pulled by the frame loop and is fully deterministic.
#include <chrono>
#include <cstdint>

using AudioClock = std::chrono::steady_clock;

// Every device of ours plays float stereo at this rate.
constexpr int kAudioSampleRate = 48000;
// The frames a real device asks for at once when the player leaves it to us ("Auto"). The mix is
// cheap: a shipped song with hits costs 0.024 ms of processor time per 512-frame block (0.065 ms at
// the 99th percentile), under 1 % of the 10.7 ms the block lasts. What runs a card dry is the audio thread waking late
// when the cores are busy: with two busy threads bench_underruns counted about 200 underruns a
// minute at 256 frames and none at 512, so Auto starts at 512. On a machine loaded far beyond
// that even 512 runs dry (140 a minute against 12 at 1024), so Auto grows (AutoBufferWatch).
constexpr uint32_t kAutoBufferFrames = 512;

struct AudioBlockTiming
{
    uint64_t firstFrame = 0; // device frame number of the block's first frame
    bool realTime = false;   // heardAt is meaningful only for a device that plays in real time
    AudioClock::time_point heardAt{};
};

class IAudioRenderer
{
public:
    virtual ~IAudioRenderer() = default;

    // Fills frames × 2 interleaved floats. Called on the device's own thread.
    virtual void Render(float* out, uint32_t frames, const AudioBlockTiming& timing) = 0;
    // A pulled device reports that every frame before endFrame has now been heard.
    virtual void FramesHeard(uint64_t endFrame) = 0;
};

class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;

    virtual int GetSampleRate() const = 0;
    virtual uint32_t GetBufferFrames() const = 0;
    virtual bool IsRealTime() const = 0;

    // Pauses and restarts all output: nothing is rendered, and no time passes for the mixer.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;

    // Times the card ran dry since the device opened; a pulled device never does.
    virtual uint64_t GetUnderrunCount() const { return 0; }
};

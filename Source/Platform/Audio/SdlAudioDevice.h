#pragma once
// The sound card, through SDL's audio thread: float stereo at 48 kHz, in blocks of the size asked
// for or, when the card will not take it, of the size it gives. Each block is taken to be heard one
// buffer after it was asked for (the block before it is playing meanwhile); module events are
// delivered by that estimate. Blocks the card got too late are counted (UnderrunDetector).
#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/UnderrunDetector.h"

class SdlAudioDevice : public IAudioDevice
{
public:
    // Opens the default output device asking for blocks of wantedFrames and starts it (or leaves it
    // paused); its frames are numbered from firstFrame (a reopened device goes on from the one
    // before). Throws device_error (kAudioDeviceUnavailable, SDL's text) when there is none.
    explicit SdlAudioDevice(IAudioRenderer& renderer, uint32_t wantedFrames = kAutoBufferFrames,
                            uint64_t firstFrame = 0, bool startPaused = false);
    ~SdlAudioDevice() override;

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int GetSampleRate() const override { return kAudioSampleRate; }
    // What the card gave, which may differ from what was asked for.
    uint32_t GetBufferFrames() const override { return bufferFrames; }
    uint32_t GetWantedFrames() const { return wantedFrames; }
    bool IsRealTime() const override { return true; }
    void Pause() override;
    void Resume() override;
    bool IsPaused() const override { return paused; }
    uint64_t GetUnderrunCount() const override { return underruns.load(std::memory_order_relaxed); }

    // The frame number of the next block. Exact only while paused: SDL's pause waits out a callback
    // under way and calls no other.
    uint64_t GetNextFrame() const { return framesRendered; }

    // The SDL driver in use ("pulseaudio", "alsa", "dummy" …), for the log.
    const char* GetDriverName() const;

private:
    static void Callback(void* user, Uint8* stream, int length);

    IAudioRenderer& renderer;
    SDL_AudioDeviceID device = 0;
    uint32_t wantedFrames;
    uint32_t bufferFrames;
    uint64_t framesRendered = 0; // touched only on SDL's audio thread while it runs
    bool paused = false;
    // Audio thread only, apart from the flag that tells it to start over after a pause.
    UnderrunDetector detector;
    std::atomic<bool> restartTiming{false};
    std::atomic<uint64_t> underruns{0};
};

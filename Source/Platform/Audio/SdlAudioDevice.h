#pragma once
// The sound card, through SDL's audio thread: float stereo at 48 kHz, asked for 512 frames at a time.
// Each block is taken to be heard one buffer after it was asked for (the block before it is playing
// meanwhile); module events are delivered by that estimate.
#include <SDL2/SDL.h>
#include <cstdint>

#include "Platform/Audio/AudioDevice.h"

class SdlAudioDevice : public IAudioDevice
{
public:
    // Opens the default output device and starts it. Throws device_error (kAudioDeviceUnavailable,
    // SDL's text) when there is none.
    explicit SdlAudioDevice(IAudioRenderer& renderer);
    ~SdlAudioDevice() override;

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int GetSampleRate() const override { return kAudioSampleRate; }
    uint32_t GetBufferFrames() const override { return bufferFrames; }
    bool IsRealTime() const override { return true; }
    void Pause() override;
    void Resume() override;
    bool IsPaused() const override { return paused; }

    // The SDL driver in use ("pulseaudio", "alsa", "dummy" …), for the log.
    const char* GetDriverName() const;

private:
    static void Callback(void* user, Uint8* stream, int length);

    IAudioRenderer& renderer;
    SDL_AudioDeviceID device = 0;
    uint32_t bufferFrames = kAudioBufferFrames;
    uint64_t framesRendered = 0; // touched only on SDL's audio thread
    bool paused = false;
};

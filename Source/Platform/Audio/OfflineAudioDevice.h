#pragma once
// The audio device of tests, benchmarks and --headless runs: nothing plays, and time passes only
// when the frame loop pulls it. Each RenderUpdate mixes exactly the frames of one 0.02 s update and
// then reports them heard, so module events reach their listeners in the update whose frames hold
// them: the same run always hears the same thing at the same update.
#include <cstdint>
#include <vector>

#include "Platform/Audio/AudioDevice.h"

class OfflineAudioDevice : public IAudioDevice
{
public:
    // 960 frames at 48 kHz is one update of the frame loop.
    static constexpr uint32_t kFramesPerUpdate = kAudioSampleRate / 50;

    explicit OfflineAudioDevice(IAudioRenderer& renderer, uint32_t framesPerUpdate = kFramesPerUpdate);

    // Mixes the frames of one update and hands on what was heard in them. Does nothing while paused.
    void RenderUpdate();
    // The same for any number of frames.
    void RenderFrames(uint32_t frames);

    // What the last render produced, interleaved stereo.
    const std::vector<float>& GetLastOutput() const { return output; }
    uint64_t GetFramesRendered() const { return framesRendered; }

    int GetSampleRate() const override { return kAudioSampleRate; }
    uint32_t GetBufferFrames() const override { return framesPerUpdate; }
    bool IsRealTime() const override { return false; }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }
    bool IsPaused() const override { return paused; }

private:
    IAudioRenderer& renderer;
    uint32_t framesPerUpdate;
    uint64_t framesRendered = 0;
    bool paused = false;
    std::vector<float> output;
};

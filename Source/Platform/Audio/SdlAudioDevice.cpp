#include "Platform/Audio/SdlAudioDevice.h"

#include <string>

#include "Base/Errors.h"
#include "Platform/Audio/AudioErrors.h"

SdlAudioDevice::SdlAudioDevice(IAudioRenderer& renderer, uint32_t wantedFrames, uint64_t firstFrame, bool startPaused)
    : renderer(renderer), wantedFrames(wantedFrames), bufferFrames(wantedFrames), framesRendered(firstFrame)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        SetLastAudioError(kAudioDeviceUnavailable);
        throw device_error(__FILE__, __LINE__, "The sound device could not be started", kAudioDeviceUnavailable,
                           SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kAudioSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(wantedFrames);
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts to the card's own format and rate, as we always mix ours; but the block size is
    // the card's, so that the latency shown and the heard times are the card's own.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0)
    {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SetLastAudioError(kAudioDeviceUnavailable);
        throw device_error(__FILE__, __LINE__, "No sound device could be opened", kAudioDeviceUnavailable, reason);
    }
    bufferFrames = obtained.samples;
    paused = startPaused;
    if (!startPaused)
        SDL_PauseAudioDevice(device, 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
    SDL_CloseAudioDevice(device); // waits for a callback under way
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pause()
{
    SDL_PauseAudioDevice(device, 1);
    paused = true;
}

void SdlAudioDevice::Resume()
{
    // Nothing was queued while paused: the first block after it is no late one.
    restartTiming.store(true, std::memory_order_relaxed);
    SDL_PauseAudioDevice(device, 0);
    paused = false;
}

const char* SdlAudioDevice::GetDriverName() const
{
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

void SdlAudioDevice::Callback(void* user, Uint8* stream, int length)
{
    auto* self = static_cast<SdlAudioDevice*>(user);
    const AudioClock::time_point askedAt = AudioClock::now();
    const uint32_t frames = static_cast<uint32_t>(length) / (2 * sizeof(float));
    AudioBlockTiming timing;
    timing.firstFrame = self->framesRendered;
    timing.realTime = true;
    // The block just asked for follows the one now playing, so it starts one buffer from now.
    timing.heardAt = askedAt + std::chrono::duration_cast<AudioClock::duration>(
                                   std::chrono::duration<double>(double(self->bufferFrames) / kAudioSampleRate));
    self->renderer.Render(reinterpret_cast<float*>(stream), frames, timing);
    self->framesRendered += frames;
    if (self->restartTiming.exchange(false, std::memory_order_relaxed))
        self->detector.Restart();
    if (self->detector.OnBlock(askedAt, AudioClock::now(), frames, kAudioSampleRate))
        self->underruns.fetch_add(1, std::memory_order_relaxed);
}

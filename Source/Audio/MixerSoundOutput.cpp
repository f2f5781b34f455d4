// MixerSoundManager: the sound card itself, its buffer, and the underruns it had.
#include <chrono>

#include "Audio/MixerSoundManager.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/SdlAudioDevice.h"

namespace
{
// After the first underrun line, lines are at least this many clock ms apart.
constexpr uint32_t kUnderrunLogIntervalMs = 1000;

double MsOf(uint32_t frames)
{
    // Uses the fixed kAudioSampleRate, not the rate that the card reports.
    return frames * 1000.0 / kAudioSampleRate;
}
} // namespace

uint32_t MixerSoundManager::WantedFramesOf(uint32_t bufferChoice) const
{
    // A fixed choice is asked for as it is; only Auto depends on autoGrown.
    if (bufferChoice != SoundSettings::kAutoBuffer)
        return bufferChoice;
    return autoGrown ? AutoBufferWatch::kLargerFrames : kAutoBufferFrames;
}

void MixerSoundManager::OpenDevice()
{
    // SDL's device_error passes up; StartSound turns it into a MixerSoundManagerException.
    auto real = std::make_unique<SdlAudioDevice>(*mixer, WantedFramesOf(settings.bufferFrames));
    LOG("Sound output: SDL driver \"%s\", %d Hz, %u frames a buffer (%u asked for, %.1f ms)\n", real->GetDriverName(),
        real->GetSampleRate(), real->GetBufferFrames(), real->GetWantedFrames(), MsOf(real->GetBufferFrames()));
    device = std::move(real);
}

void MixerSoundManager::SetBufferChoice(uint32_t bufferFrames)
{
    settings.bufferFrames = bufferFrames;
    SaveSettings();
    // A change is pending only when an SDL card is open and would get a different number of
    // frames. Example: Auto on a card opened at kAutoBufferFrames, with Auto not grown, leaves
    // nothing pending.
    bufferChangePending = GetDeviceWantedFrames() != 0 && GetDeviceWantedFrames() != WantedFramesOf(bufferFrames);
    ServiceOutput();
}

void MixerSoundManager::ServiceOutput()
{
    // The watch runs first, so a growth it decides can be applied by the reopen in the same call.
    WatchAutoBuffer();
    // While music plays, the flag stays set, and a later call reopens the card once no music
    // plays.
    if (bufferChangePending && !mixer->IsMusicPlaying())
        ReopenDevice();
    LogNewUnderruns();
}

void MixerSoundManager::WatchAutoBuffer()
{
    // Acts only for Auto, only once, and only with an SDL card open.
    if (settings.bufferFrames != SoundSettings::kAutoBuffer || autoGrown || GetDeviceWantedFrames() == 0)
        return;
    // The count spans every reopen, so underruns of cards already closed still count toward the
    // window.
    if (!autoWatch.ShouldGrow(clock.Now(), GetUnderrunCount()))
        return;
    autoGrown = true;
    // Nothing is pending if the open card was already asked for kLargerFrames.
    bufferChangePending = GetDeviceWantedFrames() != WantedFramesOf(SoundSettings::kAutoBuffer);
    LOG("Audio buffer Auto: the card ran dry %llu times within %u s at %u frames; %u frames from now on\n",
        static_cast<unsigned long long>(AutoBufferWatch::kUnderrunLimit), AutoBufferWatch::kWindowMs / 1000,
        GetDeviceWantedFrames(), AutoBufferWatch::kLargerFrames);
}

void MixerSoundManager::ReopenDevice()
{
    // The flag is cleared first, so a reopen that fails or finds no SDL card is not tried again on
    // every update.
    bufferChangePending = false;
    auto* old = dynamic_cast<SdlAudioDevice*>(device.get());
    if (old == nullptr)
        return;
    const uint32_t wanted = WantedFramesOf(settings.bufferFrames);
    const uint32_t oldWanted = old->GetWantedFrames();
    const bool wasPaused = old->IsPaused();
    // SDL's pause waits out a callback under way and starts none: the next frame is final.
    old->Pause();
    // Read after the pause, so it is the first frame the new card must deliver.
    const uint64_t nextFrame = old->GetNextFrame();
    // The closed card's underruns are kept, so GetUnderrunCount keeps growing across reopens.
    closedUnderruns += old->GetUnderrunCount();
    device.reset();
    std::unique_ptr<SdlAudioDevice> real;
    // Tries the new size first, then the old card's size. If a new size fails, the card reopens as
    // before.
    for (const uint32_t frames : {wanted, oldWanted})
    {
        try
        {
            // A card that was paused before stays paused.
            real = std::make_unique<SdlAudioDevice>(*mixer, frames, nextFrame, wasPaused);
            break;
        }
        catch (const device_error& error)
        {
            LOG("The sound device could not be opened with %u frames a buffer: %s\n", frames, error.what());
        }
    }
    if (real == nullptr)
        return; // silent from now on; every sound call stays harmless
    // The mixer reckons heard times from the newest block: until the new card asks for its first,
    // that is the first it will ask for, not the closed card's last.
    AudioBlockTiming first;
    first.firstFrame = nextFrame;
    first.realTime = true;
    // heardAt is set one buffer of the new card later than now.
    first.heardAt = AudioClock::now() + std::chrono::duration_cast<AudioClock::duration>(
                                            std::chrono::duration<double>(MsOf(real->GetBufferFrames()) / 1000.0));
    mixer->ExpectBlock(first);
    LOG("Sound output reopened: %u frames a buffer (%u asked for, %.1f ms)\n", real->GetBufferFrames(),
        real->GetWantedFrames(), MsOf(real->GetBufferFrames()));
    device = std::move(real);
}

void MixerSoundManager::LogNewUnderruns()
{
    const uint64_t count = GetUnderrunCount();
    if (count <= loggedUnderruns)
        return;
    const uint32_t now = clock.Now();
    // The first underrun is logged at once; later ones wait out the interval. Example: after a
    // line at 0 ms, underruns at 100 and 500 ms appear together in one line at the first call from
    // 1000 ms on.
    if (loggedUnderruns != 0 && now - lastUnderrunLog < kUnderrunLogIntervalMs)
        return;
    LOG("Audio underrun: %llu so far (buffer %u frames)\n", static_cast<unsigned long long>(count),
        GetDeviceBufferFrames());
    loggedUnderruns = count;
    lastUnderrunLog = now;
}

uint64_t MixerSoundManager::GetUnderrunCount() const
{
    return closedUnderruns + (device != nullptr ? device->GetUnderrunCount() : 0);
}

uint32_t MixerSoundManager::GetDeviceBufferFrames() const
{
    // Reports 0 for the offline device, so the latency also reads 0 without a card.
    return device != nullptr && device->IsRealTime() ? device->GetBufferFrames() : 0;
}

double MixerSoundManager::GetOutputLatencyMs() const
{
    return MsOf(GetDeviceBufferFrames());
}

uint32_t MixerSoundManager::GetDeviceWantedFrames() const
{
    // Only an SDL card has wanted frames; 0 tells callers that no card is open.
    const auto* real = dynamic_cast<const SdlAudioDevice*>(device.get());
    return real != nullptr ? real->GetWantedFrames() : 0;
}

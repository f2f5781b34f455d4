#include "Platform/Audio/OfflineAudioDevice.h"

OfflineAudioDevice::OfflineAudioDevice(IAudioRenderer& renderer, uint32_t framesPerUpdate)
    : renderer(renderer), framesPerUpdate(framesPerUpdate)
{
}

void OfflineAudioDevice::RenderUpdate()
{
    RenderFrames(framesPerUpdate);
}

void OfflineAudioDevice::RenderFrames(uint32_t frames)
{
    if (paused || frames == 0)
        return;
    output.resize(2 * static_cast<size_t>(frames));
    AudioBlockTiming timing;
    timing.firstFrame = framesRendered;
    renderer.Render(output.data(), frames, timing);
    framesRendered += frames;
    // Nothing stands between mixing and the listener here: the block is heard as soon as it exists.
    renderer.FramesHeard(framesRendered);
}

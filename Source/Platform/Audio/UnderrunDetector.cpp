/*
 * Judges each callback by itself against the queue end the one before left, then moves that end
 * on.
 */
#include "Platform/Audio/UnderrunDetector.h"

#include <algorithm>

bool UnderrunDetector::OnBlock(AudioClock::time_point askedAt, AudioClock::time_point doneAt, uint32_t frames,
                               int sampleRate)
{
    const auto block = std::chrono::duration_cast<AudioClock::duration>(
        std::chrono::duration<double>(static_cast<double>(frames) / sampleRate));
    const bool lateBlock = started && doneAt > queuedUntil;
    const bool slowMix = doneAt - askedAt > block;
    // At 48 kHz, 480 frames last 10 ms; asked at 0 and done at 3 ms, the queued audio lasts until
    // max(10, 3) + 10 = 20 ms.
    queuedUntil = std::max(askedAt + block, doneAt) + block;
    started = true;
    return lateBlock || slowMix;
}

#pragma once
// Tells from a device callback's own timing when the sound card ran dry, as SDL2 never says so.
//
// SDL's drivers ask for the next block once the card has room for it: one block is still queued
// (playing) when a callback starts, and the block mixed in it plays after that one. So the audio
// queued after a callback lasts until max(askedAt + block, doneAt) + block. The card ran dry when
// a block was ready only after that (its callback came late: the thread stalled or was starved),
// or when the mix took longer than the block it made lasts. The rule looks at one callback at a
// time, so a device a little faster or slower than its nominal rate never adds up to a count
// (SDL's dummy driver sleeps whole milliseconds and asks a little early). A stall over several
// blocks is one dropout, counted once.
#include <cstdint>

#include "Platform/Audio/AudioDevice.h"

class UnderrunDetector
{
public:
    // A block of frames asked for at askedAt and mixed by doneAt; true when the card ran dry.
    bool OnBlock(AudioClock::time_point askedAt, AudioClock::time_point doneAt, uint32_t frames, int sampleRate);
    // Forgets the stream so far: after a pause nothing was queued, on purpose.
    void Restart() { started = false; }

private:
    bool started = false;
    AudioClock::time_point queuedUntil{};
};

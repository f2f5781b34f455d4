#pragma once
// "Auto" opens the sound card with the smallest buffer that held under load (kAutoBufferFrames)
// and moves up to a larger one when the card keeps running dry on this machine anyway: a few
// underruns within half a minute. One stray underrun (a page fault, a busy moment) keeps the size.
#include <cstdint>

class AutoBufferWatch
{
public:
    static constexpr uint32_t kLargerFrames = 1024;
    static constexpr uint64_t kUnderrunLimit = 3;
    static constexpr uint32_t kWindowMs = 30000;

    // Called now and then with the clock (ms) and the underruns counted so far; true once, when
    // the card ran dry kUnderrunLimit times within kWindowMs.
    bool ShouldGrow(uint32_t nowMs, uint64_t underruns);
    void Reset() { started = false; }

private:
    bool started = false;
    uint32_t windowStart = 0;
    uint64_t underrunsAtStart = 0;
};

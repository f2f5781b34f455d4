#pragma once
// The song's time as frames are drawn for it. The heard time follows the sound card's blocks, so
// between them it wavers by the audio thread's wake-ups; a dot drawn from it moves unevenly from
// frame to frame. This clock runs at the input clock's steady pace and leans a little towards the
// heard time at each reading, taking the heard time at once when the two part by more than a jump
// (a seek, a loop, a pause, a late start).
class SteadySongClock
{
public:
    // How far the steady time moves towards the heard one at each reading.
    static constexpr double kPull = 0.05;
    // Apart by more than this (ms), the heard time is taken as it is.
    static constexpr double kJumpMs = 40.0;

    // The steady song time (ms) at inputSeconds, the heard song time then being heardMs.
    double At(double inputSeconds, double heardMs);
    // The next reading takes the heard time as it is.
    void Reset() { started = false; }

private:
    bool started = false;
    double lastInputSeconds = 0.0;
    double lastMs = 0.0;
};

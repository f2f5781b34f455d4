#pragma once
// Where a falling dot was drawn in a frame and where the heard music had it when that frame was
// seen: the measure of smooth motion. The traced dot is the one two steps off; its places are given
// as steps before its arrival, so that only the music moves it.
class IBeatClock;

struct FrameMotion
{
    double shownAt = 0.0; // input-clock seconds
    float drawnStepsBefore = 0.0f;
    float heardStepsBefore = 0.0f;
    int stepsShown = 12;
};

// The traced dot's steps before its arrival elapsedMs after the last step, as the dots are drawn.
float TracedDotStepsBefore(float elapsedMs, const IBeatClock& clock, float visualOffsetMs);

#pragma once
// Where a falling dot was drawn in a frame and where the heard music had it when that frame was
// seen: the measure of smooth motion. The traced dot is the one two steps off, falling towards the
// ring's starting place, so that only the music moves it.
#include "Base/Geometry.h"

class IBeatClock;

struct FrameMotion
{
    double shownAt = 0.0; // input-clock seconds
    Vector2f drawn;
    Vector2f heard;
};

// The traced dot's place elapsedMs after the last step, as the dots are drawn.
Vector2f TracedDotAt(float elapsedMs, const IBeatClock& clock, float visualOffsetMs, int stepsShown);

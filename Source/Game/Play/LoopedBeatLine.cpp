#include "Game/Play/LoopedBeatLine.h"

#include "Game/Music/MusicManager.h"

void LoopedBeatLine::SetLoop(int first, int last)
{
    leadIn = first;
    end = last;
}

int LoopedBeatLine::StepOfLine(int step) const
{
    if (!IsLooping() || step < end)
        return step;
    return leadIn + (step - end) % (end - leadIn);
}

int LoopedBeatLine::GetLastStep() const
{
    return IsLooping() ? MusicManager::kEndlessSteps : line.GetLastStep();
}

int LoopedBeatLine::GetStepAtOrBefore(int step) const
{
    // Past the loop's end there is always a beat to come: the choreography never ends.
    if (IsLooping() && step >= end)
        return step;
    return line.GetStepAtOrBefore(step);
}

#pragma once
// The choreography of a song as the music clock and the beat stream see it: for each step, the
// beat that arrives (if any), and how many tracker rows make one step.
#include "Framework/Name.h"

class IBeat;

class IBeatLine
{
public:
    virtual ~IBeatLine() = default;
    virtual Name GetName() const = 0;
    // A beat of a type other than None is stored for the step.
    virtual bool HasBeat(int step) const = 0;
    // The largest step with a stored beat; -1 when there is none.
    virtual int GetLastStep() const = 0;
    // The largest stored step not greater than step, or -1.
    virtual int GetStepAtOrBefore(int step) const = 0;
    virtual int GetRowsPerBeat(int step) const = 0;
    // Whether the line's steps are the song's steps as heard, one after another (a step on every
    // rows-per-beat row of the order list, each counted once, in rising order), rather than a row's
    // place in the order list divided by the rows per beat. The two differ only where the song
    // breaks, jumps or loops.
    virtual bool CountsHeardSteps() const { return false; }
    // The stored beat, or null (always null for a negative step).
    virtual const IBeat* GetBeat(int step) const = 0;
};

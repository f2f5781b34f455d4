#pragma once
// A beat line seen through a practice loop: its steps up to the loop's end are the line's own,
// and after it the loop's steps come round again for ever, from the lead-in. The music clock's
// steps count on across the loops, so everything that reads the line by step (the judge, the
// dots, the autoplayer) sees the loop's beats coming as they will be played.
#include "Game/Levels/IBeatLine.h"

class LoopedBeatLine : public IBeatLine
{
public:
    // The line must outlive the view; until SetLoop it is the line itself.
    explicit LoopedBeatLine(const IBeatLine& line) : line(line) {}

    // Steps leadIn … end - 1 play again after step end - 1; end > leadIn.
    void SetLoop(int leadIn, int end);
    bool IsLooping() const { return end > leadIn; }
    // The line's own step that a step of the clock plays.
    int StepOfLine(int step) const;

    Name GetName() const override { return line.GetName(); }
    bool HasBeat(int step) const override { return line.HasBeat(StepOfLine(step)); }
    // Endless while it loops.
    int GetLastStep() const override;
    int GetStepAtOrBefore(int step) const override;
    int GetRowsPerBeat(int step) const override { return line.GetRowsPerBeat(StepOfLine(step)); }
    const IBeat* GetBeat(int step) const override { return line.GetBeat(StepOfLine(step)); }

private:
    const IBeatLine& line;
    int leadIn = 0;
    int end = 0;
};

#pragma once
// A beat line made of segments, each another line that answers from its start step on; the
// tutorial script switches lines this way as its lesson grows. The segments are borrowed and
// asked with the unchanged step.
#include <map>

#include "Game/Levels/IBeatLine.h"

class MultiBeatLine : public IBeatLine
{
public:
    // A later segment at the same start replaces the earlier one. Null removes the start.
    void SetSegment(int start, const IBeatLine* line);
    const std::map<int, const IBeatLine*>& GetSegments() const { return segments; }
    void Clear() { segments.clear(); }

    Name GetName() const override { return Name(); }
    bool HasBeat(int step) const override;
    int GetLastStep() const override;
    int GetStepAtOrBefore(int step) const override;
    // The first segment whose start is not after the step, else the last; 4 without segments.
    int GetRowsPerBeat(int step) const override;
    const IBeat* GetBeat(int step) const override;

private:
    // The segment with the largest start not greater than step, or null.
    const IBeatLine* SegmentAt(int step) const;

    std::map<int, const IBeatLine*> segments;
};

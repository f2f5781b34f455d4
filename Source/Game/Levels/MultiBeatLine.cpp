/*
 * Routes most queries to the segment with the largest start not after the step. The last-step and
 * at-or-before searches instead ask every segment, from the latest start down, and take the first
 * answer that is not -1.
 */
#include "Game/Levels/MultiBeatLine.h"

void MultiBeatLine::SetSegment(int start, const IBeatLine* line)
{
    if (line == nullptr)
        segments.erase(start);
    else
        segments[start] = line;
}

const IBeatLine* MultiBeatLine::SegmentAt(int step) const
{
    // With starts 0 and 10: step 12 finds 10, step 5 finds 0, and step -1 finds none.
    auto it = segments.upper_bound(step);
    if (it == segments.begin())
        return nullptr;
    return std::prev(it)->second;
}

bool MultiBeatLine::HasBeat(int step) const
{
    const IBeatLine* segment = SegmentAt(step);
    return segment != nullptr && segment->HasBeat(step);
}

const IBeat* MultiBeatLine::GetBeat(int step) const
{
    const IBeatLine* segment = SegmentAt(step);
    return segment == nullptr ? nullptr : segment->GetBeat(step);
}

int MultiBeatLine::GetLastStep() const
{
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
    {
        const int last = it->second->GetLastStep();
        if (last != -1)
            return last;
    }
    return -1;
}

int MultiBeatLine::GetStepAtOrBefore(int step) const
{
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
    {
        const int found = it->second->GetStepAtOrBefore(step);
        if (found != -1)
            return found;
    }
    return -1;
}

int MultiBeatLine::GetRowsPerBeat(int step) const
{
    if (segments.empty())
        return 4;
    // Starts are visited in rising order, so the lowest start answers whenever it is not after
    // step. Only a step before every start falls through to the last segment.
    for (const auto& [start, line] : segments)
    {
        if (start <= step)
            return line->GetRowsPerBeat(step);
    }
    return segments.rbegin()->second->GetRowsPerBeat(step);
}

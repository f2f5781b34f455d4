/*
 * Keeps pending calls unsorted and runs the earliest due one, one at a time.
 */
#include "Game/Trophies/CueTimeline.h"

#include <algorithm>

void CueTimeline::At(float seconds, std::function<void()> call)
{
    // A negative delay counts as zero.
    cues.push_back(Cue{now + std::max(0.0f, seconds), std::move(call)});
}

void CueTimeline::Advance(float step)
{
    now += step;
    for (;;)
    {
        auto next = std::min_element(cues.begin(), cues.end(),
                                     [](const Cue& a, const Cue& b) { return a.due < b.due; });
        if (next == cues.end() || next->due > now)
            return;
        // The call is moved out and erased before it runs, because it may add cues and invalidate
        // the iterator. Ties run in the order they were added.
        std::function<void()> call = std::move(next->call);
        cues.erase(next);
        if (call)
            call();
    }
}

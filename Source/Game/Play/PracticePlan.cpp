/*
 * Checks a practice plan, steps its speed by notches, and turns its 1-based bar numbers into the
 * beat-line step range that PracticeLoop loops over.
 */
#include "Game/Play/PracticePlan.h"

#include <algorithm>

std::string PracticePlan::Problem() const
{
    // The checks run in order and only the first failure is reported; for example, 52 % passes the
    // range check and then fails the step check.
    if (speedPercent < kMinSpeedPercent || speedPercent > kMaxSpeedPercent)
        return "the speed must be from " + std::to_string(kMinSpeedPercent) + " to " +
               std::to_string(kMaxSpeedPercent) + " %";
    if (speedPercent % kSpeedStepPercent != 0)
        return "the speed goes in steps of " + std::to_string(kSpeedStepPercent) + " %";
    if (firstBar < 1)
        return "the first bar is 1 or later";
    if (lastBar != 0 && lastBar < firstBar)
        return "the last bar comes before the first";
    if (loops < 0)
        return "the number of loops cannot be negative";
    return {};
}

int PracticePlan::StepSpeed(int percent, int notches)
{
    // Example: 145 % plus two notches is 155, which is clamped to 150.
    return std::clamp(percent + notches * kSpeedStepPercent, kMinSpeedPercent, kMaxSpeedPercent);
}

PracticeRange RangeOf(const PracticePlan& plan, int songSteps)
{
    PracticeRange range;
    // A last bar the song does not fill is a bar all the same, ending with the song's last step.
    const int steps = std::max(1, songSteps);
    // Rounds up. For 30 steps: (30 + 3) / 4 = 8 bars. With firstBar 3 and lastBar 0 this gives
    // bars 3 to 8, first 8, end min(32, 30) = 30, and leadIn 4.
    range.songBars = (steps + PracticePlan::kStepsPerBar - 1) / PracticePlan::kStepsPerBar;
    range.firstBar = std::clamp(plan.firstBar, 1, range.songBars);
    range.lastBar = plan.lastBar <= 0 ? range.songBars : std::clamp(plan.lastBar, range.firstBar, range.songBars);
    range.first = (range.firstBar - 1) * PracticePlan::kStepsPerBar;
    range.end = std::min(range.lastBar * PracticePlan::kStepsPerBar, steps);
    // Bar 1 has no bar before it, so its lead-in is step 0, the range's own first step.
    range.leadIn = std::max(0, range.first - PracticePlan::kStepsPerBar);
    return range;
}

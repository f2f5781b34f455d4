#include "Framework/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace
{
// A frame that starts within this share of a refresh after the last present follows it at once.
constexpr double kBackToBackShare = 0.25;
// The shortest and longest refresh taken from what the presents show.
constexpr double kShortestPeriod = 1.0 / 480.0;
constexpr double kLongestPeriod = 1.0 / 24.0;
constexpr double kSmoothing = 0.1;
// How fast the frame cost comes down after a slow frame (a share a frame), and the slack kept.
constexpr double kCostEasing = 0.02;
constexpr double kCostSlack = 0.001;
// Frames later than this start the paced grid again.
constexpr double kLongestStall = 0.25;
} // namespace

FramePacer::FramePacer(double refreshHz, Sync sync)
    : period(1.0 / (refreshHz > 0.0 ? refreshHz : kDefaultRefreshHz)), sync(sync), nominalPeriod(period)
{
}

double FramePacer::NextDrawAt() const
{
    if (lastShown < 0.0)
        return 0.0;
    // Synced, the present waits for the refresh; paced, the frame is drawn to be done by its turn.
    return sync == Sync::Display ? lastShown : lastShown + period - frameCost - kCostSlack;
}

double FramePacer::ShowTimeOf(double now) const
{
    if (lastShown < 0.0)
        return now + frameCost;
    if (sync == Sync::Paced)
    {
        // A frame a little late keeps its turn on the grid; one that misses it by half a refresh
        // or more takes a later turn, as a display would show it at a later refresh.
        const double turn = lastShown + period;
        const double late = now + frameCost - turn;
        return late > 0.5 * period ? turn + std::ceil(late / period - 0.5) * period : turn;
    }
    // The first refresh after the last one that the frame can still make.
    const double refreshes = std::max(1.0, std::ceil((now - lastShown) / period));
    return lastShown + refreshes * period;
}

void FramePacer::Presented(double drawStart, double presentEnd)
{
    const double planned = ShowTimeOf(drawStart);
    const bool followsAtOnce = lastShown >= 0.0 && drawStart - lastShown < kBackToBackShare * period;
    if (sync == Sync::Display)
    {
        if (followsAtOnce)
        {
            const double wait = presentEnd - lastShown;
            meanWait = backToBack == 0 ? wait : meanWait + kSmoothing * (wait - meanWait);
            ++backToBack;
            if (backToBack >= kFramesToJudgeSync)
            {
                if (meanWait < kNoSyncShare * nominalPeriod)
                {
                    // The presents never waited: nothing holds the frames to the display.
                    sync = Sync::Paced;
                    period = nominalPeriod;
                }
                else
                {
                    period = std::clamp(meanWait, kShortestPeriod, kLongestPeriod);
                }
            }
        }
        lastShown = presentEnd;
        return;
    }
    const double cost = presentEnd - drawStart;
    frameCost = cost > frameCost ? cost : frameCost + kCostEasing * (cost - frameCost);
    frameCost = std::min(frameCost, period);
    // Kept on the grid: a frame seen late counts as seen at the turn nearest to it; a long stall
    // starts the grid again.
    // An early one counts as seen at its own turn, so no turn is ever taken twice.
    const double off = presentEnd - planned;
    if (off < 0.5 * period)
        lastShown = planned;
    else if (off < kLongestStall)
        lastShown = planned + std::round(off / period) * period;
    else
        lastShown = presentEnd;
}

void FramePacer::Unshown(double drawStart)
{
    lastShown = ShowTimeOf(drawStart);
}

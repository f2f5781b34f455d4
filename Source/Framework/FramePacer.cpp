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
    return sync == Sync::Display ? lastShown : lastShown + period - frameCost;
}

double FramePacer::ShowTimeOf(double now) const
{
    if (lastShown < 0.0)
        return now + frameCost;
    if (sync == Sync::Paced)
    {
        // A frame a little late keeps its turn on the grid; one that missed it by half a refresh
        // or more is seen when it is done.
        const double turn = lastShown + period;
        return now + frameCost > turn + 0.5 * period ? now + frameCost : turn;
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
    frameCost = cost > frameCost ? cost : frameCost + kSmoothing * (cost - frameCost);
    frameCost = std::min(frameCost, period);
    // Kept on the grid while the frames make their turns; a late one starts the grid again.
    lastShown = std::fabs(presentEnd - planned) < 0.5 * period ? planned : presentEnd;
}

void FramePacer::Unshown(double drawStart)
{
    lastShown = ShowTimeOf(drawStart);
}

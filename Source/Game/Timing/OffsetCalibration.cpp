/*
 * Turns taps into offsets from their nearest beat, and reports the median offset and the median
 * absolute deviation once enough taps exist.
 */
#include "Game/Timing/OffsetCalibration.h"

#include <algorithm>
#include <cmath>

namespace
{
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // Needs a non-empty list; both callers only reach it with at least kMinTaps values.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
} // namespace

OffsetCalibration::OffsetCalibration(double firstBeatMs, double periodMs)
    : firstBeatMs(firstBeatMs), periodMs(periodMs > 0.0 ? periodMs : 500.0)
{
}

void OffsetCalibration::AddTap(double tapMs)
{
    if (!std::isfinite(tapMs))
        return;
    // Rounds to the nearest beat, never one before beat 0. With the first beat at 1000 and a 500
    // ms period, a tap at 1620 gives +120 and a tap at 700 gives -300.
    const double beat = std::max(0.0, std::round((tapMs - firstBeatMs) / periodMs));
    offsets.push_back(tapMs - (firstBeatMs + beat * periodMs));
}

std::optional<double> OffsetCalibration::GetProposedOffset() const
{
    if (GetTapCount() < kMinTaps)
        return std::nullopt;
    return Median(offsets);
}

std::optional<double> OffsetCalibration::GetSpread() const
{
    const std::optional<double> median = GetProposedOffset();
    if (!median)
        return std::nullopt;
    std::vector<double> distances;
    distances.reserve(offsets.size());
    for (double offset : offsets)
        distances.push_back(std::abs(offset - *median));
    return Median(distances);
}

/*
 * Keeps every finite click offset along with a histogram of them; the bins are sized once, and
 * Clear empties them without resizing.
 */
#include "Game/Timing/HitErrorStats.h"

#include <algorithm>
#include <cmath>

HitErrorStats::HitErrorStats(double rangeMs, double binMs)
    : rangeMs(rangeMs > 0.0 ? rangeMs : 150.0), binMs(binMs > 0.0 ? binMs : 10.0)
{
    // Non-positive arguments fall back to 150 and 10; those give ceil(300 / 10) = 30 bins.
    const int count = std::max(1, static_cast<int>(std::ceil(2.0 * this->rangeMs / this->binMs)));
    bins.assign(static_cast<size_t>(count), 0);
}

int HitErrorStats::BinOf(double offsetMs) const
{
    // Bin 0 starts at -rangeMs, so with 150 and 10 an offset of -3 falls in floor(147 / 10) = 14.
    const int index = static_cast<int>(std::floor((offsetMs + rangeMs) / binMs));
    return std::clamp(index, 0, GetBinCount() - 1);
}

void HitErrorStats::Add(double offsetMs)
{
    // NaN and infinities are dropped, so they count in neither the bins nor the mean.
    if (!std::isfinite(offsetMs))
        return;
    offsets.push_back(offsetMs);
    ++bins[static_cast<size_t>(BinOf(offsetMs))];
}

void HitErrorStats::Clear()
{
    offsets.clear();
    std::fill(bins.begin(), bins.end(), 0);
}

double HitErrorStats::GetMean() const
{
    if (offsets.empty())
        return 0.0;
    double sum = 0.0;
    for (double offset : offsets)
        sum += offset;
    return sum / static_cast<double>(offsets.size());
}

double HitErrorStats::GetSpread() const
{
    if (offsets.size() < 2)
        return 0.0;
    const double mean = GetMean();
    double squares = 0.0;
    for (double offset : offsets)
        squares += (offset - mean) * (offset - mean);
    // Divides by the count, not count - 1.
    return std::sqrt(squares / static_cast<double>(offsets.size()));
}

int HitErrorStats::GetLargestBin() const
{
    return bins.empty() ? 0 : *std::max_element(bins.begin(), bins.end());
}

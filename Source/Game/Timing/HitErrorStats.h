#pragma once
// The spread of a play's click offsets: how early or late each judged click was, gathered into bins
// from early to late, with their mean and spread (standard deviation). The hit-error graph draws
// it and the result line quotes it.
#include <cstddef>
#include <vector>

class HitErrorStats
{
public:
    // Bins of binMs each, covering -rangeMs … +rangeMs; offsets beyond fall into the end bins.
    explicit HitErrorStats(double rangeMs = 150.0, double binMs = 10.0);

    void Add(double offsetMs);
    void Clear();

    int GetCount() const { return static_cast<int>(offsets.size()); }
    // 0 without offsets.
    double GetMean() const;
    double GetSpread() const;

    int GetBinCount() const { return static_cast<int>(bins.size()); }
    int GetBin(int index) const { return bins[static_cast<std::size_t>(index)]; }
    int GetLargestBin() const;
    // Where an offset falls, and where a bin begins (ms).
    int BinOf(double offsetMs) const;
    double GetBinStartMs(int index) const { return -rangeMs + binMs * index; }
    double GetRangeMs() const { return rangeMs; }
    double GetBinMs() const { return binMs; }
    const std::vector<double>& GetOffsets() const { return offsets; }

private:
    double rangeMs;
    double binMs;
    std::vector<int> bins;
    std::vector<double> offsets;
};

#pragma once
// Proposes a player's offset from taps along a steady beat: each tap's distance from its nearest
// beat (ms, positive late), and their median, which a few stray taps do not pull, with the spread
// (median absolute distance from it) that tells how steady the taps were.
#include <optional>
#include <vector>

class OffsetCalibration
{
public:
    // Beats every periodMs from firstBeatMs; taps are in the same time line.
    OffsetCalibration(double firstBeatMs, double periodMs);

    // Taps more than half a period from every beat cannot happen; a tap before the first beat
    // counts against the first.
    void AddTap(double tapMs);
    void Clear() { offsets.clear(); }

    int GetTapCount() const { return static_cast<int>(offsets.size()); }
    const std::vector<double>& GetOffsets() const { return offsets; }
    // Needs kMinTaps taps.
    std::optional<double> GetProposedOffset() const;
    std::optional<double> GetSpread() const;

    static constexpr int kMinTaps = 4;

private:
    double firstBeatMs;
    double periodMs;
    std::vector<double> offsets;
};

#pragma once
// A sound decoded completely into memory, already in the device's format: interleaved float
// stereo at the device rate, so a voice only has to copy and scale it.
#include <cstddef>
#include <vector>

struct SampleData
{
    std::vector<float> frames; // left, right, left, right …

    size_t GetFrameCount() const { return frames.size() / 2; }
};

#pragma once
// The mixer's inner loops: scaled runs of samples added into a block of interleaved floats.
// Several runs over the same stretch are added in one pass over the block, in their order, so the
// result is the same to the bit as adding them one at a time.
#include <cstddef>
#include <vector>

namespace sample_sums
{

// out += in × gain over count floats.
void AddScaled(float* out, const float* in, size_t count, float gain);

// Keeps each of count floats within [-1, 1], as std::clamp does.
void ClampToUnit(float* out, size_t count);

// count floats of samples, scaled by gain, added at out + at.
struct Run
{
    size_t at = 0;
    const float* samples = nullptr;
    size_t count = 0;
    float gain = 1.0f;
};

// Adds every run into out (size floats) as AddScaled of each in turn would, runs reaching past
// size cut there.
void AddRuns(float* out, size_t size, const std::vector<Run>& runs);
// Sets out (size floats) to the sum of the runs, zero where none reaches: what zeroing it and then
// AddRuns would give, to the bit, without the zeroing pass.
void SumRuns(float* out, size_t size, const std::vector<Run>& runs);

} // namespace sample_sums

#include "Platform/Audio/SampleSums.h"

#include <algorithm>
#include <cstring>

namespace sample_sums
{
namespace
{
// Eight floats at a time: the compiler turns these into vector instructions on any processor, and
// a second copy for AVX does the eight in one instruction where the processor has it. AVX has no
// fused multiply-add, so both copies round alike, and each sum is rounded in the same order as
// adding the runs one by one.
typedef float Floats8 __attribute__((vector_size(32)));

// By reference: a vector value crossing a call would change the calling convention under AVX.
void Load(Floats8& value, const float* at)
{
    std::memcpy(&value, at, sizeof value);
}

void Splat(Floats8& value, float scalar)
{
    value = Floats8{scalar, scalar, scalar, scalar, scalar, scalar, scalar, scalar};
}

void Store(float* at, const Floats8& value)
{
    std::memcpy(at, &value, sizeof value);
}

// The block is summed a tile at a time: small enough that it stays in the nearest cache between
// the passes of runs that do not cover all of it.
constexpr size_t kTile = 512;
// What a tile that nothing has reached yet holds: reading it instead of the block spares zeroing
// the block first, with the same sums (0 + x, as the zeroed block would give).
const float kZeros[kTile] = {};

// out = base + in·gain, where base is out itself or zeros.
__attribute__((target_clones("avx", "default"))) void
AddScaledKernel(float* out, const float* base, const float* __restrict in, size_t count, float gain)
{
    Floats8 gains;
    Splat(gains, gain);
    size_t i = 0;
    for (; i + 8 <= count; i += 8)
    {
        Floats8 sum;
        Floats8 source;
        Load(sum, base + i);
        Load(source, in + i);
        sum += source * gains;
        Store(out + i, sum);
    }
    for (; i < count; ++i)
        out[i] = base[i] + in[i] * gain;
}

// out = (((base + a·ga) + b·gb) + c·gc) + d·gd: four runs, one pass.
__attribute__((target_clones("avx", "default"))) void AddFourKernel(float* out, const float* base, const float* a,
                                                                    float ga, const float* b, float gb, const float* c,
                                                                    float gc, const float* d, float gd, size_t count)
{
    Floats8 gainA, gainB, gainC, gainD;
    Splat(gainA, ga);
    Splat(gainB, gb);
    Splat(gainC, gc);
    Splat(gainD, gd);
    size_t i = 0;
    for (; i + 8 <= count; i += 8)
    {
        Floats8 sum, source;
        Load(sum, base + i);
        Load(source, a + i);
        sum += source * gainA;
        Load(source, b + i);
        sum += source * gainB;
        Load(source, c + i);
        sum += source * gainC;
        Load(source, d + i);
        sum += source * gainD;
        Store(out + i, sum);
    }
    for (; i < count; ++i)
    {
        float sum = base[i];
        sum += a[i] * ga;
        sum += b[i] * gb;
        sum += c[i] * gc;
        sum += d[i] * gd;
        out[i] = sum;
    }
}

// Each value kept within [-1, 1], as std::clamp does (NaN stays NaN).
__attribute__((target_clones("avx", "default"))) void ClampKernel(float* out, size_t count)
{
    Floats8 low, high;
    Splat(low, -1.0f);
    Splat(high, 1.0f);
    size_t i = 0;
    for (; i + 8 <= count; i += 8)
    {
        Floats8 value;
        Load(value, out + i);
        value = value < low ? low : value;
        value = high < value ? high : value;
        Store(out + i, value);
    }
    for (; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Adds the runs over out[tile, end) in order; with fresh, the tile holds nothing yet and is set.
void SumTile(float* out, size_t tile, size_t end, const std::vector<Run>& runs, bool fresh)
{
    const auto covers = [&](const Run& run) { return run.at <= tile && run.at + run.count >= end; };
    const auto from = [&](const Run& run) { return run.samples + (tile - run.at); };
    size_t i = 0;
    while (i < runs.size())
    {
        // Four in a row that cover the whole tile go in one pass.
        if (i + 4 <= runs.size() && covers(runs[i]) && covers(runs[i + 1]) && covers(runs[i + 2]) &&
            covers(runs[i + 3]))
        {
            AddFourKernel(out + tile, fresh ? kZeros : out + tile, from(runs[i]), runs[i].gain, from(runs[i + 1]),
                          runs[i + 1].gain, from(runs[i + 2]), runs[i + 2].gain, from(runs[i + 3]), runs[i + 3].gain,
                          end - tile);
            fresh = false;
            i += 4;
            continue;
        }
        const Run& run = runs[i++];
        const size_t first = std::max(tile, run.at);
        const size_t last = std::min(end, run.at + run.count);
        if (first >= last)
            continue;
        if (fresh && (first != tile || last != end))
        {
            std::fill(out + tile, out + end, 0.0f); // the run leaves part of the tile untouched
            fresh = false;
        }
        AddScaledKernel(out + first, fresh ? kZeros : out + first, run.samples + (first - run.at), last - first,
                        run.gain);
        fresh = false;
    }
    if (fresh)
        std::fill(out + tile, out + end, 0.0f);
}
} // namespace

void AddScaled(float* out, const float* in, size_t count, float gain)
{
    AddScaledKernel(out, out, in, count, gain);
}

void AddRuns(float* out, size_t size, const std::vector<Run>& runs)
{
    for (size_t tile = 0; tile < size; tile += kTile)
        SumTile(out, tile, std::min(size, tile + kTile), runs, false);
}

void ClampToUnit(float* out, size_t count)
{
    ClampKernel(out, count);
}

void SumRuns(float* out, size_t size, const std::vector<Run>& runs)
{
    for (size_t tile = 0; tile < size; tile += kTile)
        SumTile(out, tile, std::min(size, tile + kTile), runs, true);
}

} // namespace sample_sums

#include "Platform/Audio/SampleSums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
// What adding each run in turn gives: the result AddRuns must match to the bit.
std::vector<float> OneByOne(std::vector<float> out, const std::vector<sample_sums::Run>& runs)
{
    for (const sample_sums::Run& run : runs)
    {
        if (run.at >= out.size())
            continue;
        const size_t count = std::min(run.count, out.size() - run.at);
        sample_sums::AddScaled(out.data() + run.at, run.samples, count, run.gain);
    }
    return out;
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}
} // namespace

// Runs of voices as the mixer makes them: whole blocks, a voice that loops within the block,
// short ones, odd lengths, one past the end; every result the same to the bit as one at a time.
TEST(SampleSums, AddingRunsTogetherGivesTheSumsOfAddingThemInTurn)
{
    // Samples with many significant bits, so that a different rounding order would show.
    std::vector<float> samples(8000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(static_cast<float>(i) * 0.37f) * 0.3f + 1.0e-4f * static_cast<float>(i % 7);
    // Negative zeros: added to a zeroed block they give positive zeros, and so must a set one.
    for (size_t i = 0; i < samples.size(); i += 97)
        samples[i] = -0.0f;
    struct Case
    {
        std::string what;
        size_t size;
        std::vector<sample_sums::Run> runs;
    };
    const float* s = samples.data();
    std::vector<sample_sums::Run> sixteen;
    for (size_t v = 0; v < 16; ++v)
        sixteen.push_back({0, s + 37 * v, 1920, 0.1f + 0.05f * static_cast<float>(v)});
    std::vector<sample_sums::Run> looping = sixteen;
    looping[5] = {0, s + 10, 700, 0.7f};
    looping.insert(looping.begin() + 6, sample_sums::Run{700, s, 1220, 0.7f}); // the same voice from its start
    const Case cases[] = {
        {"sixteen whole-block voices", 1920, sixteen},
        {"a voice looping within the block", 1920, looping},
        {"three voices", 1920, {sixteen[0], sixteen[1], sixteen[2]}},
        {"a block of odd length",
         1003,
         {{0, s, 1003, 0.5f},
          {0, s + 1, 1003, 0.25f},
          {0, s + 2, 1003, 0.125f},
          {0, s + 3, 1003, 0.3f},
          {0, s + 4, 1003, 0.9f}}},
        {"short runs in the middle",
         1920,
         {{3, s, 5, 1.0f},
          {600, s + 9, 300, 0.4f},
          {0, s + 2, 1920, 0.6f},
          {0, s + 3, 1920, 0.2f},
          {0, s + 4, 1920, 0.3f},
          {0, s + 5, 1920, 0.8f}}},
        {"a run past the end is cut", 100, {{90, s, 50, 1.0f}, {0, s, 100, 0.5f}}},
        {"a lone run that covers part of the block", 1920, {{1000, s + 1, 300, 0.5f}}},
        {"silence: one run of negative zeros", 64, {{0, s + 97, 1, 1.0f}, {0, s, 1, 1.0f}}},
        {"no runs", 64, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<float> start(c.size);
        for (size_t i = 0; i < start.size(); ++i)
            start[i] = 0.01f * static_cast<float>(i % 13);
        std::vector<float> together = start;
        sample_sums::AddRuns(together.data(), together.size(), c.runs);
        EXPECT_TRUE(SameBits(together, OneByOne(start, c.runs))) << c.what;
        // Summed into a block that holds anything: the same as a zeroed block and the runs added.
        std::vector<float> set(c.size, 12345.0f);
        sample_sums::SumRuns(set.data(), set.size(), c.runs);
        EXPECT_TRUE(SameBits(set, OneByOne(std::vector<float>(c.size, 0.0f), c.runs))) << c.what << ", set";
    }
}

// Clamped eight at a time, each value ends as std::clamp leaves it, NaN and signed zeros included.
TEST(SampleSums, ClampingKeepsValuesWithinOneAsStdClampDoes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values = {0.5f,   -0.5f, 1.0f, -1.0f,   1.0000001f, -1.0000001f, 3.0f,  -7.5f,
                                       nan,    inf,   -inf, -0.0f,   0.0f,       0.999f,      -2.0f, 1e30f,
                                       -1e30f, 0.25f, nan,  -0.999f, 42.0f}; // 21: a tail after two vectors
    std::vector<float> clamped = values;
    sample_sums::ClampToUnit(clamped.data(), clamped.size());
    std::vector<float> expected = values;
    for (float& value : expected)
        value = std::clamp(value, -1.0f, 1.0f);
    EXPECT_TRUE(SameBits(clamped, expected));
}

/*
 * Replays fixed sequences of AutoBufferWatch::ShouldGrow calls, each a millisecond clock reading
 * and a running underrun count, and checks the one call at which the watch asks for a larger
 * buffer, or that it never asks. The cases cover a lone underrun and underruns spread over minutes
 * (no growth), a quick run or a burst (growth), a count that starts over, and a 32-bit clock that
 * wraps.
 */
#include "Audio/AutoBufferWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Calls of the watch: (clock ms, underruns so far), and the call at which it says grow (-1: none).
struct WatchCase
{
    std::string name;
    std::vector<std::pair<uint32_t, uint64_t>> calls;
    int growsAt;
};
void PrintTo(const WatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class AutoBufferWatchCases : public ::testing::TestWithParam<WatchCase>
{
};

TEST_P(AutoBufferWatchCases, GrowsOnlyWhenTheCardKeepsRunningDry)
{
    AutoBufferWatch watch;
    int grewAt = -1;
    for (size_t i = 0; i < GetParam().calls.size(); ++i)
        if (watch.ShouldGrow(GetParam().calls[i].first, GetParam().calls[i].second))
        {
            // Each case expects at most one growth request, so a second true return fails here
            // even when the first came at the expected call.
            EXPECT_EQ(grewAt, -1) << "said twice";
            grewAt = static_cast<int>(i);
        }
    EXPECT_EQ(grewAt, GetParam().growsAt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoBufferWatchCases,
    ::testing::Values(WatchCase{"never_dry", {{0, 0}, {10000, 0}, {40000, 0}, {90000, 0}}, -1},
                      WatchCase{"one_stray_underrun", {{0, 0}, {1000, 1}, {20000, 1}, {60000, 1}}, -1},
                      WatchCase{"three_within_half_a_minute", {{0, 0}, {1000, 1}, {2000, 2}, {3000, 3}, {4000, 3}}, 3},
                      WatchCase{"a_burst_at_once", {{0, 5}, {16, 9}}, 1},
                      WatchCase{"spread_over_minutes", {{0, 0}, {20000, 2}, {31000, 2}, {50000, 4}, {62000, 4}}, -1},
                      WatchCase{"the_count_started_over", {{0, 10}, {1000, 0}, {2000, 2}, {3000, 3}}, 3},
                      WatchCase{"the_clock_wrapped", {{0xffffff00u, 0}, {0x00000100u, 3}}, 1}),
    [](const ::testing::TestParamInfo<WatchCase>& info) { return info.param.name; });
} // namespace

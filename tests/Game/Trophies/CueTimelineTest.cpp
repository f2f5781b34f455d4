/*
 * Checks that CueTimeline runs its calls in time order as Advance moves its clock, and that a call
 * may add another.
 */
#include "Game/Trophies/CueTimeline.h"

#include <gtest/gtest.h>

#include <string>

TEST(CueTimelineTest, CallsRunInTimeOrderWhenDue)
{
    CueTimeline timeline;
    std::string calls;
    // Equal times keep the order they were added: b before c.
    timeline.At(0.5f, [&] { calls += "b"; });
    timeline.At(0.1f, [&] { calls += "a"; });
    timeline.At(0.5f, [&] { calls += "c"; });
    timeline.Advance(0.05f);
    EXPECT_EQ(calls, "");
    // Time adds up: 0.05 + 0.1 reaches the call at 0.1.
    timeline.Advance(0.1f);
    EXPECT_EQ(calls, "a");
    timeline.Advance(1.0f);
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(timeline.IsEmpty());
}

TEST(CueTimelineTest, ACallMayChainTheNextOne)
{
    CueTimeline timeline;
    int count = 0;
    std::function<void()> chain = [&]
    {
        if (++count < 3)
            timeline.At(0.0f, chain);
    };
    timeline.At(0.0f, chain);
    // Calls added at a time already reached run within the same Advance.
    timeline.Advance(0.0f);
    EXPECT_EQ(count, 3);
}

#include "Platform/PadAxisLatch.h"

#include "Platform/PadButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Change = PadAxisLatch::Change;
constexpr int kLeft = PadButton::Left;
constexpr int kRight = PadButton::Right;

struct LatchCase
{
    const char* name;
    std::vector<int> values;      // the axis's values, one after another
    std::vector<Change> expected; // every change they make, in order
    int heldAtEnd;
};

std::vector<Change> Play(PadAxisLatch& latch, const std::vector<int>& values)
{
    std::vector<Change> changes;
    for (int value : values)
        for (const Change& change : latch.Move(value))
            changes.push_back(change);
    return changes;
}

class PadAxisLatchTest : public ::testing::TestWithParam<LatchCase>
{
};

TEST_P(PadAxisLatchTest, PressesOncePerPush)
{
    PadAxisLatch latch(kLeft, kRight);
    EXPECT_EQ(Play(latch, GetParam().values), GetParam().expected);
    EXPECT_EQ(latch.GetHeld(), GetParam().heldAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Stick, PadAxisLatchTest,
    ::testing::Values(
        // A worn stick resting off centre, even close to the press point, presses nothing.
        LatchCase{"dead_zone", {3000, -7999, 15999, -15999, 0}, {}, 0},
        LatchCase{"push_and_back", {16000, 0}, {{kRight, true}, {kRight, false}}, 0},
        LatchCase{"push_left", {-20000, -32768}, {{kLeft, true}}, kLeft},
        // Wobbling between the release and the press points is one press, not many.
        LatchCase{"wobble_near_the_edge", {17000, 9000, 16500, 8001, 30000}, {{kRight, true}}, kRight},
        LatchCase{"released_inside_the_dead_zone",
                  {17000, 7999, 17000},
                  {{kRight, true}, {kRight, false}, {kRight, true}},
                  kRight},
        // Flicked straight across: one side up, the other down, in that order.
        LatchCase{"flick_across", {32767, -32768}, {{kRight, true}, {kRight, false}, {kLeft, true}}, kLeft},
        // Back across the centre but not yet past the other side's press point.
        LatchCase{"across_into_the_gap", {32767, -12000}, {{kRight, true}, {kRight, false}}, 0}),
    [](const ::testing::TestParamInfo<LatchCase>& info) { return std::string(info.param.name); });

TEST(PadAxisLatchTriggerTest, ATriggerPressesOnlyItsOneButton)
{
    PadAxisLatch trigger(0, PadButton::LeftTrigger);
    EXPECT_EQ(Play(trigger, {0, 10000, 32767, 12000, 7000, 32767}),
              (std::vector<Change>{
                  {PadButton::LeftTrigger, true}, {PadButton::LeftTrigger, false}, {PadButton::LeftTrigger, true}}));
    // A trigger has no other side: the bottom of SDL's range presses nothing.
    PadAxisLatch resting(0, PadButton::RightTrigger);
    EXPECT_TRUE(resting.Move(-32768).empty());
}

TEST(PadAxisLatchReleaseTest, ReleaseLetsGoOfWhatIsHeldOnce)
{
    PadAxisLatch latch(kLeft, kRight);
    EXPECT_TRUE(latch.Release().empty());
    latch.Move(-30000);
    EXPECT_EQ(latch.Release(), (std::vector<Change>{{kLeft, false}}));
    EXPECT_TRUE(latch.Release().empty());
    EXPECT_EQ(latch.GetHeld(), 0);
}

TEST(PadButtonsTest, NamesGoBothWays)
{
    for (int button = PadButton::A; button <= PadButton::Last; ++button)
    {
        const std::string name = PadButtonName(button);
        ASSERT_FALSE(name.empty()) << button;
        EXPECT_EQ(PadButtonFromName(name), button) << name;
    }
    EXPECT_EQ(PadButtonFromName("LeftTrigger"), PadButton::LeftTrigger);
    EXPECT_EQ(PadButtonFromName("RB"), PadButton::RightShoulder);
    EXPECT_FALSE(PadButtonFromName("z").has_value());
    EXPECT_EQ(PadButtonName(0), "");
}
} // namespace

/*
 * Tests FloorUnder, which maps a board point to the index of the floor rectangle holding it, or to
 * -1 when none does. Where rectangles overlap, the cases split the overlap at the midpoint between
 * the centres. The exact middle goes to the right or lower floor, and a closed floor (nullopt)
 * never matches.
 */
#include "Game/Play/FloorHitTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// As on the board: floor 2 top left, floor 1 top right, floor 0 below floor 2, their rectangles
// overlapping by 20 and 10 pixels at the margins; floor 3 (bottom right) closed. The centres are
// (55, 40), (145, 40) and (55, 110).
const FloorRects kRects = {Rectf{0.0f, 70.0f, 110.0f, 80.0f}, Rectf{90.0f, 0.0f, 110.0f, 80.0f},
                           Rectf{0.0f, 0.0f, 110.0f, 80.0f}, std::nullopt};

struct PointCase
{
    std::string name;
    Vector2f point;
    int floor;
};
void PrintTo(const PointCase& c, std::ostream* os)
{
    *os << c.name;
}

class FloorHitTestTest : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(FloorHitTestTest, APointIsOnTheFloorWhoseRectangleHoldsIt)
{
    EXPECT_EQ(FloorUnder(kRects, GetParam().point), GetParam().floor);
}

// At (100, 75) all three centres are 45 across and 35 up or down, about 57 away, and floor 1 wins.
// At (200, 40), floor 1's right edge of 90 + 110 counts as outside.
INSTANTIATE_TEST_SUITE_P(Points, FloorHitTestTest,
                         ::testing::Values(PointCase{"Inside", {20.0f, 20.0f}, 2},
                                           PointCase{"TopLeftCornerIsInside", {0.0f, 0.0f}, 2},
                                           PointCase{"InTheOverlapNearerTheLeftCentre", {99.0f, 40.0f}, 2},
                                           PointCase{"OnTheOverlapsMiddleIsTheRightFloors", {100.0f, 40.0f}, 1},
                                           PointCase{"PastTheOverlapsMiddle", {101.0f, 40.0f}, 1},
                                           PointCase{"InAVerticalOverlapNearerTheUpperCentre", {55.0f, 74.0f}, 2},
                                           PointCase{"OnAVerticalOverlapsMiddleIsTheLowerFloors", {55.0f, 75.0f}, 0},
                                           PointCase{"ThreeAsNearGoesRightThenDown", {100.0f, 75.0f}, 1},
                                           PointCase{"RightEdgeIsOutside", {200.0f, 40.0f}, -1},
                                           PointCase{"WhereOnlyAClosedFloorCouldBe", {150.0f, 120.0f}, -1},
                                           PointCase{"LeftOfEverything", {-1.0f, 40.0f}, -1}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST(FloorHitTest, ASharedEdgeBelongsToTheFloorRightOfIt)
{
    const FloorRects touching = {Rectf{0.0f, 0.0f, 100.0f, 80.0f}, Rectf{100.0f, 0.0f, 100.0f, 80.0f}, std::nullopt,
                                 std::nullopt};
    // The shared edge at x 100 ends floor 0 and begins floor 1, so a rectangle holds its left edge
    // but not its right.
    EXPECT_EQ(FloorUnder(touching, {99.9f, 40.0f}), 0);
    EXPECT_EQ(FloorUnder(touching, {100.0f, 40.0f}), 1);
    // With every floor closed, no point matches.
    EXPECT_EQ(FloorUnder(FloorRects{}, {30.0f, 30.0f}), -1);
}
} // namespace

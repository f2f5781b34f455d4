/*
 * Table tests for ArrowPlacement's pure functions: the side an arrow takes for a target point, the
 * spot chosen when fewer spots exist than asked for, the single-axis move that brings a pop-up
 * inside the screen margins, and the full position for pop-ups whose coordinates are huge, NaN or
 * larger than the screen. The cases fit an 800 by 600 screen with a margin of 2.
 */
#include "Game/Tutorial/ArrowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Game/Tutorial/ITutorialPopup.h"

namespace
{
struct DirectionCase
{
    float x;
    float y;
    int direction;
};

TEST(ArrowPlacementTest, TheTargetPicksTheDirection)
{
    // Points above y 100 take kUp and below 500 take kDown; between them an x above 400 gives
    // kRight, so 100 and 400 themselves fall to kLeft.
    const DirectionCase cases[] = {
        {300.0f, 50.0f, ITutorialPopup::kUp},     {700.0f, 99.9f, ITutorialPopup::kUp},
        {300.0f, 550.0f, ITutorialPopup::kDown},  {700.0f, 500.1f, ITutorialPopup::kDown},
        {450.0f, 300.0f, ITutorialPopup::kRight}, {300.0f, 300.0f, ITutorialPopup::kLeft},
        {400.0f, 100.0f, ITutorialPopup::kLeft},  {400.1f, 500.0f, ITutorialPopup::kRight},
    };
    for (const DirectionCase& test : cases)
        EXPECT_EQ(ArrowPlacement::DirectionFor(test.x, test.y), test.direction) << test.x << ", " << test.y;
}

TEST(ArrowPlacementTest, AShortListOfSpotsUsesWhatItHas)
{
    // An index inside the count is kept, one past it falls to the last spot (3 of 2 gives 1), and
    // a count of 0 gives -1.
    EXPECT_EQ(ArrowPlacement::SpotIndex(3, 4), 3);
    EXPECT_EQ(ArrowPlacement::SpotIndex(0, 4), 0);
    EXPECT_EQ(ArrowPlacement::SpotIndex(3, 2), 1);
    EXPECT_EQ(ArrowPlacement::SpotIndex(2, 1), 0);
    EXPECT_EQ(ArrowPlacement::SpotIndex(1, 0), -1);
}

struct ClampCase
{
    Rectf popup;
    Vector2f move;
};

TEST(ArrowPlacementTest, ThePopupStaysOnTheScreenCorrectingOneSide)
{
    // A pop-up at x 510 with width 300 ends at 810; the right limit of 798 gives -12. When two
    // sides are off, only x moves.
    const ClampCase cases[] = {
        {{100.0f, 100.0f, 300.0f, 200.0f}, {0.0f, 0.0f}},
        {{510.0f, 100.0f, 300.0f, 200.0f}, {-12.0f, 0.0f}},  // right edge at 810
        {{-40.0f, 100.0f, 300.0f, 200.0f}, {42.0f, 0.0f}},   // too far left
        {{-40.0f, -30.0f, 300.0f, 200.0f}, {42.0f, 0.0f}},   // left and high: horizontally only
        {{100.0f, -30.0f, 300.0f, 200.0f}, {0.0f, 32.0f}},   // too high
        {{100.0f, 450.0f, 300.0f, 200.0f}, {0.0f, -52.0f}},  // bottom at 650
        {{498.0f, 398.0f, 300.0f, 200.0f}, {0.0f, 0.0f}},    // touching the margins
        {{600.0f, 500.0f, 300.0f, 200.0f}, {-102.0f, 0.0f}}, // right and low: horizontally only
    };
    for (const ClampCase& test : cases)
    {
        const Vector2f move = ArrowPlacement::Correction(test.popup);
        EXPECT_FLOAT_EQ(move.x, test.move.x) << test.popup.x << ", " << test.popup.y;
        EXPECT_FLOAT_EQ(move.y, test.move.y) << test.popup.x << ", " << test.popup.y;
    }
}
TEST(ArrowPlacementTest, APopupAnywhereIsBroughtWhollyOntoTheScreen)
{
    constexpr float huge = 1e20f;
    const float nan = std::nanf("");
    const struct
    {
        Rectf popup;
        Vector2f position;
    } cases[] = {
        {{60.0f, 60.0f, 340.0f, 200.0f}, {60.0f, 60.0f}},        // where the lesson's layout puts it
        {{huge, 60.0f, 340.0f, 200.0f}, {458.0f, 60.0f}},        // a number too large to add to
        {{-2147483648.0f, -huge, 340.0f, 200.0f}, {2.0f, 2.0f}}, // off on two sides at once
        {{nan, nan, 340.0f, 200.0f}, {2.0f, 2.0f}},
        {{100.0f, 100.0f, 900.0f, 700.0f}, {2.0f, 2.0f}}, // larger than the screen
    };
    // A huge x lands at 798 minus 340, which is 458; NaN, coordinates off two sides, and a pop-up
    // larger than the screen all land at the top-left margin.
    for (const auto& test : cases)
    {
        const Vector2f position = ArrowPlacement::OnScreenPosition(test.popup);
        EXPECT_FLOAT_EQ(position.x, test.position.x) << test.popup.x << ", " << test.popup.y;
        EXPECT_FLOAT_EQ(position.y, test.position.y) << test.popup.x << ", " << test.popup.y;
    }
}
} // namespace

/*
 * Checks how pad buttons play the four floors: the chosen main set, face buttons or D-pad, plays
 * them by side, the shoulders and triggers play them in either set, the set is stored as a word,
 * and the screen texts name each floor's button.
 */
#include "Game/Timing/PadFloors.h"

#include "Platform/PadButtons.h"

#include <gtest/gtest.h>

namespace
{
// Floor numbers as FloorOfPadButton returns them; -1 means the button plays no floor.
constexpr int kGreen = 0;
constexpr int kPurple = 1;
constexpr int kYellow = 2;
constexpr int kBlue = 3;

struct FloorCase
{
    int button;
    int faceFloor; // with the face buttons as the main set
    int dpadFloor; // with the D-pad
};

// Each button on the floor on its side of the board (green bottom left, yellow top left, purple
// top right, blue bottom right); the shoulders and triggers in either set.
TEST(PadFloorsTest, EachButtonPlaysTheFloorOnItsSide)
{
    // Buttons of the set not chosen, Start, Back and the value 0 all give -1.
    const FloorCase cases[] = {
        {PadButton::X, kGreen, -1},
        {PadButton::Y, kYellow, -1},
        {PadButton::B, kPurple, -1},
        {PadButton::A, kBlue, -1},
        {PadButton::Left, -1, kGreen},
        {PadButton::Up, -1, kYellow},
        {PadButton::Right, -1, kPurple},
        {PadButton::Down, -1, kBlue},
        {PadButton::LeftShoulder, kYellow, kYellow},
        {PadButton::LeftTrigger, kGreen, kGreen},
        {PadButton::RightShoulder, kPurple, kPurple},
        {PadButton::RightTrigger, kBlue, kBlue},
        {PadButton::Start, -1, -1},
        {PadButton::Back, -1, -1},
        {0, -1, -1},
    };
    for (const FloorCase& c : cases)
    {
        EXPECT_EQ(FloorOfPadButton(c.button, PadFloorSet::FaceButtons), c.faceFloor) << PadButtonName(c.button);
        EXPECT_EQ(FloorOfPadButton(c.button, PadFloorSet::DPad), c.dpadFloor) << PadButtonName(c.button);
    }
}

TEST(PadFloorsTest, TheMainSetsButtonsPlayTheirOwnFloors)
{
    for (const PadFloorSet set : {PadFloorSet::FaceButtons, PadFloorSet::DPad})
    {
        // PadButtonsOfFloors lists the main set's button for floors 0 … 3, so each must map back
        // to its own index.
        const std::array<int, 4> buttons = PadButtonsOfFloors(set);
        for (int floor = 0; floor < 4; ++floor)
            EXPECT_EQ(FloorOfPadButton(buttons[static_cast<size_t>(floor)], set), floor);
    }
}

TEST(PadFloorsTest, TheSetIsWrittenAndReadByItsWord)
{
    for (const PadFloorSet set : {PadFloorSet::FaceButtons, PadFloorSet::DPad})
        EXPECT_EQ(PadFloorSetFromWord(PadFloorSetWord(set)), set);
    // A word PadFloorSetWord does not write, or an empty one, gives no set rather than a default.
    EXPECT_FALSE(PadFloorSetFromWord("Face").has_value());
    EXPECT_FALSE(PadFloorSetFromWord("").has_value());
}

TEST(PadFloorsTest, TheScreenShowsEveryFloorWithItsButton)
{
    // Floors are listed yellow, green, purple, blue, not in index order.
    EXPECT_EQ(DescribePadFloors(PadFloorSet::FaceButtons), "face buttons:  Y yellow, X green, B purple, A blue");
    EXPECT_EQ(DescribePadFloors(PadFloorSet::DPad), "D-pad:  up yellow, left green, right purple, down blue");
    EXPECT_EQ(DescribeSecondPadSet(), "LB yellow, LT green, RB purple, RT blue");
}
} // namespace

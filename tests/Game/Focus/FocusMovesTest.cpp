/*
 * Table-driven tests of ChooseFocusStep. Each case gives a list of control places, the focused
 * index and a step, and expects the index the focus lands on, or -1 when it stays. The layouts are
 * a column with a lone button off to the side, a dialog, and a three-by-four grid. Vertical steps
 * and Next/Previous go round at the ends, while left and right steps at an edge stay put. A
 * separate test checks that ReadingOrder puts controls a few pixels apart in height into one row.
 * Another checks that a step right prefers a box in the same row over a nearer button below.
 */
#include "Game/Focus/FocusMoves.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{
// The place's first member is the box's centre. For example, Box(350, 200) gives centre (400, 215)
// and rectangle (350, 200, 100, 30).
FocusPlace Box(float x, float y, float width = 100.0f, float height = 30.0f)
{
    return {{x + width / 2, y + height / 2}, {x, y, width, height}};
}

// A title screen: a column of four buttons, and a small one at the bottom right.
const std::vector<FocusPlace> kColumn = {Box(350, 200), Box(350, 250), Box(350, 300), Box(350, 350),
                                         Box(700, 550, 60, 30)};

// A dialog: a text field above two buttons side by side.
const std::vector<FocusPlace> kDialog = {Box(300, 200, 200, 30), Box(300, 300, 80, 30), Box(420, 300, 80, 30)};

// A letter grid of three rows of four.
std::vector<FocusPlace> Grid()
{
    // Key index is row * 4 + column, so index 5 is row 1, column 1, at (250, 340). A pitch of 50
    // for 40-wide keys and 40 for 30-high keys leaves 10-pixel gaps.
    std::vector<FocusPlace> keys;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            keys.push_back(Box(200.0f + 50 * column, 300.0f + 40 * row, 40, 30));
    return keys;
}

// A from of -1 means nothing has focus yet. An expected value of -1 means the focus does not move.
struct StepCase
{
    std::string what;
    std::vector<FocusPlace> controls;
    int from;
    FocusStep step;
    int expected;
};

class FocusStepTest : public testing::TestWithParam<StepCase>
{
};

TEST_P(FocusStepTest, LandsWhereThePlayerLooks)
{
    const StepCase& c = GetParam();
    // The case's text is streamed into the failure message, so a failure names its layout and
    // step.
    EXPECT_EQ(ChooseFocusStep(c.controls, c.from, c.step), c.expected) << c.what;
}

// In the grid, up from index 2 (row 0, column 2) goes round to index 10, which is row 2 of the
// same column.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FocusStepTest,
    testing::Values(StepCase{"down a column", kColumn, 0, FocusStep::Down, 1},
                    StepCase{"up a column", kColumn, 2, FocusStep::Up, 1},
                    // The corner button is below, but far to the side: the column comes first.
                    StepCase{"down prefers the column", kColumn, 2, FocusStep::Down, 3},
                    StepCase{"down from the last in the column reaches the corner", kColumn, 3, FocusStep::Down, 4},
                    StepCase{"down from the bottom goes round to the top", kColumn, 4, FocusStep::Down, 0},
                    StepCase{"up from the top goes round to the bottom", kColumn, 0, FocusStep::Up, 4},
                    StepCase{"right reaches the lone button off to the side", kColumn, 1, FocusStep::Right, 4},
                    StepCase{"left at the edge stays", kColumn, 0, FocusStep::Left, -1},
                    StepCase{"down from the field to the button below it", kDialog, 0, FocusStep::Down, 1},
                    StepCase{"right between buttons", kDialog, 1, FocusStep::Right, 2},
                    StepCase{"left between buttons", kDialog, 2, FocusStep::Left, 1},
                    StepCase{"up from a button to the field", kDialog, 2, FocusStep::Up, 0},
                    StepCase{"grid down keeps the column", Grid(), 1, FocusStep::Down, 5},
                    StepCase{"grid right keeps the row", Grid(), 5, FocusStep::Right, 6},
                    StepCase{"grid up from the top row goes round in the column", Grid(), 2, FocusStep::Up, 10},
                    StepCase{"grid right at the row's end stays", Grid(), 7, FocusStep::Right, -1},
                    StepCase{"tab reads along the row", Grid(), 2, FocusStep::Next, 3},
                    StepCase{"tab goes from a row's end to the next row", Grid(), 3, FocusStep::Next, 4},
                    StepCase{"tab goes round at the end", Grid(), 11, FocusStep::Next, 0},
                    StepCase{"shift tab goes back round", Grid(), 0, FocusStep::Previous, 11},
                    StepCase{"no focus yet lands on the first in reading order", kDialog, -1, FocusStep::Down, 0},
                    StepCase{"one control has nowhere to go", {Box(0, 0)}, 0, FocusStep::Down, -1},
                    StepCase{"no controls", {}, -1, FocusStep::Next, -1}),
    [](const testing::TestParamInfo<StepCase>& info)
    {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'. For example, "down a column" becomes down_a_column. The case texts are all
        // distinct, so the names are too.
        std::string name;
        for (char c : info.param.what)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ReadingOrderTest, RowsThatWobbleAFewPixelsReadLeftToRight)
{
    // Buttons of one row placed a few pixels apart in height, listed out of order.
    const std::vector<FocusPlace> row = {Box(400, 104), Box(100, 100), Box(250, 96), Box(100, 200)};
    // The centres are at y 119, 115 and 111 for indices 0, 1 and 2, so they read as one row
    // ordered by x (1, 2, 0). Index 3, at y 215, starts the next row.
    EXPECT_EQ(ReadingOrder(row), (std::vector<int>{1, 2, 0, 3}));
}
} // namespace

TEST(FocusStepTest, RightPrefersTheBoxInTheRowToTheButtonBelowThatIsNearer)
{
    // A slider with a box to its right, and a button just below between them.
    const std::vector<FocusPlace> options = {Box(210, 320, 260, 20), Box(503, 322, 62, 20), Box(323, 383, 154, 34)};
    // The slider's centre is (340, 330). The box's centre, (534, 332), is about 194 away, and the
    // button's centre, (400, 400), is about 92 away. Right still picks the box in the row, while
    // Down picks the button.
    EXPECT_EQ(ChooseFocusStep(options, 0, FocusStep::Right), 1);
    EXPECT_EQ(ChooseFocusStep(options, 0, FocusStep::Down), 2);
}

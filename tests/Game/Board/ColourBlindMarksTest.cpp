/*
 * Checks the lookups that give the four floor colours 0 to 3 their own mark shape and large and
 * small image names, and give nothing to kAnyFloor or to values out of range. It also checks which
 * dots carry a mark and where a floor's mark is placed in its box, relative to the hub.
 */
#include "Game/Board/ColourBlindMarks.h"

#include <set>

#include <gtest/gtest.h>

namespace
{
TEST(ColourBlindMarksTest, EachFloorColourHasItsOwnShapeAndImage)
{
    struct Case
    {
        int color;
        MarkShape shape;
        const char* large;
        const char* small;
    };
    const Case cases[] = {
        {0, MarkShape::Circle, "cb_mark_green", "cb_mark_green_small"},
        {1, MarkShape::Triangle, "cb_mark_purple", "cb_mark_purple_small"},
        {2, MarkShape::Square, "cb_mark_yellow", "cb_mark_yellow_small"},
        {3, MarkShape::Diamond, "cb_mark_blue", "cb_mark_blue_small"},
    };
    std::set<MarkShape> shapes;
    std::set<std::string> names;
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ColourBlindMarks::ShapeOf(c.color).has_value()) << c.color;
        EXPECT_EQ(*ColourBlindMarks::ShapeOf(c.color), c.shape) << c.color;
        EXPECT_STREQ(ColourBlindMarks::ImageName(c.color, false), c.large) << c.color;
        EXPECT_STREQ(ColourBlindMarks::ImageName(c.color, true), c.small) << c.color;
        shapes.insert(c.shape);
        names.insert(c.large);
        names.insert(c.small);
    }
    // Sets drop duplicates, so these sizes prove that no two colours share a shape and that all
    // eight image names differ.
    EXPECT_EQ(shapes.size(), std::size(cases));
    EXPECT_EQ(names.size(), 2 * std::size(cases));
}

TEST(ColourBlindMarksTest, TheAnyFloorColourAndBadValuesHaveNoShape)
{
    // kAnyFloor is tested with the bad values because, like them, it is not a floor colour and so
    // gets no shape and null names.
    for (int color : {kAnyFloor, -1, 5, 99})
    {
        EXPECT_FALSE(ColourBlindMarks::ShapeOf(color).has_value()) << color;
        EXPECT_EQ(ColourBlindMarks::ImageName(color, false), nullptr) << color;
        EXPECT_EQ(ColourBlindMarks::ImageName(color, true), nullptr) << color;
    }
}

TEST(ColourBlindMarksTest, OnlyDotsOfAFloorColourCarryAMark)
{
    struct Case
    {
        int color;
        BeatType type;
        bool marked;
    };
    // A floor colour is needed but is not enough: Super beats and None are unmarked even on a
    // floor colour, while Plain, Score and the set items are marked.
    const Case cases[] = {
        {0, BeatType::Plain, true},         {1, BeatType::Score, true},   {2, BeatType::Keyboard, true},
        {3, BeatType::Guitar, true},        {2, BeatType::Shoe, true},    {kAnyFloor, BeatType::Plain, false},
        {kAnyFloor, BeatType::Cube, false}, {1, BeatType::Super, false},  {kAnyFloor, BeatType::Super, false},
        {0, BeatType::None, false},         {-1, BeatType::Plain, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ColourBlindMarks::MarksDot(c.color, c.type), c.marked) << c.color << " " << static_cast<int>(c.type);
    }
}
} // namespace

namespace
{
// Traced from the cases: the mark sits 30 across and 15 in from the box corner nearest the hub,
// which is 30% of each side here. With the hub up and right, the corner (110, 20) gives (80, 35).
TEST(ColourBlindMarksTest, AFloorsMarkLeansFromTheHubCornerIntoItsFloor)
{
    struct Case
    {
        Vector2f hub;
        Vector2f expected;
    };
    // A 100 by 50 box at (10, 20); the hub at each of its four sides.
    const Rectf box(10.0f, 20.0f, 100.0f, 50.0f);
    const Case cases[] = {
        {{200.0f, 10.0f}, {80.0f, 35.0f}},  // hub up and right: the floor lies down and left
        {{0.0f, 10.0f}, {40.0f, 35.0f}},    // up and left
        {{200.0f, 100.0f}, {80.0f, 55.0f}}, // down and right
        {{0.0f, 100.0f}, {40.0f, 55.0f}},   // down and left
    };
    for (const Case& c : cases)
    {
        const Vector2f at = ColourBlindMarks::FloorMarkPlace(box, c.hub);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.hub.x << "," << c.hub.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.hub.x << "," << c.hub.y;
    }
}
} // namespace

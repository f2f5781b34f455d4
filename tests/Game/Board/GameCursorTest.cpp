/*
 * Checks the game cursor. It starts on the invalid image at a depth of one million, so it draws
 * over the board. Its image follows the type of the next beat, and its location follows the mouse.
 */
#include "Game/Board/GameCursor.h"

#include <gtest/gtest.h>

TEST(GameCursorTest, ShowsTheSymbolOfTheNextBeatAboveEverything)
{
    GameCursor cursor(nullptr);
    EXPECT_EQ(cursor.GetImageName(), Name("cursor_invalid"));
    EXPECT_FLOAT_EQ(cursor.GetDepth(), 1000000.0f);
    const std::pair<BeatType, const char*> cases[] = {
        {BeatType::Plain, "cursor_plain"},    {BeatType::Score, "cursor_score"}, {BeatType::Keyboard, "cursor_star"},
        {BeatType::Shoe, "cursor_square"},    {BeatType::Cube, "cursor_circle"}, {BeatType::Glasses, "cursor_heart"},
        {BeatType::Guitar, "cursor_diamond"}, {BeatType::None, "cursor_invalid"}};
    for (const auto& [type, image] : cases)
    {
        cursor.SetNextBeatType(type);
        EXPECT_EQ(cursor.GetImageName(), Name(image)) << image;
    }
    // Super has no image of its own here, so the cursor keeps the circle it already showed.
    cursor.SetNextBeatType(BeatType::Cube);
    cursor.SetNextBeatType(BeatType::Super);
    EXPECT_EQ(cursor.GetImageName(), Name("cursor_circle"));
}

TEST(GameCursorTest, FollowsTheMouse)
{
    GameCursor cursor(nullptr);
    // The integer mouse position becomes the float location unchanged.
    cursor.OnMouseMoved(17, 590);
    EXPECT_EQ(cursor.GetLocation(), (Vector2f{17.0f, 590.0f}));
}

/*
 * Checks the component mix-ins through their public setters and getters. It covers hit-testing and
 * moving bounds, and how a registration point ties a location to its rectangle. It also covers the
 * alpha channel of a colour, and finding each ability interface on a combined class by
 * dynamic_cast.
 */
#include "Framework/Components.h"

#include <gtest/gtest.h>

TEST(ComponentsTest, ContainsIncludesTheTopLeftEdgesOnly)
{
    BoundsComponent bounds;
    bounds.SetBounds(Rectf(10, 20, 30, 40));
    const struct
    {
        float x, y;
        bool inside;
    } cases[] = {{10, 20, true}, {39.9f, 59.9f, true}, {40, 30, false}, {20, 60, false}, {9.9f, 30, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(bounds.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    // Moving the location moves the top-left corner and keeps the size.
    bounds.SetLocation({0, 0});
    EXPECT_EQ(bounds.GetBounds(), Rectf(0, 0, 30, 40));
}

TEST(ComponentsTest, RegBoundsKeepsTheRectangleAtLocationMinusRegPoint)
{
    RegBoundsComponent item;
    item.SetBounds(Rectf(100, 100, 40, 20));
    // With no registration point set, the location is the rectangle's top-left corner.
    EXPECT_EQ(item.GetLocation(), Vector2f(100, 100));
    item.SetRegPoint({10, 5}); // keeps the location, moves the rectangle
    EXPECT_EQ(item.GetLocation(), Vector2f(100, 100));
    EXPECT_EQ(item.GetBounds(), Rectf(90, 95, 40, 20));
    item.SetLocation({200, 300}); // moves the rectangle along
    EXPECT_EQ(item.GetBounds(), Rectf(190, 295, 40, 20));
    item.SetBounds(Rectf(0, 0, 40, 20)); // moves the location along
    // The new top-left (0, 0) plus the registration point (10, 5) gives the location.
    EXPECT_EQ(item.GetLocation(), Vector2f(10, 5));
}

TEST(ComponentsTest, CenterRegPointTruncatesAndMayKeepThePlace)
{
    RegBoundsComponent moved;
    moved.SetBounds(Rectf(50, 50, 31, 17));
    // Half of 31 by 17 is 15.5 by 8.5, which truncates to 15 by 8. With false, the location stays,
    // so the rectangle shifts to 50 - 15 and 50 - 8.
    moved.CenterRegPoint(false);
    EXPECT_EQ(moved.GetRegPoint(), Vector2f(15, 8));
    EXPECT_EQ(moved.GetLocation(), Vector2f(50, 50));
    EXPECT_EQ(moved.GetBounds(), Rectf(35, 42, 31, 17));

    RegBoundsComponent kept;
    kept.SetBounds(Rectf(50, 50, 31, 17));
    kept.CenterRegPoint(true);
    EXPECT_EQ(kept.GetBounds(), Rectf(50, 50, 31, 17));
    // With true, the rectangle stays put and the location moves by the registration point, to 50 +
    // 15 and 50 + 8.
    EXPECT_EQ(kept.GetLocation(), Vector2f(65, 58));
}

TEST(ComponentsTest, ColorAlphaIsTheColoursAlpha)
{
    ColorComponent color;
    color.SetColor(ColorF(0.5f, 0.25f, 1.0f, 0.75f));
    EXPECT_FLOAT_EQ(color.GetAlpha(), 0.75f);
    color.SetAlpha(0.1f);
    // Setting the alpha leaves the red, green and blue channels untouched.
    EXPECT_EQ(color.GetColor(), ColorF(0.5f, 0.25f, 1.0f, 0.1f));
}

TEST(ComponentsTest, InterfacesAreFoundAtRunTime)
{
    // Thing has no members of its own, so every ability comes from the three components it
    // inherits.
    class Thing : public RegBoundsComponent, public ColorComponent, public DrawableLayerComponent
    {
    };
    Thing thing;
    IRegBounds* regBounds = &thing;
    // Code asks for abilities by casting, never by knowing the class.
    EXPECT_NE(dynamic_cast<ILocation*>(regBounds), nullptr);
    EXPECT_NE(dynamic_cast<IBounds*>(regBounds), nullptr);
    EXPECT_NE(dynamic_cast<IAlpha*>(regBounds), nullptr);
    EXPECT_NE(dynamic_cast<IDrawable*>(regBounds), nullptr);
    // None of the three components provides IScale, so the cast yields null.
    EXPECT_EQ(dynamic_cast<IScale*>(regBounds), nullptr);
}

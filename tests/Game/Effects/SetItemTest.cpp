/*
 * Checks SetItem's static lookups and its icon. ImageListName builds a "set_" name from the beat
 * type and adds "_rainbow" for colour 4. Tint gives a fixed colour for beat colours 0 to 3 and
 * none for 4. An item steps through its image list at ten frames a second, and types with no
 * symbol, or lists that cannot be found, leave the item without an image.
 */
#include "Game/Effects/SetItem.h"

#include "Framework/ResourceManager.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

#include <gtest/gtest.h>

TEST(SetItemTest, EachSymbolHasItsImageListAndRainbowForAnyFloor)
{
    struct Case
    {
        int color;
        BeatType type;
        const char* name;
    };
    // Colour 4 adds the "_rainbow" suffix, while None, Plain and Super have no symbol and give an
    // empty name whatever the colour.
    const Case cases[] = {
        {0, BeatType::Score, "set_score"},
        {1, BeatType::Keyboard, "set_keyboard"},
        {2, BeatType::Shoe, "set_shoe"},
        {3, BeatType::Cube, "set_cube"},
        {0, BeatType::Glasses, "set_glasses"},
        {1, BeatType::Guitar, "set_guitar"},
        {4, BeatType::Guitar, "set_guitar_rainbow"},
        {4, BeatType::Score, "set_score_rainbow"},
        {0, BeatType::None, ""},
        {4, BeatType::Plain, ""},
        {2, BeatType::Super, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SetItem::ImageListName(c.color, c.type), c.name) << c.color << " " << static_cast<int>(c.type);
    }
}

TEST(SetItemTest, TheTintFollowsTheBeatColour)
{
    EXPECT_EQ(SetItem::Tint(0), ColorF(0.1f, 1.0f, 0.1f, 1.0f));
    EXPECT_EQ(SetItem::Tint(1), ColorF(236.0f / 255.0f, 133.0f / 255.0f, 246.0f / 255.0f, 1.0f));
    EXPECT_EQ(SetItem::Tint(2), ColorF(1.0f, 0.8f, 0.2f, 1.0f));
    EXPECT_EQ(SetItem::Tint(3), ColorF(92.0f / 255.0f, 199.0f / 255.0f, 248.0f / 255.0f, 1.0f));
    EXPECT_FALSE(SetItem::Tint(4).has_value());

    Graphics::ImageList frames;
    // Colour 4 has no tint, so the item's colour is plain white; the third argument becomes the
    // item's depth.
    SetItem rainbow(4, BeatType::Cube, 2.0f, &frames);
    EXPECT_EQ(rainbow.GetColor(), ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    SetItem green(0, BeatType::Cube, 2.0f, &frames);
    EXPECT_EQ(green.GetColor(), ColorF(0.1f, 1.0f, 0.1f, 1.0f));
    EXPECT_FLOAT_EQ(green.GetDepth(), 2.0f);
}

TEST(SetItemTest, TheIconLoopsItsFramesTenTimesASecond)
{
    Graphics::Image a(4, 4), b(5, 5), c(6, 6);
    Graphics::ImageList frames;
    frames.AddUnowned(&a);
    frames.AddUnowned(&b);
    frames.AddUnowned(&c);
    SetItem icon(3, BeatType::Keyboard, 0.0f, &frames);
    EXPECT_EQ(icon.GetImage(), &a);
    // Looked at in the middle of each tenth of a second.
    for (int i = 0; i < 3; ++i)
    {
        icon.Update(0.02f);
    }
    // Three updates put the clock at 0.06 s and every five more add 0.1 s, so each check falls
    // between frame changes; after c the sequence wraps back to a.
    const Graphics::Image* expected[] = {&a, &b, &c, &a, &b};
    for (const Graphics::Image* image : expected)
    {
        EXPECT_EQ(icon.GetImage(), image);
        for (int i = 0; i < 5; ++i)
        {
            icon.Update(0.02f);
        }
    }
}

TEST(SetItemTest, TypesWithoutASymbolShowNothing)
{
    Graphics::Image a(4, 4);
    Graphics::ImageList frames;
    frames.AddUnowned(&a);
    // A type without a symbol shows nothing even when frames are supplied.
    SetItem plain(1, BeatType::Plain, 0.0f, &frames);
    EXPECT_EQ(plain.GetImage(), nullptr);
    EXPECT_EQ(plain.GetBeatType(), BeatType::Plain);
    const ResourceManager empty;
    SetItem missing(&empty, 1, BeatType::Shoe, 0.0f); // no "set_shoe" resource is loaded here
    EXPECT_EQ(missing.GetImage(), nullptr);
    // A null resource manager also leaves the icon empty.
    SetItem withoutResources(nullptr, 1, BeatType::Shoe);
    EXPECT_EQ(withoutResources.GetImage(), nullptr);
}

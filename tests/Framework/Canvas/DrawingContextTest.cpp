/*
 * Checks the drawing-state helpers: the shared record of default draw parameters, the push/pop
 * stack of drawing contexts and its edge cases, rectangle intersection with the no-clip rectangle,
 * and packing of float colours into 32-bit values. The stack test is the only one with state that
 * lasts across calls; it pushes a marked context first so it can check that what was current
 * before the test comes back, and it leaves the stack at depth 0.
 */
#include "Framework/Canvas/DrawingContext.h"

#include <gtest/gtest.h>

using namespace Graphics;

namespace
{
// The horizontal alignment field serves only as a tag, so each pushed context can be recognised
// after a pop.
DrawingContext Numbered(int n)
{
    DrawingContext context;
    context.parameters.alignH = n;
    return context;
}
} // namespace

TEST(DrawingContextTest, DefaultsAreTheSharedRecord)
{
    const DrawParameters& defaults = DrawParameters::Default();
    EXPECT_EQ(defaults.font, nullptr);
    EXPECT_EQ(defaults.color, ColorF(1, 1, 1, 1));
    EXPECT_EQ(defaults.color2, ColorF(0, 0, 0, 1));
    EXPECT_EQ(defaults.imageColor, ColorF(1, 1, 1, 1));
    EXPECT_EQ(defaults.clip, Recti(-1073741824, -1073741824, 2147483647, 2147483647));
    EXPECT_EQ(defaults.sourceRect, Recti(0, 0, 0, 0));
    EXPECT_EQ(defaults.flags, 2);
    EXPECT_EQ(defaults.alignH, 0);
    EXPECT_EQ(defaults.alignV, 0);
}

TEST(DrawingContextTest, PopRestoresInOrderAndAnExtraPopDoesNothing)
{
    // Pushing the 1000 tag first makes the stack hold the caller's context beneath it, so the pops
    // at the end can show it returns intact.
    PushDrawingContext(Numbered(1000)); // keep whatever was current before the test
    ASSERT_EQ(DrawingContextStack::Depth(), 1);
    for (int i = 1; i < DrawingContextStack::kCapacity; ++i)
    {
        PushDrawingContext(Numbered(i));
    }
    // After 1 push plus kCapacity - 1 more, the stack is full at 64, with the context tagged 63
    // current.
    EXPECT_EQ(DrawingContextStack::Depth(), 64);
    EXPECT_EQ(GetDrawingContext().parameters.alignH, 63);
    for (int i = 62; i >= 1; --i)
    {
        PopDrawingContext();
        EXPECT_EQ(GetDrawingContext().parameters.alignH, i);
    }
    PopDrawingContext();
    EXPECT_EQ(GetDrawingContext().parameters.alignH, 1000);
    // 64 pushes need 64 pops: the 62 in the loop restore tags 62 to 1, the 63rd restores 1000, and
    // this one restores the context from before the first push.
    PopDrawingContext(); // the 64th pop restores what was current before the first push
    EXPECT_EQ(DrawingContextStack::Depth(), 0);
    const DrawingContext before = GetDrawingContext();
    PopDrawingContext(); // the 65th does nothing
    EXPECT_EQ(GetDrawingContext().parameters.alignH, before.parameters.alignH);
    EXPECT_EQ(DrawingContextStack::Depth(), 0);
}

TEST(DrawingContextTest, IntersectRectHandlesTheNoClipRectangle)
{
    EXPECT_EQ(IntersectRect(DrawParameters::kNoClip, Recti(0, 0, 800, 600)), Recti(0, 0, 800, 600));
    // Rectangles are x, y, width, height: x runs 12 to min(15, 112) = 15 and y runs 10 to min(15,
    // 12) = 12, giving (12, 10, 3, 2).
    EXPECT_EQ(IntersectRect(Recti(10, 10, 5, 5), Recti(12, 0, 100, 12)), Recti(12, 10, 3, 2));
    // The rectangles only share the edge at x = 5, so their intersection has no area.
    EXPECT_TRUE(IsEmptyRect(IntersectRect(Recti(0, 0, 5, 5), Recti(5, 0, 5, 5))));
}

TEST(DrawingContextTest, PackedColoursTruncateEachComponent)
{
    EXPECT_EQ(PackColor(ColorF(1, 1, 1, 1)), 0xFFFFFFFFu);
    // Packed as alpha, red, green, blue from high byte to low, each component times 255 and
    // truncated: alpha 0.999 gives 254 (0xFE), red 0.5 gives 127 (0x7F), green 0.25 gives 63
    // (0x3F).
    EXPECT_EQ(PackColor(ColorF(0.5f, 0.25f, 0.0f, 0.999f)), 0xFE7F3F00u);
    // Out-of-range components are clamped before packing: red 2.0 becomes 0xFF and green -1.0
    // becomes 0x00.
    EXPECT_EQ(PackColor(ColorF(2.0f, -1.0f, 0.0f, 1.0f)), 0xFFFF0000u);
}

/*
 * Checks that StarNode draws its Star at the node's world position, turns it on each update and
 * draws nothing when hidden.
 */
#include "Game/Effects/StarNode.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

using EffectsTest::CanvasScope;
using EffectsTest::RecordingCanvas;

TEST(StarNodeTest, TheStarIsDrawnAtTheNodesWorldPlaceAndTurns)
{
    Graphics::Image image(2, 2);
    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    StarNode node(1, 3.0f, &image);
    node.GetStar().SetRotation(0.0f);
    node.SetPosition(20.0f, 30.0f);
    Relayout(&node);
    EXPECT_EQ(node.DrawAt(Vector2f()), Graphics::kDrawn);
    ASSERT_EQ(canvas.stripCalls.size(), 1u);
    // With rotation 0, the ray corner (50, 80) offset by the node's (20, 30) gives (70, 110).
    EXPECT_EQ(canvas.stripCalls[0].points[2], Vector2f(70.0f, 110.0f));
    node.Update(0.02f);
    // 0.02 s at the default speed of 0.5 adds 0.01 to the rotation.
    EXPECT_FLOAT_EQ(node.GetStar().GetRotation(), 0.01f);
    node.SetVisible(false);
    Relayout(&node);
    EXPECT_EQ(node.DrawAt(Vector2f()), Graphics::kNothingToDraw);
}

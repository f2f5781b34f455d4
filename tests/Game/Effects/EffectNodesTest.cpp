/*
 * Checks scene nodes that wrap effects: a spout emitter node, a star node and a star burst node
 * that reacts to beat messages. Each test sets local node state and calls Relayout to turn it into
 * world state. It then calls Update or DrawAt and checks that the wrapped effect mirrors the
 * node's world position, alpha and visibility. A RecordingCanvas made current by a CanvasScope
 * captures what is drawn.
 */
#include "Game/Effects/SpoutEmitterNode.h"
#include "Game/Effects/StarBurstNode.h"
#include "Game/Effects/StarNode.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"

#include <gtest/gtest.h>

using EffectsTest::CanvasScope;
using EffectsTest::RecordingCanvas;

TEST(SpoutEmitterNodeTest, TheEmitterFollowsTheNodesWorldPlaceVisibilityAndAlpha)
{
    Graphics::Image image(2, 2);
    RandomNumberStream random(4);
    SceneNode parent;
    SpoutEmitterNode node(&image);
    node.SetParent(&parent);
    node.GetEmitter().SetRandomStream(&random);
    parent.SetPosition(100.0f, 50.0f);
    node.SetPosition(10.0f, 5.0f);
    parent.SetAlpha(0.5f);
    Relayout(&parent);
    node.Update(0.02f);
    // World place is the parent's 100, 50 plus the child's 10, 5.
    EXPECT_EQ(node.GetEmitter().GetLocation(), Vector2f(110.0f, 55.0f));
    // Alpha comes from the parent through the world colour, not from the node's own local alpha.
    EXPECT_FLOAT_EQ(node.GetEmitter().GetAlpha(), 0.5f);
    ASSERT_EQ(node.GetEmitter().GetCount(), 20);
    // New particles are born at the emitter's world location.
    EXPECT_FLOAT_EQ(node.GetEmitter().GetParticle(0).sprite.x, 110.0f);

    parent.SetVisible(false);
    Relayout(&parent);
    node.Update(0.02f);
    EXPECT_FALSE(node.GetEmitter().IsVisible());
    // Hidden, the emitter stops spouting but keeps its 20 particles.
    EXPECT_EQ(node.GetEmitter().GetCount(), 20);

    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    parent.SetVisible(true);
    Relayout(&parent);
    node.Update(0.02f);
    node.Draw(Vector2f());
    ASSERT_EQ(canvas.spriteCalls.size(), 1u);
    // The single sprite batch carries the node's world alpha of 0.5 in its image colour.
    EXPECT_FLOAT_EQ(canvas.spriteCalls[0].parameters.imageColor.a, 0.5f);
}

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
    EXPECT_EQ(canvas.stripCalls[0].points[2], Vector2f(70.0f, 110.0f));
    node.Update(0.02f);
    // A 0.02 s update turning the star by 0.01 means it turns at 0.5 per second.
    EXPECT_FLOAT_EQ(node.GetStar().GetRotation(), 0.01f);
    node.SetVisible(false);
    Relayout(&node);
    // A hidden node skips drawing and reports that there was nothing to draw.
    EXPECT_EQ(node.DrawAt(Vector2f()), Graphics::kNothingToDraw);
}

TEST(StarBurstNodeTest, FlashesOnBeatOnlyWhileVisibleInTheWorld)
{
    Graphics::Image image(2, 2);
    GenericMessageSender level;
    StarBurstNode node(&level, &image);
    node.GetStar(0).SetAlpha(0.0f);
    node.SetVisible(false);
    Relayout(&node);
    // While the node is hidden in the world the beat is ignored and star 0 stays transparent.
    GenericMessage(&level, Name("Beat")).Add(1).Add(true).Send();
    EXPECT_FLOAT_EQ(node.GetStar(0).GetAlpha(), 0.0f);
    node.SetVisible(true);
    Relayout(&node);
    GenericMessage(&level, Name("Beat")).Add(1).Add(true).Send();
    // Once visible, an on-beat message sets star 0 to full alpha.
    EXPECT_FLOAT_EQ(node.GetStar(0).GetAlpha(), 1.0f);
    for (int i = 0; i < 25; ++i)
    {
        node.Update(0.02f);
    }
    // 25 updates of 0.02 s, 0.5 s in all, fade the flash back to zero.
    EXPECT_NEAR(node.GetStar(0).GetAlpha(), 0.0f, 1e-5f);
    // Star 1 turns the other way at 0.5 per second.
    EXPECT_FLOAT_EQ(node.GetStar(1).GetRotationSpeed(), -0.5f);
}

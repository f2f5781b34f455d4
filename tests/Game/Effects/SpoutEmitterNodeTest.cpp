/*
 * Checks that SpoutEmitterNode copies its node's world position, alpha and visibility into the
 * SpoutEmitter it holds on each update, and draws the particles with that alpha. Relayout runs
 * before each Update so the world values reflect the latest changes.
 */
#include "Game/Effects/SpoutEmitterNode.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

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
    // The world location is the parent's (100, 50) plus the node's (10, 5); at 1024 particles a
    // second, 0.02 s gives 20, and the first starts at x 110.
    EXPECT_EQ(node.GetEmitter().GetLocation(), Vector2f(110.0f, 55.0f));
    EXPECT_FLOAT_EQ(node.GetEmitter().GetAlpha(), 0.5f);
    ASSERT_EQ(node.GetEmitter().GetCount(), 20);
    EXPECT_FLOAT_EQ(node.GetEmitter().GetParticle(0).sprite.x, 110.0f);

    parent.SetVisible(false);
    Relayout(&parent);
    node.Update(0.02f);
    EXPECT_FALSE(node.GetEmitter().IsVisible());
    // While hidden, the emitter adds no particles, so the count stays at 20.
    EXPECT_EQ(node.GetEmitter().GetCount(), 20);

    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    parent.SetVisible(true);
    Relayout(&parent);
    node.Update(0.02f);
    node.Draw(Vector2f());
    ASSERT_EQ(canvas.spriteCalls.size(), 1u);
    // Once shown again, the single sprite call carries the 0.5 alpha inherited from the parent.
    EXPECT_FLOAT_EQ(canvas.spriteCalls[0].parameters.imageColor.a, 0.5f);
}

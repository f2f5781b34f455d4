#include "Game/Effects/StarBurstNode.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"

#include <gtest/gtest.h>

// Checks that StarBurstNode, which listens to the level's "Beat" messages, flashes its first star
// to full alpha only while the node is visible in the world, and that the flash fades to 0 over 25
// updates of 0.02 s. Relayout after each SetVisible updates the world visibility the node checks.
TEST(StarBurstNodeTest, FlashesOnBeatOnlyWhileVisibleInTheWorld)
{
    Graphics::Image image(2, 2);
    GenericMessageSender level;
    StarBurstNode node(&level, &image);
    node.GetStar(0).SetAlpha(0.0f);
    node.SetVisible(false);
    Relayout(&node);
    GenericMessage(&level, Name("Beat")).Add(1).Add(true).Send();
    EXPECT_FLOAT_EQ(node.GetStar(0).GetAlpha(), 0.0f);
    node.SetVisible(true);
    Relayout(&node);
    GenericMessage(&level, Name("Beat")).Add(1).Add(true).Send();
    EXPECT_FLOAT_EQ(node.GetStar(0).GetAlpha(), 1.0f);
    for (int i = 0; i < 25; ++i)
    {
        node.Update(0.02f);
    }
    EXPECT_NEAR(node.GetStar(0).GetAlpha(), 0.0f, 1e-5f);
    // The second star turns the opposite way, at -0.5.
    EXPECT_FLOAT_EQ(node.GetStar(1).GetRotationSpeed(), -0.5f);
}

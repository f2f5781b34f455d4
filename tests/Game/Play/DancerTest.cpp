/*
 * Checks a Dancer's icon and dance loop through floor hits in the PlayTest fixture. Symbol and
 * Score dancers carry a BeatType icon that follows them in their colour and can fade, while plain
 * dancers carry none. GetFrame cycles at twelve frames a second.
 */
#include "Game/Play/Dancer.h"

#include <gtest/gtest.h>

#include "Game/Effects/SetItem.h"
#include "Game/Play/SpotQueue.h"
#include "PlayTestSupport.h"

namespace
{
class DancerTest : public PlayTest
{
protected:
    // The newest loose dancer of floor 0 after a hit of the type.
    Dancer* Queued(BeatType type)
    {
        // A symbol hit queues a loose dancer, and the newest one is last in the queue's list.
        Floor(0).Hit(true, Beat(type, 0), {300.0f, 300.0f});
        return Floor(0).GetQueue().GetLooseDancers().back();
    }
};

TEST_F(DancerTest, OnlySymbolAndScoreDancersCarryAnIcon)
{
    Start();
    EXPECT_EQ(Floor(0).GetFrontDancer()->GetIcon(), nullptr); // a plain starting dancer
    Dancer* keyboard = Queued(BeatType::Keyboard);
    ASSERT_NE(keyboard->GetIcon(), nullptr);
    EXPECT_EQ(keyboard->GetIcon()->GetBeatType(), BeatType::Keyboard);
    Floor(0).Hit(true, Beat(BeatType::Score, 0), {300.0f, 300.0f});
    Dancer* scoreDancer = Floor(0).GetFrontDancer();
    ASSERT_NE(scoreDancer->GetIcon(), nullptr);
    // On the floor a dancer's icon is hidden.
    EXPECT_FALSE(scoreDancer->IsIconVisible());
}

TEST_F(DancerTest, TheIconRidesJustAboveTheDancerInItsColour)
{
    Start();
    Dancer* dancer = Queued(BeatType::Shoe);
    EXPECT_TRUE(dancer->IsIconVisible());
    Run(0.3f);
    const Vector2f at = dancer->GetLocation();
    // The icon sits 10 to the left of and 5 above the dancer, in its colour, at its depth plus
    // 0.1.
    EXPECT_NEAR(dancer->GetIcon()->GetLocation().x, at.x - 10.0f, 1e-3f);
    EXPECT_NEAR(dancer->GetIcon()->GetLocation().y, at.y - 5.0f, 1e-3f);
    EXPECT_EQ(dancer->GetIcon()->GetColor(), dancer->GetColor());
    EXPECT_NEAR(dancer->GetIcon()->GetDepth(), dancer->GetDepth() + 0.1f, 1e-4f);
}

TEST_F(DancerTest, TheIconFadesOut)
{
    Start();
    Dancer* dancer = Queued(BeatType::Cube);
    dancer->FadeIconOut(0.5f);
    // Halfway through the 0.5 s fade the alpha is near 0.5; after 0.55 s it is zero.
    Run(0.25f);
    EXPECT_NEAR(dancer->GetIcon()->GetAlpha(), 0.5f, 0.05f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(dancer->GetIcon()->GetAlpha(), 0.0f);
}

TEST_F(DancerTest, TheDanceLoopsAtTwelveFramesASecond)
{
    Start();
    Dancer* dancer = Floor(0).GetFrontDancer();
    const int first = dancer->GetFrame(6);
    Run(1.0f / 12.0f + 0.001f);
    EXPECT_EQ(dancer->GetFrame(6), (first + 1) % 6);
    Run(0.5f);
    // After 1/12 + 0.001 + 0.5 s, about 7.01 frame times, the frame has moved on 7, wrapped by the
    // 6 frames; a frame count of 0 gives frame 0.
    EXPECT_EQ(dancer->GetFrame(6), (first + 7) % 6);
    EXPECT_EQ(dancer->GetFrame(0), 0);
}
} // namespace

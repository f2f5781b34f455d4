/*
 * Tests BeatCenter, the keyhole marker that follows the mouse over the board. It takes
 * "MouseQuadrant" and "Beat" messages from levelSender, mouse moves and the type of the next beat,
 * and the tests read back its place, ring light, image, scale and alpha. PlayTest supplies
 * levelSender, context and clock. The clock is set to 400 ms a beat, so the swell on a beat fades
 * over 0.2 s. Run steps the center in 0.02 s updates, the way a frame loop would.
 */
#include "Game/Board/BeatCenter.h"

#include <gtest/gtest.h>

#include "../Play/PlayTestSupport.h"
#include "Framework/GenericMessage.h"

namespace
{
class BeatCenterTest : public PlayTest
{
protected:
    // 400 ms a beat gives the swell on a beat 0.2 s to fade, which is what the swell tests time
    // against.
    BeatCenterTest() : center(&levelSender, &context) { clock.msPerBeat = 400.0f; }

    // The floor index is 0 to 3; -1 means the mouse is over no floor.
    void SendQuadrant(int floor) { GenericMessage(&levelSender, Name("MouseQuadrant")).Add(floor).Send(); }
    void SendBeat(bool onBeat) { GenericMessage(&levelSender, Name("Beat")).Add(7).Add(onBeat).Send(); }
    // The 1e-4 margin stops float drift in t from adding a sixth update: Run(0.1f) makes exactly
    // five updates of 0.02 s.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
        {
            center.Update(0.02f);
        }
    }

    BeatCenter center;
};

TEST_F(BeatCenterTest, StartsAtTheMiddleOffAnyFloor)
{
    // Before any mouse move, the center sits at (400, 281), dimmed to 0.75 scale and 0.75 alpha.
    EXPECT_EQ(center.GetLocation(), (Vector2f{400.0f, 281.0f}));
    EXPECT_FALSE(center.IsShown());
    EXPECT_FALSE(center.IsRingLightOn());
    EXPECT_EQ(center.GetImageName(), Name("invalid_target_keyhole"));
    EXPECT_FLOAT_EQ(center.GetScale().x, 0.75f);
    EXPECT_FLOAT_EQ(center.GetAlpha(), 0.75f);
}

TEST_F(BeatCenterTest, FollowsTheMouseWithItsRingLight)
{
    // The ring light moves with the center, not just the keyhole.
    center.OnMouseMoved(123, 456);
    EXPECT_EQ(center.GetLocation(), (Vector2f{123.0f, 456.0f}));
    EXPECT_EQ(center.GetRingLightLocation(), (Vector2f{123.0f, 456.0f}));
}

TEST_F(BeatCenterTest, OverAFloorTheRingLightsInItsColour)
{
    // One colour per floor index, 0 to 3.
    const ColorF colours[] = {
        {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    for (int floor = 0; floor < 4; ++floor)
    {
        SendQuadrant(floor);
        EXPECT_TRUE(center.IsShown());
        EXPECT_TRUE(center.IsRingLightOn());
        EXPECT_EQ(center.GetRingLightColor(), colours[floor]) << floor;
        EXPECT_FLOAT_EQ(center.GetScale().x, 1.0f);
        EXPECT_FLOAT_EQ(center.GetAlpha(), 1.0f);
    }
    // Leaving the floors turns the light off and puts back the dim look and the invalid keyhole.
    SendQuadrant(-1);
    EXPECT_FALSE(center.IsShown());
    EXPECT_FALSE(center.IsRingLightOn());
    EXPECT_FLOAT_EQ(center.GetScale().y, 0.75f);
    EXPECT_FLOAT_EQ(center.GetAlpha(), 0.75f);
    EXPECT_EQ(center.GetImageName(), Name("invalid_target_keyhole"));
}

TEST_F(BeatCenterTest, ShowsTheSymbolOfTheNextBeatWhileOverAFloor)
{
    const std::pair<BeatType, const char*> cases[] = {
        {BeatType::None, "invalid_target_keyhole"}, {BeatType::Plain, "target_keyhole"},
        {BeatType::Score, "score_keyhole"},         {BeatType::Keyboard, "keyboard_keyhole"},
        {BeatType::Shoe, "shoe_keyhole"},           {BeatType::Cube, "cube_keyhole"},
        {BeatType::Glasses, "glasses_keyhole"},     {BeatType::Guitar, "guitar_keyhole"}};
    // The mouse is put over floor 2 first, because off the floors the image stays the invalid
    // keyhole.
    SendQuadrant(2);
    for (const auto& [type, image] : cases)
    {
        center.SetNextBeatType(type);
        EXPECT_EQ(center.GetImageName(), Name(image)) << image;
    }
    // Super keeps what was shown.
    center.SetNextBeatType(BeatType::Shoe);
    // A Super beat has no keyhole of its own, so the one set before stays.
    center.SetNextBeatType(BeatType::Super);
    EXPECT_EQ(center.GetImageName(), Name("shoe_keyhole"));
}

TEST_F(BeatCenterTest, OffTheFloorsTheSymbolWaitsUntilAFloorIsEntered)
{
    // The type is kept while off the floors and shown as soon as a quadrant message arrives.
    center.SetNextBeatType(BeatType::Cube);
    EXPECT_EQ(center.GetImageName(), Name("invalid_target_keyhole"));
    SendQuadrant(1);
    EXPECT_EQ(center.GetImageName(), Name("cube_keyhole"));
}

// The swell fades in a straight line from 1.2 to 1.0 over 0.2 s: five updates (0.1 s) bring it to
// 1.1, and five more bring it to 1.0.
TEST_F(BeatCenterTest, SwellsOnABeatAndShrinksBackOverHalfAStep)
{
    SendQuadrant(0);
    SendBeat(true);
    EXPECT_FLOAT_EQ(center.GetScale().x, 1.2f);
    // 400 ms a step: back to 1 after 0.2 s.
    Run(0.1f);
    EXPECT_NEAR(center.GetScale().x, 1.1f, 1e-3f);
    Run(0.1f);
    EXPECT_NEAR(center.GetScale().x, 1.0f, 1e-4f);
}

// The drawn scale is worked out from the time elapsed in the frame, not from the updates. At the
// same rate as above, 50 ms gives 1.2 − 0.05 = 1.15, 100 ms gives 1.1, and from 200 ms on it stays
// at 1.0, so 390 ms also gives 1.0. No Update runs here, so GetScale keeps the 1.2 the beat set.
TEST_F(BeatCenterTest, TheSwellIsDrawnForTheHeardTimeOfTheFrame)
{
    SendQuadrant(0);
    clock.nextStep = 8;
    SendBeat(true);
    // The update that took the beat came late; the frame is drawn for what is heard.
    struct Case
    {
        float frameElapsedMs;
        float drawnScale;
    };
    for (const Case& c :
         {Case{0.0f, 1.2f}, Case{50.0f, 1.15f}, Case{100.0f, 1.1f}, Case{200.0f, 1.0f}, Case{390.0f, 1.0f}})
    {
        context.frameElapsedMs = c.frameElapsedMs;
        EXPECT_NEAR(center.GetDrawnScale(), c.drawnScale, 1e-4f) << c.frameElapsedMs;
    }
    // The pulse belongs to its step: once a step without a beat is taken, the time since it says
    // nothing of the pulse, and the scale the update left is drawn.
    clock.nextStep = 9;
    context.frameElapsedMs = 150.0f;
    // With the clock moved on to step 9, the frame time is ignored and the drawn scale is the
    // stored 1.2.
    EXPECT_NEAR(center.GetDrawnScale(), center.GetScale().x, 1e-6f);
    EXPECT_NEAR(center.GetDrawnScale(), 1.2f, 1e-4f);
    // No frame time: the scale as the update left it.
    clock.nextStep = 8;
    context.frameElapsedMs.reset();
    EXPECT_NEAR(center.GetDrawnScale(), center.GetScale().x, 1e-6f);
}

TEST_F(BeatCenterTest, OffTheFloorsTheFrameTimeChangesNothing)
{
    // Off the floors the scale stays at the dim 0.75: a beat does not swell it, and frame time
    // does not change what is drawn.
    SendQuadrant(-1);
    SendBeat(true);
    context.frameElapsedMs = 0.0f;
    EXPECT_FLOAT_EQ(center.GetDrawnScale(), 0.75f);
    context.frameElapsedMs.reset();
}

TEST_F(BeatCenterTest, NoSwellOffTheBeatOrOffTheFloors)
{
    SendQuadrant(0);
    // A beat message flagged as off the beat leaves the scale at 1.0.
    SendBeat(false);
    EXPECT_FLOAT_EQ(center.GetScale().x, 1.0f);
    SendQuadrant(-1);
    SendBeat(true);
    EXPECT_FLOAT_EQ(center.GetScale().x, 0.75f);
}
} // namespace

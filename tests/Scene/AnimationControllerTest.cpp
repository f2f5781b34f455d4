/*
 * AnimationController is driven through SpriteAnimation values: Play starts an animation, Update
 * advances time by a number of seconds, and GetImageIndex gives the image now shown. The tests
 * cover frame timing with the remainder carried over, ping-pong, play counts, continuing against
 * restarting, a linked follow-on animation and SetFrame. Make builds each animation with one
 * duration shared by all its frames.
 */
#include "Scene/AnimationController.h"

#include <gtest/gtest.h>

namespace
{
// The tests pass -1 for plays where they want an endless animation.
SpriteAnimation Make(std::vector<int> indices, float duration, int plays, bool pingPong = false)
{
    SpriteAnimation animation;
    animation.name = Name("a");
    for (int index : indices)
    {
        animation.frames.push_back({index, duration});
    }
    animation.plays = plays;
    animation.pingPong = pingPong;
    return animation;
}

// The image shown after each of count updates of step seconds.
std::vector<int> RunFor(AnimationController& controller, int count, float step)
{
    // The image is recorded after each update, not before.
    std::vector<int> shown;
    for (int i = 0; i < count; ++i)
    {
        controller.Update(step);
        shown.push_back(controller.GetImageIndex());
    }
    return shown;
}
} // namespace

TEST(AnimationControllerTest, FramesChangeAfterTheirDuration)
{
    // Durations and steps that add up exactly in binary.
    const SpriteAnimation animation = Make({4, 5, 6}, 0.125f, 1);
    AnimationController controller;
    // Before any Play the image index is 0.
    EXPECT_EQ(controller.GetImageIndex(), 0);
    controller.Play(&animation, false);
    EXPECT_EQ(controller.GetImageIndex(), 4);
    // A frame is left once more than its duration has passed.
    EXPECT_EQ(RunFor(controller, 5, 0.03125f), (std::vector<int>{4, 4, 4, 4, 5}));
    // With 0.03125 carried, image 5 reaches 0.125 on the third step and is passed on the fourth:
    // 5, 5, 5, 6.
    EXPECT_EQ(RunFor(controller, 4, 0.03125f), (std::vector<int>{5, 5, 5, 6}));
    // Played once: it stops on its last frame.
    EXPECT_EQ(RunFor(controller, 10, 0.03125f), std::vector<int>(10, 6));
    EXPECT_FALSE(controller.IsPlaying());
}

TEST(AnimationControllerTest, LongStepsAdvanceSeveralFramesAndCarryTheRest)
{
    const SpriteAnimation animation = Make({0, 1, 2, 3, 4, 5, 6, 7}, 0.1f, -1);
    AnimationController controller;
    controller.Play(&animation, false);
    // 0.35 over 0.1 frames passes images 0, 1 and 2 and leaves 0.05 spent in image 3.
    controller.Update(0.35f); // three frames passed, 0.05 into the fourth
    EXPECT_EQ(controller.GetImageIndex(), 3);
    controller.Update(0.04f);
    EXPECT_EQ(controller.GetImageIndex(), 3);
    // 0.05 + 0.04 = 0.09 stays in image 3; adding 0.02 makes 0.11, past 0.1, so image 4 shows.
    controller.Update(0.02f);
    EXPECT_EQ(controller.GetImageIndex(), 4);
}

TEST(AnimationControllerTest, PingPongTurnsWithoutRepeatingTheEnds)
{
    const SpriteAnimation endless = Make({0, 1, 2}, 1.0f, -1, true);
    AnimationController controller;
    controller.Play(&endless, false);
    std::vector<int> shown{controller.GetImageIndex()};
    for (int i = 0; i < 9; ++i)
    {
        // Steps of 1.001 are just over each 1.0 frame, so every update moves exactly one frame.
        // The turn points 2 and 0 each show once per pass.
        controller.Update(1.001f);
        shown.push_back(controller.GetImageIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1, 0, 1}));

    // Two plays: forwards once and back once.
    const SpriteAnimation twice = Make({0, 1, 2}, 1.0f, 2, true);
    // Forwards 0, 1, 2 and back 1, 0 take four moves; eight updates are more than enough, and the
    // animation stops on 0.
    controller.Play(&twice, false);
    for (int i = 0; i < 8; ++i)
    {
        controller.Update(1.001f);
    }
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_EQ(controller.GetImageIndex(), 0);
}

TEST(AnimationControllerTest, RepeatsTheGivenNumberOfTimes)
{
    const SpriteAnimation three = Make({0, 1}, 1.0f, 3);
    AnimationController controller;
    controller.Play(&three, false);
    std::vector<int> shown;
    // Here the image is recorded before each update. Three plays of 0, 1 show six images, then
    // image 1 holds.
    for (int i = 0; i < 8; ++i)
    {
        shown.push_back(controller.GetImageIndex());
        controller.Update(1.001f);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0, 1, 1, 1}));
}

TEST(AnimationControllerTest, PlayingTheSameAnimationAgainContinuesUnlessRestarted)
{
    const SpriteAnimation walk = Make({0, 1, 2, 3}, 1.0f, -1);
    AnimationController controller;
    controller.Play(&walk, false);
    controller.Update(2.5f);
    EXPECT_EQ(controller.GetImageIndex(), 2);
    // Playing the running animation without restart keeps image 2 and its 0.5 s already spent, so
    // 0.6 s more (1.1 in all) reaches image 3.
    controller.Play(&walk, false);
    EXPECT_EQ(controller.GetImageIndex(), 2);
    controller.Update(0.6f);
    EXPECT_EQ(controller.GetImageIndex(), 3);
    controller.Play(&walk, true);
    EXPECT_EQ(controller.GetImageIndex(), 0);
    // A null animation leaves the current one in place, even with restart asked.
    controller.Play(nullptr, true);
    EXPECT_EQ(controller.GetCurrent(), &walk);
}

TEST(AnimationControllerTest, LinkedAnimationFollowsWithoutAGap)
{
    SpriteAnimation intro = Make({10, 11}, 1.0f, 1);
    const SpriteAnimation loop = Make({20, 21}, 1.0f, -1);
    intro.linked = &loop;
    AnimationController controller;
    controller.Play(&intro, false);
    controller.Update(2.5f); // 10 for 1 s, 11 for 1 s, then 0.5 s into 20
    EXPECT_EQ(controller.GetCurrent(), &loop);
    EXPECT_EQ(controller.GetImageIndex(), 20);
    // 0.5 s already spent in image 20 plus 0.6 passes its 1 s, so 21 shows.
    controller.Update(0.6f);
    EXPECT_EQ(controller.GetImageIndex(), 21);
}

TEST(AnimationControllerTest, SetFrameStopsAndShowsTheFrame)
{
    const SpriteAnimation walk = Make({0, 1, 2, 3}, 1.0f, -1);
    AnimationController controller;
    controller.Play(&walk, false);
    // 7 is not among the animation's images, yet it is shown, and playing stops so a later Update
    // leaves it in place.
    controller.SetFrame(7);
    EXPECT_FALSE(controller.IsPlaying());
    controller.Update(5.0f);
    EXPECT_EQ(controller.GetImageIndex(), 7);
}

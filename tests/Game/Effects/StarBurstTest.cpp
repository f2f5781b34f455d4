/*
 * Checks StarBurst, which creates two Stars and forwards its location, scale, visibility and
 * colour to both. It starts hidden at half scale, with the second star tinted (1, 1, 0.5) and
 * turning against the first. While visible, it flashes both stars to full alpha on each beat from
 * the level and fades them over 0.5 s. The stars join the database passed to the constructor, or
 * none when it is null. They are removed along with the burst and are skipped once other code
 * removes them.
 */
#include "Game/Effects/StarBurst.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"

#include <gtest/gtest.h>

#include <cmath>

using EffectsTest::AddTo;
using EffectsTest::ModeScope;
using EffectsTest::SendBeat;

TEST(StarBurstTest, TwoHiddenHalfSizeStarsTurnInOppositeDirections)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&mode.database, nullptr, &image));
    EXPECT_FALSE(burst->IsVisible());
    EXPECT_EQ(burst->GetScale(), Vector2f(0.5f, 0.5f));
    Star* first = burst->GetStar(0);
    Star* second = burst->GetStar(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The stars are registered in the database given to the constructor, so their handles are
    // valid there.
    EXPECT_TRUE(mode.database.IsValid(first->GetHandle()));
    for (Star* star : {first, second})
    {
        EXPECT_EQ(star->GetRayCount(), 8);
        EXPECT_FLOAT_EQ(star->GetSize(), 3.0f);
        EXPECT_EQ(star->GetScale(), Vector2f(0.5f, 0.5f));
        EXPECT_FALSE(star->IsVisible());
    }
    EXPECT_EQ(second->GetColor(), ColorF(1.0f, 1.0f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(first->GetRotationSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(second->GetRotationSpeed(), -0.5f);
}

TEST(StarBurstTest, PlacementScaleVisibilityAndColourReachBothStars)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&mode.database, nullptr, &image));
    burst->SetLocation({10.0f, 20.0f});
    burst->SetScale(2.0f, 3.0f);
    burst->SetVisible(true);
    burst->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    for (size_t i = 0; i < 2; ++i)
    {
        Star* star = burst->GetStar(i);
        EXPECT_EQ(star->GetLocation(), Vector2f(10.0f, 20.0f));
        EXPECT_EQ(star->GetScale(), Vector2f(2.0f, 3.0f));
        EXPECT_TRUE(star->IsVisible());
        EXPECT_EQ(star->GetColor(), ColorF(0.0f, 1.0f, 0.0f, 1.0f));
    }
}

TEST(StarBurstTest, AVisibleBurstFlashesOnEveryBeatAndFades)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    GenericMessageSender level;
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&mode.database, &level, &image));
    Star* star = burst->GetStar(0);
    star->SetAlpha(0.0f);
    SendBeat(level);
    EXPECT_FLOAT_EQ(star->GetAlpha(), 0.0f) << "a hidden burst does not flash";

    burst->SetVisible(true);
    SendBeat(level);
    EXPECT_FLOAT_EQ(star->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(burst->GetStar(1)->GetAlpha(), 1.0f);
    mode.Step(12); // 0.24 s of the 0.5 s fade
    // The fade is linear: 1 - 0.24 / 0.5 = 0.52.
    EXPECT_NEAR(star->GetAlpha(), 0.52f, 1e-4f);
    SendBeat(level); // the next beat starts the flash again
    EXPECT_FLOAT_EQ(star->GetAlpha(), 1.0f);
    // 25 steps make up the full 0.5 s fade, which ends at 0.
    mode.Step(25);
    EXPECT_NEAR(star->GetAlpha(), 0.0f, 1e-5f);
}

TEST(StarBurstTest, RemovingTheBurstRemovesItsStars)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&mode.database, nullptr, &image));
    const int first = burst->GetStar(0)->GetHandle();
    const int second = burst->GetStar(1)->GetHandle();
    // Removing only the burst's handle also invalidates both star handles.
    mode.database.Remove(burst->GetHandle());
    EXPECT_FALSE(mode.database.IsValid(first));
    EXPECT_FALSE(mode.database.IsValid(second));
}

TEST(StarBurstTest, AStarRemovedByOthersIsSkipped)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&mode.database, nullptr, &image));
    // Once other code removes the first star, GetStar(0) gives null, and SetVisible and Flash
    // still reach the second star.
    mode.database.Remove(burst->GetStar(0)->GetHandle());
    EXPECT_EQ(burst->GetStar(0), nullptr);
    burst->SetVisible(true);
    burst->Flash();
    EXPECT_TRUE(burst->GetStar(1)->IsVisible());
}

TEST(StarBurstTest, TheStarsJoinTheGivenModeOrStayWithTheBurst)
{
    ModeScope mode;
    ModeScope other;
    Graphics::Image image(2, 2);
    // The burst goes into mode while its stars go into other, so mode holds a single entry.
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&other.database, nullptr, &image));
    for (size_t i = 0; i < 2; ++i)
    {
        ASSERT_NE(burst->GetStar(i), nullptr);
        EXPECT_EQ(burst->GetStar(i)->GetMode(), &other.database);
    }
    EXPECT_EQ(mode.database.GetEntryCount(), 1u) << "only the burst itself";

    // With no database, the stars still exist and still follow SetVisible.
    StarBurst kept(nullptr, nullptr, &image);
    for (size_t i = 0; i < 2; ++i)
    {
        ASSERT_NE(kept.GetStar(i), nullptr);
        EXPECT_EQ(kept.GetStar(i)->GetMode(), nullptr);
    }
    kept.SetVisible(true);
    EXPECT_TRUE(kept.GetStar(0)->IsVisible());
}

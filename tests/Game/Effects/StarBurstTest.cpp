#include "Game/Effects/StarBurst.h"

#include "EffectsTestSupport.h"
#include "Game/Effects/WedgeBurst.h"
#include "Graphics/Image.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"

#include <gtest/gtest.h>

#include <cmath>

using EffectsTest::ModeScope;

namespace
{
void SendBeat(GenericMessageSender& sender)
{
    GenericMessage(&sender, Name("Beat")).Add(3).Add(true).Send();
}

template <typename T> T* AddTo(ObjectDatabase& database, std::unique_ptr<T> object)
{
    T* raw = object.get();
    database.Add(std::move(object));
    return raw;
}
} // namespace

TEST(StarBurstTest, TwoHiddenHalfSizeStarsTurnInOppositeDirections)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(nullptr, &image));
    EXPECT_FALSE(burst->IsVisible());
    EXPECT_EQ(burst->GetScale(), Vector2f(0.5f, 0.5f));
    Star* first = burst->GetStar(0);
    Star* second = burst->GetStar(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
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
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(nullptr, &image));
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
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(&level, &image));
    Star* star = burst->GetStar(0);
    star->SetAlpha(0.0f);
    SendBeat(level);
    EXPECT_FLOAT_EQ(star->GetAlpha(), 0.0f) << "a hidden burst does not flash";

    burst->SetVisible(true);
    SendBeat(level);
    EXPECT_FLOAT_EQ(star->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(burst->GetStar(1)->GetAlpha(), 1.0f);
    mode.Step(12); // 0.24 s of the 0.5 s fade
    EXPECT_NEAR(star->GetAlpha(), 0.52f, 1e-4f);
    SendBeat(level); // the next beat starts the flash again
    EXPECT_FLOAT_EQ(star->GetAlpha(), 1.0f);
    mode.Step(25);
    EXPECT_NEAR(star->GetAlpha(), 0.0f, 1e-5f);
}

TEST(StarBurstTest, RemovingTheBurstRemovesItsStars)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(nullptr, &image));
    const int first = burst->GetStar(0)->GetHandle();
    const int second = burst->GetStar(1)->GetHandle();
    mode.database.Remove(burst->GetHandle());
    EXPECT_FALSE(mode.database.IsValid(first));
    EXPECT_FALSE(mode.database.IsValid(second));
}

TEST(StarBurstTest, AStarRemovedByOthersIsSkipped)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    StarBurst* burst = AddTo(mode.database, std::make_unique<StarBurst>(nullptr, &image));
    mode.database.Remove(burst->GetStar(0)->GetHandle());
    EXPECT_EQ(burst->GetStar(0), nullptr);
    burst->SetVisible(true);
    burst->Flash();
    EXPECT_TRUE(burst->GetStar(1)->IsVisible());
}

TEST(WedgeBurstTest, TheWedgesSwingInOppositePhaseBetweenTheAngleAndTwentyDegreesOn)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    WedgeBurst* burst = AddTo(mode.database, std::make_unique<WedgeBurst>(nullptr, &image));
    Wedge* a = burst->GetWedge(0);
    Wedge* b = burst->GetWedge(1);
    EXPECT_EQ(a->GetRayCount(), 4);
    burst->SetOrientation(1.0f);
    const float swing = WedgeBurst::kSwingAngle;
    EXPECT_FLOAT_EQ(a->GetOrientation(), 1.0f);
    EXPECT_FLOAT_EQ(b->GetOrientation(), 1.0f + swing);
    mode.Step(75); // one swing of 1.5 s
    EXPECT_NEAR(a->GetOrientation(), 1.0f + swing, 1e-4f);
    EXPECT_NEAR(b->GetOrientation(), 1.0f, 1e-4f);
    mode.Step(75); // and back
    EXPECT_NEAR(a->GetOrientation(), 1.0f, 1e-4f);
    EXPECT_NEAR(b->GetOrientation(), 1.0f + swing, 1e-4f);
    mode.Step(30);
    EXPECT_GT(a->GetOrientation(), 1.0f);
    EXPECT_LT(a->GetOrientation(), 1.0f + swing);
}

TEST(WedgeBurstTest, ABeatFlashesTheWedgesWithoutStoppingTheSwing)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    GenericMessageSender level;
    WedgeBurst* burst = AddTo(mode.database, std::make_unique<WedgeBurst>(&level, &image));
    burst->SetOrientation(0.0f);
    burst->SetVisible(true);
    burst->SetColor({1.0f, 0.5f, 0.5f, 0.5f});
    burst->SetDepth(1.0f);
    Wedge* a = burst->GetWedge(0);
    EXPECT_FLOAT_EQ(a->GetDepth(), 1.0f);
    mode.Step(10);
    const float before = a->GetOrientation();
    SendBeat(level);
    EXPECT_FLOAT_EQ(a->GetAlpha(), 1.0f);
    mode.Step(10);
    EXPECT_GT(a->GetOrientation(), before);
    EXPECT_LT(a->GetAlpha(), 1.0f);
}

#include "Game/Play/BeatDot.h"

#include <gtest/gtest.h>

#include "Framework/Components.h"
#include "Game/Effects/SetItem.h"
#include "PlayTestSupport.h"

namespace
{
class Target : public ILocation
{
public:
    Vector2f GetLocation() const override { return at; }
    void SetLocation(const Vector2f& value) override { at = value; }
    Vector2f at{400.0f, 281.0f};
};

// A dot of step 20 over a clock at 480 ms a step, 12 steps shown.
class BeatDotTest : public PlayTest
{
protected:
    static constexpr int kStep = 20;

    // The clock with the beat-line step coming and the fraction of the step since the last one.
    void SetClock(int comingStep, float fraction)
    {
        clock.nextStep = comingStep + clock.stepOffset;
        clock.elapsed = fraction * clock.msPerBeat;
    }

    std::unique_ptr<BeatDot> MakeDot(BeatType type = BeatType::Plain, int color = 1)
    {
        return std::make_unique<BeatDot>(kStep, color, type, &context, &target, 12);
    }

    Target target;
};

TEST(BeatDotPositionTest, FallsFromSixHundredAboveAndLeansTowardsTheMiddle)
{
    struct Case
    {
        Vector2f target;
        float stepsBefore;
        Vector2f expected;
    };
    const Case cases[] = {
        {{400.0f, 281.0f}, 12.0f, {400.0f, -319.0f}}, // entry, straight above
        {{400.0f, 281.0f}, 6.0f, {400.0f, -19.0f}},   // halfway
        {{400.0f, 281.0f}, 0.0f, {400.0f, 281.0f}},   // arrival
        {{600.0f, 400.0f}, 12.0f, {528.0f, -200.0f}}, // right of the middle: 6 units a step to the left
        {{600.0f, 400.0f}, 6.0f, {564.0f, 100.0f}},   {{600.0f, 400.0f}, 0.0f, {600.0f, 400.0f}},
        {{200.0f, 300.0f}, 3.0f, {218.0f, 150.0f}}, // left of the middle leans right
    };
    for (const Case& c : cases)
    {
        const Vector2f at = BeatDot::PositionAt(c.target, c.stepsBefore, 12);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.stepsBefore;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.stepsBefore;
    }
    // Fewer steps in view fall faster.
    EXPECT_NEAR(BeatDot::PositionAt({400.0f, 300.0f}, 3.0f, 6).y, 0.0f, 1e-3f);
}

TEST(BeatDotImageTest, ImageByColourAndType)
{
    EXPECT_STREQ(BeatDot::ImageName(0, BeatType::Plain), "beat_0");
    EXPECT_STREQ(BeatDot::ImageName(3, BeatType::Keyboard), "beat_3");
    EXPECT_STREQ(BeatDot::ImageName(4, BeatType::Score), "beat_4");
    EXPECT_STREQ(BeatDot::ImageName(2, BeatType::Super), "beat_super");
    EXPECT_STREQ(BeatDot::ImageName(1, BeatType::None), "beat_4");
    EXPECT_STREQ(BeatDot::ImageName(9, BeatType::Plain), "beat_4");
}

TEST_F(BeatDotTest, EntersAtTheTopWhenItComesIntoViewAndArrivesOnItsStep)
{
    // Step 20 comes into view when step 9 is coming (20 < 9 + 12) at the start of the step.
    SetClock(9, 0.0f);
    auto dot = MakeDot();
    EXPECT_TRUE(dot->IsVisible());
    EXPECT_NEAR(dot->GetLocation().y, 281.0f - 600.0f, 1e-3f);

    SetClock(15, 0.0f);
    dot->Place();
    EXPECT_NEAR(dot->GetLocation().y, -19.0f, 1e-3f);
    EXPECT_NEAR(dot->GetDepth(), -19.0f + 1000.0f, 1e-3f);

    // Half a step before its arrival.
    SetClock(20, 0.5f);
    dot->Place();
    EXPECT_NEAR(dot->GetLocation().y, 281.0f - 25.0f, 1e-3f);

    // Its step has arrived: the next step is 21.
    SetClock(21, 0.0f);
    dot->Place();
    EXPECT_FALSE(dot->IsVisible());
}

TEST_F(BeatDotTest, VisualOffsetDrawsTheDotThatMuchFurtherOn)
{
    SetClock(20, 0.25f);
    auto dot = MakeDot();
    const float onTime = dot->GetLocation().y;
    // A quarter step (120 ms) further on is where the dot stands half a step before arrival.
    context.visualOffsetMs = 120.0f;
    dot->Place();
    EXPECT_NEAR(dot->GetLocation().y, 281.0f - 25.0f, 1e-3f);
    EXPECT_GT(dot->GetLocation().y, onTime);
    context.visualOffsetMs = 0.0f;
}

TEST_F(BeatDotTest, IsDrawnWhereTheHeardTimeOfTheFramePutsItNotWhereTheUpdateLeftIt)
{
    SetClock(20, 0.25f);
    auto dot = MakeDot();
    const Vector2f placed = dot->GetLocation();
    // No frame time: drawn where the update placed it.
    EXPECT_EQ(dot->GetDrawnLocation().y, placed.y);
    struct Case
    {
        float frameFraction; // of a step since the last one, as heard when the frame is seen
        float drawnY;
    };
    for (const Case& c : {Case{0.25f, placed.y}, Case{0.5f, 281.0f - 25.0f}, Case{1.0f, 281.0f},
                          // Heard past its arrival before the update took the step: on, below the ring.
                          Case{1.2f, 281.0f + 10.0f}})
    {
        context.frameElapsedMs = c.frameFraction * clock.msPerBeat;
        EXPECT_NEAR(dot->GetDrawnLocation().y, c.drawnY, 1e-3f) << c.frameFraction;
        // Drawing moves nothing the rules read.
        EXPECT_EQ(dot->GetLocation().y, placed.y);
    }
    context.frameElapsedMs.reset();
}

TEST_F(BeatDotTest, AHiddenDotStaysWhereItWasWhateverTheFrameTime)
{
    SetClock(21, 0.0f);
    auto dot = MakeDot();
    ASSERT_FALSE(dot->IsVisible());
    context.frameElapsedMs = 100.0f;
    EXPECT_EQ(dot->GetDrawnLocation().y, dot->GetLocation().y);
    context.frameElapsedMs.reset();
}

TEST_F(BeatDotTest, FollowsTheTargetAsItMoves)
{
    SetClock(15, 0.0f);
    auto dot = MakeDot();
    target.at = {600.0f, 400.0f};
    dot->Place();
    EXPECT_NEAR(dot->GetLocation().x, 564.0f, 1e-3f);
    EXPECT_NEAR(dot->GetLocation().y, 100.0f, 1e-3f);
}

TEST_F(BeatDotTest, WithoutATargetItStaysHidden)
{
    SetClock(15, 0.0f);
    BeatDot dot(kStep, 0, BeatType::Plain, &context, nullptr, 12);
    EXPECT_FALSE(dot.IsVisible());
    dot.SetTarget(&target);
    EXPECT_TRUE(dot.IsVisible());
}

TEST_F(BeatDotTest, CallsOutEveryUpdateWithinTwoHundredUnitsOfTheTarget)
{
    MessageLog halfway;
    halfway.Listen(modeSender, {"DancerHalfwayToTarget"});
    auto dot = MakeDot(BeatType::Shoe, 2);
    BeatDot* raw = dot.get();
    database.Add(std::move(dot));

    // 4 steps away: 200 units exactly, not yet within.
    SetClock(17, 0.0f);
    database.Update(0.02f);
    EXPECT_TRUE(halfway.messages.empty());

    SetClock(17, 0.1f);
    database.Update(0.02f);
    database.Update(0.02f);
    ASSERT_EQ(halfway.messages.size(), 2u);
    const GenericMessage& message = halfway.messages.front();
    EXPECT_EQ(message.Get<int32_t>(0), 2);
    EXPECT_EQ(message.Get<int32_t>(1), static_cast<int>(BeatType::Shoe));
    EXPECT_EQ(message.Get<ObjectHandle>(2).handle, raw->GetHandle());

    // Arrived and hidden: silent.
    SetClock(21, 0.0f);
    halfway.messages.clear();
    database.Update(0.02f);
    EXPECT_TRUE(halfway.messages.empty());
}

TEST_F(BeatDotTest, CarriesAnIconOnlyForSetSymbolsAndScore)
{
    SetClock(15, 0.0f);
    const std::pair<BeatType, bool> cases[] = {{BeatType::Plain, false}, {BeatType::Super, false},
                                               {BeatType::Score, true},  {BeatType::Keyboard, true},
                                               {BeatType::Guitar, true}, {BeatType::Glasses, true}};
    for (const auto& [type, hasIcon] : cases)
    {
        auto dot = MakeDot(type, 0);
        EXPECT_EQ(dot->GetIcon() != nullptr, hasIcon) << static_cast<int>(type);
        if (hasIcon)
        {
            EXPECT_EQ(dot->GetIcon()->GetBeatType(), type);
            EXPECT_NEAR(dot->GetIcon()->GetLocation().y, dot->GetLocation().y, 1e-3f);
            EXPECT_GT(dot->GetIcon()->GetDepth(), dot->GetDepth());
        }
    }
    // The icon hides with its dot.
    auto dot = MakeDot(BeatType::Cube, 0);
    EXPECT_TRUE(dot->IsIconVisible());
    SetClock(21, 0.0f);
    dot->Place();
    EXPECT_FALSE(dot->IsIconVisible());
}
} // namespace

/*
 * Tests the property tasks that move a sprite's alpha, location, scale or orientation toward a
 * target over time. Each task reads its start value at its first update, and tasks added to one
 * sprite run one after another. The constructor arguments choose an immediate set, a linear move
 * or an eased curve. A clone starts over from the value current at its first update, and a task
 * applied to an object without the matching interface throws.
 */
#include "Framework/PropertyTasks.h"

#include "TaskTestObjects.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

TEST(PropertyTasksTest, StartsFromTheValueAtTheFirstUpdate)
{
    Sprite sprite;
    sprite.SetAlpha(0.2f);
    sprite.AddTask(std::make_unique<AlphaTask>(1.0f, 0.1f));
    sprite.SetAlpha(0.6f); // changed before the task starts
    // One step covers a fifth of the 0.1 s: 0.6 + (1.0 - 0.6) * 0.2 = 0.68, so the start is the
    // 0.6 read at the first update, not the 0.2 set when the task was added.
    Step(sprite, 1);
    EXPECT_NEAR(sprite.GetAlpha(), 0.68f, 1e-5f);
    Step(sprite, 4);
    EXPECT_NEAR(sprite.GetAlpha(), 1.0f, 1e-5f);
    // The task reached its target at the fifth step; a further step leaves the value exactly
    // there.
    Step(sprite, 1);
    EXPECT_FLOAT_EQ(sprite.GetAlpha(), 1.0f);
}

TEST(PropertyTasksTest, VectorTasksMoveEachComponent)
{
    Sprite sprite;
    sprite.SetLocation({10.0f, 20.0f});
    sprite.AddTask(std::make_unique<LocationTask>(30.0f, 0.0f, 0.09f));
    // Queued behind the location task; in its one-argument form it sets the scale at once when its
    // turn comes.
    sprite.AddTask(std::make_unique<ScaleTask>(Vector2f(2.0f, 0.5f)));
    Step(sprite, 4);
    // Four steps are 0.08 of the 0.09 s, so each component has covered 0.08 / 0.09 of its 20-unit
    // distance.
    EXPECT_NEAR(sprite.GetLocation().x, 10.0f + 20.0f * 0.08f / 0.09f, 1e-4f);
    EXPECT_NEAR(sprite.GetLocation().y, 20.0f - 20.0f * 0.08f / 0.09f, 1e-4f);
    EXPECT_EQ(sprite.GetScale(), Vector2f(1.0f, 1.0f));
    Step(sprite, 1);
    EXPECT_EQ(sprite.GetLocation(), Vector2f(30.0f, 0.0f));
    // In the same update, with the 0.01 s the location task left over.
    EXPECT_EQ(sprite.GetScale(), Vector2f(2.0f, 0.5f));
}

TEST(PropertyTasksTest, ConstructionConventionsPickTheirCurves)
{
    Sprite sprite;
    sprite.SetAlpha(0.0f);
    AlphaTask immediate(1.0f);
    // The one-argument form finishes in its first update and reports that it is no longer running.
    EXPECT_FALSE(immediate.Update(&sprite, 0.02f).running);
    EXPECT_FLOAT_EQ(sprite.GetAlpha(), 1.0f);

    sprite.SetAlpha(0.0f);
    AlphaTask smooth(1.0f, 1.0f, 2.0f);
    // 25 updates of 0.02 s reach half of the 1 s, where an ease of 2 is already ahead of the
    // linear 0.5.
    for (int i = 0; i < 25; ++i)
    {
        smooth.Update(&sprite, 0.02f);
    }
    EXPECT_NEAR(sprite.GetAlpha(), 0.75f, 1e-4f); // ease 2 at half time

    sprite.SetAlpha(0.0f);
    AlphaTask shared(1.0f, 1.0f, std::make_shared<SmoothInterpolator>(-2.0f));
    for (int i = 0; i < 25; ++i)
    {
        shared.Update(&sprite, 0.02f);
    }
    // A negative ease, here given through a shared interpolator, lags behind instead: 0.25 at half
    // time.
    EXPECT_NEAR(sprite.GetAlpha(), 0.25f, 1e-4f);
}

TEST(PropertyTasksTest, OrientationTurnsTheShortWay)
{
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    Sprite sprite;
    sprite.SetOrientation(0.1f);
    // 6.2 lies 6.1 rad above 0.1 but only about 0.08 rad below it once 2 pi is taken off, so the
    // task turns down through 0.
    OrientationTask backwards(6.2f, 1.0f);
    for (int i = 0; i < 25; ++i)
    {
        backwards.Update(&sprite, 0.02f);
    }
    // Half way from 0.1 to 6.2 - 2 pi, through 0.
    EXPECT_NEAR(sprite.GetOrientation(), (0.1f + 6.2f - kTurn) / 2.0f, 1e-4f);
    for (int i = 0; i < 25; ++i)
    {
        backwards.Update(&sprite, 0.02f);
    }
    // It ends at the equivalent angle 6.2 - 2 pi, near -0.08, rather than at 6.2 itself.
    EXPECT_NEAR(sprite.GetOrientation(), 6.2f - kTurn, 1e-4f);

    sprite.SetOrientation(6.0f);
    OrientationTask forwards(0.2f, 1.0f);
    for (int i = 0; i < 50; ++i)
    {
        forwards.Update(&sprite, 0.02f);
    }
    // From 6.0 the short way to 0.2 goes up by about 0.48 rad, so the result is 0.2 + 2 pi rather
    // than 0.2.
    EXPECT_NEAR(sprite.GetOrientation(), 0.2f + kTurn, 1e-4f);

    sprite.SetOrientation(-kTurn + 1.0f); // the start is wrapped first
    OrientationTask plain(2.0f, 1.0f);
    for (int i = 0; i < 25; ++i)
    {
        plain.Update(&sprite, 0.02f);
    }
    // The start wraps to 1.0, so halfway to 2.0 is 1.5.
    EXPECT_NEAR(sprite.GetOrientation(), 1.5f, 1e-4f);
}

TEST(PropertyTasksTest, CloneStartsOverFromTheCurrentValue)
{
    Sprite sprite;
    sprite.SetAlpha(1.0f);
    AlphaTask fade(0.0f, 0.1f);
    for (int i = 0; i < 5; ++i)
    {
        fade.Update(&sprite, 0.02f);
    }
    EXPECT_NEAR(sprite.GetAlpha(), 0.0f, 1e-5f);
    sprite.SetAlpha(0.5f);
    std::unique_ptr<Task> again = fade.Clone();
    // The clone reads the current 0.5 and restarts its clock: after 0.02 of the 0.1 s it is at 0.5
    // - 0.5 * 0.2 = 0.4 and still running.
    EXPECT_TRUE(again->Update(&sprite, 0.02f).running);
    EXPECT_NEAR(sprite.GetAlpha(), 0.4f, 1e-5f);
}

TEST(PropertyTasksTest, MissingAbilityThrowsItsMessage)
{
    Object plain;
    struct Case
    {
        std::unique_ptr<Task> task;
        const char* message;
    };
    Case cases[] = {
        {std::make_unique<ScaleTask>(1.0f, 1.0f), "ScaleTask applied to an object that does not implement IScale"},
        {std::make_unique<AlphaTask>(1.0f), "AlphaTask applied to an object that does not implement IAlpha"},
        {std::make_unique<LocationTask>(1.0f, 1.0f),
         "LocationTask applied to an object that does not implement ILocation"},
        {std::make_unique<OrientationTask>(1.0f),
         "OrientationTask applied to an object that does not implement IOrientation"},
    };
    for (Case& c : cases)
    {
        try
        {
            c.task->Update(&plain, 0.02f);
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases are still checked.
            ADD_FAILURE() << "no error for: " << c.message;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

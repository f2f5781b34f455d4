/*
 * Checks that a StarBurstLauncher added to a mode's database has launched one firework already and
 * then launches again after random waits of half a second to a second. Each launched
 * ParticleSystemObject must start within x 100 to 700 and y 100 to 500. SeedRand15 fixes the
 * shared random sequence so the counts are repeatable.
 */
#include "Game/Effects/StarBurstLauncher.h"

#include "EffectsTestSupport.h"
#include "Game/Effects/ParticleSystemObject.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

using EffectsTest::ModeScope;

TEST(StarBurstLauncherTest, LaunchesAtOnceAndThenEveryHalfToWholeSecond)
{
    ModeScope mode;
    SeedRand15(42);
    Graphics::Image image(2, 2);
    auto owned = std::make_unique<StarBurstLauncher>(mode.database, &image);
    StarBurstLauncher* launcher = owned.get();
    mode.database.Add(std::move(owned));
    EXPECT_EQ(launcher->GetLaunchCount(), 1);
    mode.Step(24); // under half a second: no second launch yet
    EXPECT_EQ(launcher->GetLaunchCount(), 1);
    mode.Step(26); // one second in all: the second one has gone off
    EXPECT_EQ(launcher->GetLaunchCount(), 2);
    mode.Step(500); // ten more seconds: between 10 and 20 more
    EXPECT_GE(launcher->GetLaunchCount(), 12);
    EXPECT_LE(launcher->GetLaunchCount(), 22);
}

TEST(StarBurstLauncherTest, FireworksGoOffInsideTheMiddleOfTheScreen)
{
    ModeScope mode;
    SeedRand15(7);
    Graphics::Image image(2, 2);
    mode.database.Add(std::make_unique<StarBurstLauncher>(mode.database, &image));
    // Every step, each ParticleSystemObject in the draw list is checked; seen counts them, so the
    // test also fails if no burst ever appears in 300 steps.
    int seen = 0;
    for (int step = 0; step < 300; ++step)
    {
        mode.Step(1);
        for (int handle : mode.database.GetDrawList())
        {
            auto* burst = dynamic_cast<ParticleSystemObject*>(mode.database.GetObject(handle));
            if (burst == nullptr)
            {
                continue;
            }
            const Vector2f origin = burst->GetLocation();
            EXPECT_GE(origin.x, 100.0f);
            EXPECT_LE(origin.x, 700.0f);
            EXPECT_GE(origin.y, 100.0f);
            EXPECT_LE(origin.y, 500.0f);
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

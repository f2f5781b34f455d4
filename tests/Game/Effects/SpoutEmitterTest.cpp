/*
 * Checks SpoutEmitter's emission. Each update adds rate times elapsed time particles and carries
 * the leftover fraction into the next update. New particles start at random inside the bounds, or
 * at the location when no bounds are set, with speeds and directions drawn from the configured
 * ranges. The emitter stops emitting and moving while hidden and stops adding once full, and
 * seeded random streams keep each run repeatable.
 */
#include "Game/Effects/SpoutEmitter.h"

#include "EffectsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(SpoutEmitterTest, DefaultsMatchTheEngine)
{
    SpoutEmitter spout;
    EXPECT_FLOAT_EQ(spout.GetRate(), 1024.0f);
    EXPECT_FLOAT_EQ(spout.GetMinSpeed(), 200.0f);
    EXPECT_FLOAT_EQ(spout.GetMaxSpeed(), 400.0f);
    EXPECT_FLOAT_EQ(spout.GetSpread(), std::numbers::pi_v<float> / 8.0f);
}

TEST(SpoutEmitterTest, TheFractionOfAParticleCarriesToTheNextUpdate)
{
    RandomNumberStream random(7);
    SpoutEmitter spout;
    spout.SetRandomStream(&random);
    // A long lifetime keeps every particle alive, so the count is exactly the running total of
    // particles added.
    spout.SetDefaultLifetime(100.0f);
    // 1024 per second in steps of 0.02 s is 20.48 a step: 20, then 20 (0.96 carried), then 21 ...
    const int expected[] = {20, 20, 21, 20, 21, 20, 21, 20, 21, 20};
    int total = 0;
    for (int added : expected)
    {
        spout.Update(0.02f);
        total += added;
        EXPECT_EQ(spout.GetCount(), total);
    }
    // The ten steps add 204 in all, the whole part of 10 times 20.48.
    EXPECT_EQ(total, static_cast<int>(10 * 20.48));
}

TEST(SpoutEmitterTest, AHiddenSpoutNeitherEmitsNorMoves)
{
    RandomNumberStream random(1);
    SpoutEmitter spout;
    spout.SetRandomStream(&random);
    spout.Update(0.02f);
    const int count = spout.GetCount();
    const float x = spout.GetParticle(0).sprite.x;
    spout.SetVisible(false);
    spout.Update(0.02f);
    EXPECT_EQ(spout.GetCount(), count);
    EXPECT_FLOAT_EQ(spout.GetParticle(0).sprite.x, x);
}

TEST(SpoutEmitterTest, ParticlesStartInsideTheAreaAtSpeedsAndAnglesInRange)
{
    RandomNumberStream random(3);
    SpoutEmitter spout;
    spout.SetRandomStream(&random);
    // The checks below read the bounds as x, y, width and height, so x lies in [100, 150) and y in
    // [200, 230).
    spout.SetBounds({100.0f, 200.0f, 50.0f, 30.0f});
    // The orientation is compared against atan2 of each velocity, which must lie within the spread
    // of it.
    spout.SetOrientation(1.0f);
    spout.Update(0.02f);
    ASSERT_GT(spout.GetCount(), 0);
    for (int i = 0; i < spout.GetCount(); ++i)
    {
        const Particle& particle = spout.GetParticle(i);
        // The new particles have not moved yet.
        EXPECT_GE(particle.sprite.x, 100.0f);
        EXPECT_LT(particle.sprite.x, 150.0f);
        EXPECT_GE(particle.sprite.y, 200.0f);
        EXPECT_LT(particle.sprite.y, 230.0f);
        const float speed = std::hypot(particle.vx, particle.vy);
        // The small tolerances allow for rounding when the speed is recomputed from vx and vy.
        EXPECT_GE(speed, 200.0f - 1e-3f);
        EXPECT_LE(speed, 400.0f + 1e-3f);
        const float angle = std::atan2(particle.vy, particle.vx);
        EXPECT_LE(std::fabs(angle - 1.0f), spout.GetSpread() + 1e-4f);
    }
}

TEST(SpoutEmitterTest, WithoutAreaParticlesStartAtTheOrigin)
{
    RandomNumberStream random(5);
    SpoutEmitter spout;
    spout.SetRandomStream(&random);
    spout.SetLocation({40.0f, 60.0f});
    spout.Update(0.02f);
    ASSERT_GT(spout.GetCount(), 0);
    EXPECT_FLOAT_EQ(spout.GetParticle(0).sprite.x, 40.0f);
    EXPECT_FLOAT_EQ(spout.GetParticle(0).sprite.y, 60.0f);
}

TEST(SpoutEmitterTest, AFullSystemStopsAdding)
{
    RandomNumberStream random(9);
    SpoutEmitter spout;
    spout.SetRandomStream(&random);
    // A million a second over 0.02 s asks for 20000 particles, more than the cap allows.
    spout.SetRate(1000000.0f);
    spout.SetDefaultLifetime(100.0f);
    spout.Update(0.02f);
    // Emit refuses once more than 16383 are held.
    EXPECT_EQ(spout.GetCount(), 16384);
}

/*
 * Checks one-shot particle bursts built from presets. Make builds a particle system from a preset,
 * with every particle spawned at once on a circle of directions around the given point. Launch
 * adds such a system to a mode database, where it removes itself after about three seconds.
 * Without a database, Launch returns null.
 */
#include "Game/Effects/ParticleBurst.h"

#include "EffectsTestSupport.h"
#include "Game/Effects/ParticleSystemObject.h"
#include "Game/Effects/StarBurstLauncher.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using EffectsTest::ModeScope;

namespace
{
// Multiplies degrees into radians for the expected velocities.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

TEST(ParticleBurstTest, AFireworkThrowsTenStarsEvenlyRound)
{
    Graphics::Image image(2, 2);
    auto burst = ParticleBurst::Make(ParticleBurstPreset::Firework(), {300.0f, 200.0f}, &image);
    EXPECT_EQ(burst->GetImage(), &image);
    // The firework draws at depth 999.
    EXPECT_FLOAT_EQ(burst->GetDepth(), 999.0f);
    EXPECT_EQ(burst->GetAcceleration(), Vector2f(0.0f, 10.0f));
    EXPECT_EQ(burst->GetBirthColor(), ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(burst->GetDeathColor(), ColorF(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(burst->GetBirthSize(), 1.5f);
    ASSERT_EQ(burst->GetCount(), 10);
    for (int i = 0; i < 10; ++i)
    {
        const Particle& particle = burst->GetParticle(i);
        EXPECT_FLOAT_EQ(particle.sprite.x, 300.0f);
        EXPECT_FLOAT_EQ(particle.sprite.y, 200.0f);
        EXPECT_FLOAT_EQ(particle.lifeLeft, 1.0f);
        // Ten particles 36 degrees apart cover the full 360 degrees, each at speed 250.
        EXPECT_NEAR(particle.vx, 250.0f * std::cos(36.0f * i * kDegrees), 1e-3f);
        EXPECT_NEAR(particle.vy, 250.0f * std::sin(36.0f * i * kDegrees), 1e-3f);
    }
}

TEST(ParticleBurstTest, TheSpotSetGroupBurstFansUpwardsAndFallsBack)
{
    Graphics::Image image(2, 2);
    auto burst = ParticleBurst::Make(ParticleBurstPreset::SpotSetGroup(), {10.0f, 20.0f}, &image);
    ASSERT_EQ(burst->GetCount(), 5);
    EXPECT_FLOAT_EQ(burst->GetParticle(0).lifeLeft, 3.5f);
    // An acceleration of 200 along y pulls the particles back against their negative starting vy.
    EXPECT_EQ(burst->GetAcceleration(), Vector2f(0.0f, 200.0f));
    for (int i = 0; i < 5; ++i)
    {
        // The angles run from -130 to -50 degrees in 20-degree steps: -130, -110, -90, -70, -50.
        // All have a negative sine, so every particle starts with negative vy, fanned around -90
        // degrees.
        const float angle = (20.0f * i - 130.0f) * kDegrees;
        EXPECT_NEAR(burst->GetParticle(i).vx, 100.0f * std::cos(angle), 1e-3f);
        EXPECT_NEAR(burst->GetParticle(i).vy, 100.0f * std::sin(angle), 1e-3f);
        EXPECT_LT(burst->GetParticle(i).vy, 0.0f);
    }
}

TEST(ParticleBurstTest, TheTrophyBurstIsSmallAndSlow)
{
    const ParticleBurstPreset preset = ParticleBurstPreset::TrophyTaskIcon();
    EXPECT_EQ(preset.image, Name("particle_ministar"));
    EXPECT_EQ(preset.particles, 10);
    EXPECT_FLOAT_EQ(preset.speed, 50.0f);
    EXPECT_FLOAT_EQ(preset.lifetime, 1.0f);
}

TEST(ParticleBurstTest, ABurstRemovesItselfAfterThreeSeconds)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    ParticleSystemObject* burst =
        ParticleBurst::Launch(&mode.database, ParticleBurstPreset::Firework(), {0.0f, 0.0f}, &image);
    ASSERT_NE(burst, nullptr);
    const int handle = burst->GetHandle();
    // 149 updates of 0.02 s make 2.98 s, just short of the removal time.
    mode.Step(149);
    EXPECT_TRUE(mode.database.IsValid(handle));
    // Its particles are already gone after their one second.
    EXPECT_EQ(burst->GetCount(), 0);
    // Two more updates make 3.02 s, and the burst has removed itself.
    mode.Step(2);
    EXPECT_FALSE(mode.database.IsValid(handle));
}

TEST(ParticleBurstTest, WithoutAModeNothingIsLaunched)
{
    // No image is passed; the null database alone decides the result.
    EXPECT_EQ(ParticleBurst::Launch(nullptr, ParticleBurstPreset::Firework(), {0.0f, 0.0f}), nullptr);
}

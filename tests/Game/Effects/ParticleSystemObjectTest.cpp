/*
 * Checks the particle system. AddParticle(velocity, offset, lifetime) places a particle at the
 * system's location plus the offset, in an array that grows in steps of 512. UpdateParticles moves
 * particles with acceleration, drag and wind and ages them. Each particle's colour and size are
 * taken from a 256-entry ramp indexed by its remaining share of life. A dead particle is replaced
 * by the last one in the array. DrawParticles sends every particle to the current canvas in one
 * alpha-blended sprite batch.
 */
#include "Game/Effects/ParticleSystemObject.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using EffectsTest::CanvasScope;
using EffectsTest::RecordingCanvas;

namespace
{
// Checks the sprite's four colour channels and both scales against one colour and one size.
void ExpectColor(const Graphics::SpriteRecord& sprite, const ColorF& color, float size)
{
    EXPECT_FLOAT_EQ(sprite.red, color.r);
    EXPECT_FLOAT_EQ(sprite.green, color.g);
    EXPECT_FLOAT_EQ(sprite.blue, color.b);
    EXPECT_FLOAT_EQ(sprite.alpha, color.a);
    EXPECT_FLOAT_EQ(sprite.scaleX, size);
    EXPECT_FLOAT_EQ(sprite.scaleY, size);
}
} // namespace

TEST(ParticleSystemObjectTest, DefaultsMatchTheEngine)
{
    ParticleSystemObject system;
    EXPECT_FLOAT_EQ(system.GetDepth(), 1.0f);
    EXPECT_EQ(system.GetCount(), 0);
    // The array starts with room for 512 particles before any is added.
    EXPECT_EQ(system.GetCapacity(), 512);
    EXPECT_EQ(system.GetBirthColor(), ColorF(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(system.GetDeathColor(), ColorF(1.0f, 1.0f, 0.0f, 0.7f));
    EXPECT_FLOAT_EQ(system.GetBirthSize(), 1.5f);
    EXPECT_FLOAT_EQ(system.GetDeathSize(), 0.5f);
    EXPECT_FLOAT_EQ(system.GetDefaultLifetime(), 3.5f);
}

TEST(ParticleSystemObjectTest, AParticleIsBornAtTheOriginPlusOffsetInBirthColourAndSize)
{
    ParticleSystemObject system;
    system.SetLocation({100.0f, 50.0f});
    system.AddParticle({10.0f, -20.0f}, {5.0f, 6.0f}, 2.0f);
    ASSERT_EQ(system.GetCount(), 1);
    const Particle& particle = system.GetParticle(0);
    // x is the location's 100 plus the offset's 5, and y is 50 + 6; the first argument only sets
    // the velocity.
    EXPECT_FLOAT_EQ(particle.sprite.x, 105.0f);
    EXPECT_FLOAT_EQ(particle.sprite.y, 56.0f);
    EXPECT_FLOAT_EQ(particle.vx, 10.0f);
    EXPECT_FLOAT_EQ(particle.vy, -20.0f);
    EXPECT_FLOAT_EQ(particle.lifeLeft, 2.0f);
    // The stored reciprocal of the 2 s lifetime, used to find the ramp entry.
    EXPECT_FLOAT_EQ(particle.inverseLifetime, 0.5f);
    ExpectColor(particle.sprite, system.GetBirthColor(), 1.5f);
}

TEST(ParticleSystemObjectTest, LifetimeZeroLivesTheDefaultLifetime)
{
    ParticleSystemObject system;
    system.SetDefaultLifetime(0.1f);
    // A lifetime of zero means the default lifetime, here 0.1 s.
    system.AddParticle({0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f);
    EXPECT_FLOAT_EQ(system.GetParticle(0).lifeLeft, 0.1f);
    for (int i = 0; i < 4; ++i)
    {
        system.UpdateParticles(0.02f);
    }
    // Four steps take 0.08 s of the 0.1 s life, so the particle is still alive.
    EXPECT_EQ(system.GetCount(), 1);
    system.UpdateParticles(0.02f);
    system.UpdateParticles(0.02f);
    // After six steps, 0.12 s, the particle is gone.
    EXPECT_EQ(system.GetCount(), 0);
}

TEST(ParticleSystemObjectTest, RampRunsFromDeathAtEntryZeroToBirthAtEntry255)
{
    ParticleSystemObject system;
    system.SetBirthColor({0.0f, 0.2f, 1.0f, 1.0f});
    system.SetDeathColor({1.0f, 0.6f, 0.0f, 0.0f});
    system.SetBirthSize(2.0f);
    system.SetDeathSize(0.0f);
    // An update with no particles is enough to fill the ramp from the new settings.
    system.UpdateParticles(0.02f);
    const auto& birth = system.GetRampEntry(255);
    EXPECT_FLOAT_EQ(birth.red, 0.0f);
    EXPECT_FLOAT_EQ(birth.blue, 1.0f);
    EXPECT_FLOAT_EQ(birth.size, 2.0f);
    const auto& death = system.GetRampEntry(0);
    EXPECT_FLOAT_EQ(death.red, 1.0f);
    EXPECT_FLOAT_EQ(death.green, 0.6f);
    EXPECT_FLOAT_EQ(death.alpha, 0.0f);
    EXPECT_FLOAT_EQ(death.size, 0.0f);
    const auto& middle = system.GetRampEntry(51); // one fifth of the way from death to birth
    // Entry 51 is 51 / 255 = 0.2 of the way from death to birth. Red is 1 + (0 - 1) × 0.2 = 0.8,
    // and size is 0 + 2 × 0.2 = 0.4.
    EXPECT_NEAR(middle.red, 0.8f, 1e-5f);
    EXPECT_NEAR(middle.size, 0.4f, 1e-5f);
}

TEST(ParticleSystemObjectTest, ColourAndSizeFollowTheRampByRemainingLife)
{
    ParticleSystemObject system;
    system.SetBirthColor({1.0f, 1.0f, 1.0f, 1.0f});
    system.SetDeathColor({1.0f, 1.0f, 0.0f, 0.0f});
    system.AddParticle({0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f);
    // 0.5 s of fixed steps: half the life is left, entry trunc(255 * 0.5) = 127.
    for (int i = 0; i < 25; ++i)
    {
        system.UpdateParticles(0.02f);
    }
    const Particle& particle = system.GetParticle(0);
    // Index = trunc(255 × lifeLeft / lifetime), the same lookup the system does.
    const int k = static_cast<int>(255.0f * particle.lifeLeft * particle.inverseLifetime);
    EXPECT_EQ(k, 127);
    const auto& entry = system.GetRampEntry(k);
    ExpectColor(particle.sprite, {entry.red, entry.green, entry.blue, entry.alpha}, entry.size);
    // Alpha runs from death 0 to birth 1, so entry 127 gives 127 / 255.
    EXPECT_NEAR(particle.sprite.alpha, 127.0f / 255.0f, 1e-5f);
    // Size runs from the default death size of 0.5 to the birth size of 1.5, so entry 127 gives
    // 0.5 + 1 × 127 / 255.
    EXPECT_NEAR(particle.sprite.scaleX, 0.5f + 127.0f / 255.0f, 1e-5f);
}

TEST(ParticleSystemObjectTest, JustBeforeDeathAParticleShowsTheDeathValues)
{
    ParticleSystemObject system;
    // 0.001 s of life is left after 50 steps: below 1/255 of the lifetime, entry 0.
    system.AddParticle({0.0f, 0.0f}, {0.0f, 0.0f}, 1.001f);
    for (int i = 0; i < 50; ++i)
    {
        system.UpdateParticles(0.02f);
    }
    ASSERT_EQ(system.GetCount(), 1);
    ExpectColor(system.GetParticle(0).sprite, system.GetDeathColor(), system.GetDeathSize());
}

TEST(ParticleSystemObjectTest, MotionOverFixedStepsAppliesAccelerationDragAndWind)
{
    ParticleSystemObject system;
    system.SetAcceleration({0.0f, 100.0f});
    system.SetDrag(0.5f);
    system.SetWind({10.0f, 0.0f});
    system.AddParticle({50.0f, 0.0f}, {0.0f, 0.0f}, 5.0f);
    float x = 0.0f, y = 0.0f, vx = 50.0f, vy = 0.0f;
    for (int i = 0; i < 10; ++i)
    {
        system.UpdateParticles(0.02f);
        // Each step first adds acceleration × dt to the velocity, then scales the velocity by 1 -
        // drag × dt. It then moves the particle by dt × velocity plus wind × dt. On the first step
        // vy = (0 + 2) × 0.99 = 1.98.
        const float damping = 1.0f - 0.5f * 0.02f;
        vx = (vx + 0.0f) * damping;
        vy = (vy + 100.0f * 0.02f) * damping;
        x += 0.02f * vx + 10.0f * 0.02f;
        y += 0.02f * vy;
    }
    const Particle& particle = system.GetParticle(0);
    EXPECT_NEAR(particle.vx, vx, 1e-4f);
    EXPECT_NEAR(particle.vy, vy, 1e-4f);
    EXPECT_NEAR(particle.sprite.x, x, 1e-3f);
    EXPECT_NEAR(particle.sprite.y, y, 1e-3f);
    // Wind moves the particle without changing its velocity: 10 px/s for 0.2 s on top of the drift.
    EXPECT_GT(particle.sprite.x, 2.0f);
}

TEST(ParticleSystemObjectTest, AStepOfHalfASecondMovesAsIfATenthHadPassed)
{
    ParticleSystemObject longStep;
    ParticleSystemObject tenth;
    for (ParticleSystemObject* system : {&longStep, &tenth})
    {
        system->SetAcceleration({0.0f, 50.0f});
        system->AddParticle({100.0f, 0.0f}, {0.0f, 0.0f}, 2.0f);
    }
    // The half-second step moves the particle as a 0.1 s step would: x = 100 × 0.1 = 10, and life
    // drops by 0.1 to 1.9.
    longStep.UpdateParticles(0.5f);
    tenth.UpdateParticles(0.1f);
    EXPECT_FLOAT_EQ(longStep.GetParticle(0).sprite.x, 10.0f);
    EXPECT_FLOAT_EQ(longStep.GetParticle(0).sprite.x, tenth.GetParticle(0).sprite.x);
    EXPECT_FLOAT_EQ(longStep.GetParticle(0).sprite.y, tenth.GetParticle(0).sprite.y);
    EXPECT_FLOAT_EQ(longStep.GetParticle(0).lifeLeft, 1.9f);
}

TEST(ParticleSystemObjectTest, ADeadParticleIsReplacedByTheLastOne)
{
    ParticleSystemObject system;
    system.AddParticle({0.0f, 0.0f}, {1.0f, 0.0f}, 0.03f);
    system.AddParticle({0.0f, 0.0f}, {2.0f, 0.0f}, 1.0f);
    system.AddParticle({0.0f, 0.0f}, {3.0f, 0.0f}, 0.01f);
    system.AddParticle({0.0f, 0.0f}, {4.0f, 0.0f}, 1.0f);
    // Lifetimes are 0.03, 1, 0.01 and 1, and the particles sit at x 1 to 4 with no velocity. After
    // 0.02 s, only the one at x 3 has died.
    system.UpdateParticles(0.02f);
    // Slot 2 died and took the last particle; slot 0 lives on.
    ASSERT_EQ(system.GetCount(), 3);
    EXPECT_FLOAT_EQ(system.GetParticle(0).sprite.x, 1.0f);
    EXPECT_FLOAT_EQ(system.GetParticle(1).sprite.x, 2.0f);
    EXPECT_FLOAT_EQ(system.GetParticle(2).sprite.x, 4.0f);
    system.UpdateParticles(0.02f);
    // Slot 0 died; the last particle moved in and was itself updated in the same pass.
    ASSERT_EQ(system.GetCount(), 2);
    EXPECT_FLOAT_EQ(system.GetParticle(0).sprite.x, 4.0f);
    // The moved particle had 0.98 s left, lost another 0.02 s in this pass and has 0.96 s, so the
    // dead slot is updated again after the swap.
    EXPECT_FLOAT_EQ(system.GetParticle(0).lifeLeft, 0.96f);
}

TEST(ParticleSystemObjectTest, TheArrayGrowsBy512WhenFull)
{
    ParticleSystemObject system;
    for (int i = 0; i < 513; ++i)
    {
        system.AddParticle({0.0f, 0.0f}, {static_cast<float>(i), 0.0f}, 1.0f);
    }
    EXPECT_EQ(system.GetCount(), 513);
    // The 513th particle grows the capacity from 512 to 1024, and the particles already in the
    // array keep their order.
    EXPECT_EQ(system.GetCapacity(), 1024);
    EXPECT_FLOAT_EQ(system.GetParticle(512).sprite.x, 512.0f);
    EXPECT_FLOAT_EQ(system.GetParticle(0).sprite.x, 0.0f);
}

TEST(ParticleSystemObjectTest, EmitAndAddRotatedRefuseAbove16383Particles)
{
    ParticleSystemObject system;
    for (int i = 0; i < 16384; ++i)
    {
        ASSERT_TRUE(system.Emit(0.0f, 1.0f, {0.0f, 0.0f}, 1.0f));
    }
    // The 16385th particle is refused, by Emit and by AddRotated alike.
    EXPECT_FALSE(system.Emit(0.0f, 1.0f, {0.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(system.AddRotated({1.0f, 0.0f}, {0.0f, 0.0f}, 1.0f));
    // A refused particle is not added, so the count stays at 16384.
    EXPECT_EQ(system.GetCount(), 16384);
}

TEST(ParticleSystemObjectTest, EmitAndAddRotatedTurnByTheOrientation)
{
    ParticleSystemObject system;
    system.SetOrientation(std::numbers::pi_v<float> / 2.0f);
    ASSERT_TRUE(system.Emit(0.0f, 10.0f, {0.0f, 0.0f}, 1.0f));
    ASSERT_TRUE(system.AddRotated({10.0f, 0.0f}, {0.0f, 0.0f}, 1.0f));
    ASSERT_TRUE(system.Emit(std::numbers::pi_v<float> / 2.0f, 10.0f, {0.0f, 0.0f}, 1.0f));
    // With orientation pi / 2, Emit at angle 0 and speed 10 gives velocity (0, 10).
    EXPECT_NEAR(system.GetParticle(0).vx, 0.0f, 1e-4f);
    EXPECT_NEAR(system.GetParticle(0).vy, 10.0f, 1e-4f);
    // AddRotated turns its velocity (10, 0) by the same orientation to (0, 10).
    EXPECT_NEAR(system.GetParticle(1).vx, 0.0f, 1e-4f);
    EXPECT_NEAR(system.GetParticle(1).vy, 10.0f, 1e-4f);
    // The emit angle adds to the orientation: pi / 2 + pi / 2 = pi, which gives (-10, 0).
    EXPECT_NEAR(system.GetParticle(2).vx, -10.0f, 1e-4f);
    EXPECT_NEAR(system.GetParticle(2).vy, 0.0f, 1e-4f);
}

TEST(ParticleSystemObjectTest, DrawsAllParticlesInOneBlendedBatchWithTheObjectsAlpha)
{
    Graphics::Image image(4, 4);
    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    ParticleSystemObject system;
    system.SetImage(&image);
    system.SetAlpha(0.25f);
    system.AddParticle({0.0f, 0.0f}, {10.0f, 20.0f}, 1.0f);
    system.AddParticle({0.0f, 0.0f}, {30.0f, 40.0f}, 1.0f);
    EXPECT_EQ(system.DrawParticles(), Graphics::kDrawn);
    ASSERT_EQ(canvas.spriteCalls.size(), 1u);
    const auto& call = canvas.spriteCalls[0];
    EXPECT_EQ(call.image, &image);
    EXPECT_EQ(call.count, 2);
    // Each sprite record is read at the start of a 48-byte step, one step per particle.
    EXPECT_EQ(call.stride, 48);
    EXPECT_FLOAT_EQ(call.sprites[1].x, 30.0f);
    EXPECT_FLOAT_EQ(call.sprites[1].y, 40.0f);
    EXPECT_NE(call.parameters.flags & Graphics::DrawParameters::kBlendAlpha, 0);
    // The object's alpha goes into the batch's image colour, not into each sprite.
    EXPECT_FLOAT_EQ(call.parameters.imageColor.a, 0.25f);
}

TEST(ParticleSystemObjectTest, HiddenOrWithoutImageOrOnThe2dCanvasNothingIsDrawn)
{
    Graphics::Image image(4, 4);
    ParticleSystemObject system;
    system.AddParticle({0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f);
    {
        RecordingCanvas canvas;
        CanvasScope scope(&canvas);
        // Without an image a batch is still sent, and the canvas reports nothing drawn for it.
        EXPECT_EQ(system.DrawParticles(), Graphics::kNothingToDraw); // no image
        system.SetImage(&image);
        system.SetVisible(false);
        EXPECT_EQ(system.DrawParticles(), Graphics::kNothingToDraw);
        // Hidden, the system sends no batch at all, so only the earlier call is on record.
        EXPECT_EQ(canvas.spriteCalls.size(), 1u);
    }
    RecordingCanvas flat(false);
    CanvasScope scope(&flat);
    system.SetVisible(true);
    // A canvas without the sprite batch interface makes drawing report kNotSupported.
    EXPECT_EQ(system.DrawParticles(), Graphics::kNotSupported);
    // Still updating.
    system.Update(0.02f);
    // Updating does not depend on drawing: the particle ages from 1 to 0.98.
    EXPECT_FLOAT_EQ(system.GetParticle(0).lifeLeft, 0.98f);
}

/*
 * Keeps a growable array of particles that start with the birth colour and size, then age, move
 * and take their colour and size from a 256-entry ramp between birth and death values on each
 * update. The colour and size setters only mark the ramp dirty, and UpdateParticles rebuilds it
 * before touching any particle. Emit and AddRotated turn velocities by the orientation and both go
 * through AddParticle. DrawParticles hands the sprite records to the canvas in place, stepping
 * over the extra per-particle fields.
 */
#include "Game/Effects/ParticleSystemObject.h"

#include "Game/Effects/EffectsContext.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/IRandomNumberStream.h"

#include <algorithm>
#include <cmath>

// The vector starts with kCapacityStep entries to match the initial capacity field, so front() is
// valid even before any particle exists.
ParticleSystemObject::ParticleSystemObject() : particles(static_cast<size_t>(kCapacityStep))
{
    // The object's own colour only lends its alpha to the batch.
    color = ColorF(1.0f, 1.0f, 1.0f, 1.0f);
}

void ParticleSystemObject::OnUpdate(float step)
{
    UpdateParticles(step);
}

void ParticleSystemObject::SetBirthColor(const ColorF& value)
{
    birthColor = value;
    // Live particles pick up the new colour on the next update, when the ramp is rebuilt.
    rampDirty = true;
}

void ParticleSystemObject::SetDeathColor(const ColorF& value)
{
    deathColor = value;
    rampDirty = true;
}

void ParticleSystemObject::SetBirthSize(float value)
{
    birthSize = value;
    rampDirty = true;
}

void ParticleSystemObject::SetDeathSize(float value)
{
    deathSize = value;
    rampDirty = true;
}

void ParticleSystemObject::AddParticle(Vector2f velocity, Vector2f offset, float lifetime)
{
    // capacity mirrors the vector size and grows by 512 at a time; for example, the 513th particle
    // grows it to 1024, and resize keeps the existing records.
    if (count == capacity)
    {
        capacity += kCapacityStep;
        particles.resize(static_cast<size_t>(capacity));
    }
    const float life = lifetime == 0.0f ? defaultLifetime : lifetime;
    Particle& particle = particles[static_cast<size_t>(count++)];
    particle.sprite.x = bounds.x + offset.x;
    particle.sprite.y = bounds.y + offset.y;
    particle.sprite.red = birthColor.r;
    particle.sprite.green = birthColor.g;
    particle.sprite.blue = birthColor.b;
    particle.sprite.alpha = birthColor.a;
    particle.sprite.scaleX = birthSize;
    particle.sprite.scaleY = birthSize;
    particle.vx = velocity.x;
    particle.vy = velocity.y;
    particle.lifeLeft = life;
    // A lifetime of 0 (also as the default) would divide by zero; such a particle dies at once.
    particle.inverseLifetime = life > 0.0f ? 1.0f / life : 0.0f;
}

bool ParticleSystemObject::AddRotated(Vector2f velocity, Vector2f offset, float lifetime)
{
    if (count > kMaxParticles)
    {
        return false;
    }
    // Standard rotation: with orientation pi/2, a velocity of (1, 0) becomes (0, 1).
    const float c = std::cos(orientation);
    const float s = std::sin(orientation);
    AddParticle({velocity.x * c - velocity.y * s, velocity.x * s + velocity.y * c}, offset, lifetime);
    return true;
}

bool ParticleSystemObject::Emit(float angle, float speed, Vector2f offset, float lifetime)
{
    if (count > kMaxParticles)
    {
        return false;
    }
    AddParticle({std::cos(angle + orientation) * speed, std::sin(angle + orientation) * speed}, offset, lifetime);
    return true;
}

void ParticleSystemObject::BuildRamp()
{
    // Linear blend: entry 127 has toDeath of about 0.5, halfway between the birth and death
    // values.
    for (int i = 0; i < kRampSize; ++i)
    {
        // Entry 255 holds the birth values, entry 0 the death values.
        const float toDeath = 1.0f - static_cast<float>(i) / 255.0f;
        RampEntry& entry = ramp[static_cast<size_t>(i)];
        entry.red = birthColor.r + toDeath * (deathColor.r - birthColor.r);
        entry.green = birthColor.g + toDeath * (deathColor.g - birthColor.g);
        entry.blue = birthColor.b + toDeath * (deathColor.b - birthColor.b);
        entry.alpha = birthColor.a + toDeath * (deathColor.a - birthColor.a);
        entry.size = birthSize + toDeath * (deathSize - birthSize);
    }
}

void ParticleSystemObject::UpdateParticles(float step)
{
    if (rampDirty)
    {
        BuildRamp();
        rampDirty = false;
    }
    const float t = std::min(step, kMaxStep);
    // With drag 0.5 and t 0.1, damping is 0.95, so a velocity keeps 95 percent after the
    // acceleration is added.
    const float damping = 1.0f - drag * t;
    int index = 0;
    while (index < count)
    {
        Particle& particle = particles[static_cast<size_t>(index)];
        particle.lifeLeft -= t;
        if (particle.lifeLeft <= 0.0f)
        {
            // Swap-remove: the last particle takes the dead one's slot and index stays put, so the
            // moved particle is aged in this same pass; particle order is not kept.
            particle = particles[static_cast<size_t>(--count)];
            continue;
        }
        particle.vx = (particle.vx + acceleration.x * t) * damping;
        particle.vy = (particle.vy + acceleration.y * t) * damping;
        // Wind shifts the position without entering the velocity, so drag never slows it.
        particle.sprite.x += t * particle.vx + wind.x * t;
        particle.sprite.y += t * particle.vy + wind.y * t;
        // The remaining fraction of life picks the entry: a lifetime of 3.5 with 1.75 left gives
        // 127, and a zero inverseLifetime gives entry 0, the death values.
        const int k = std::clamp(static_cast<int>(255.0f * particle.lifeLeft * particle.inverseLifetime), 0, 255);
        const RampEntry& entry = ramp[static_cast<size_t>(k)];
        particle.sprite.red = entry.red;
        particle.sprite.green = entry.green;
        particle.sprite.blue = entry.blue;
        particle.sprite.alpha = entry.alpha;
        particle.sprite.scaleX = entry.size;
        particle.sprite.scaleY = entry.size;
        ++index;
    }
}

void ParticleSystemObject::Draw()
{
    DrawParticles();
}

int ParticleSystemObject::DrawParticles()
{
    if (!visible)
    {
        return Graphics::kNothingToDraw;
    }
    const Graphics::DrawingContext& context = Graphics::GetDrawingContext();
    Graphics::DrawParameters parameters = context.parameters;
    // The parameters are a copy, so the shared context is unchanged; alpha blending is forced, and
    // the object's alpha applies to the whole batch.
    parameters.flags |= Graphics::DrawParameters::kBlendAlpha;
    parameters.imageColor.a = color.a;
    // A stride of sizeof(Particle), 48 bytes, lets the canvas read each leading sprite record and
    // skip the velocity and life fields.
    return Graphics::DrawSprites(image, count, &particles.front().sprite, static_cast<int>(sizeof(Particle)),
                                 parameters, Effects::CurrentCanvas());
}

IRandomNumberStream& ParticleSystemObject::GetRandom()
{
    // Without a stream of its own, the object shares the effects' emitter stream.
    return random != nullptr ? *random : Effects::EmitterRandom();
}

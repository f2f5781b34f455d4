/*
 * Make builds a particle system from a preset, queues a timed self-destruct and emits every
 * particle at once. Launch hands the system to a mode, and FindImage looks up the preset's
 * picture.
 */
#include "Game/Effects/ParticleBurst.h"

#include "Game/Effects/EffectsContext.h"
#include "Game/Effects/ParticleSystemObject.h"

#include "Framework/CompositeTasks.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceManager.h"
#include "Framework/SimpleTasks.h"
#include "Graphics/Image.h"

#include <memory>
#include <numbers>

namespace
{
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
const ColorF kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const ColorF kClearYellow{1.0f, 1.0f, 0.0f, 0.0f};
} // namespace

ParticleBurstPreset ParticleBurstPreset::Firework()
{
    // Ten particles 36 degrees apart fill the whole circle: 0, 36, ..., 324.
    return {Name("particle_star"), {0.0f, 10.0f}, 1.0f, kWhite, kClearYellow, 10, 0.0f, 36.0f, 250.0f};
}

ParticleBurstPreset ParticleBurstPreset::SpotSetGroup()
{
    // Five particles from -130 in steps of 20 give -130, -110, -90, -70 and -50, a fan centred on
    // -90 degrees, pulled by acceleration (0, 200). A lifetime of 0 keeps the system's default.
    return {Name("particle_star"), {0.0f, 200.0f}, 0.0f, kWhite, kClearYellow, 5, -130.0f, 20.0f, 100.0f};
}

ParticleBurstPreset ParticleBurstPreset::TrophyTaskIcon()
{
    // The firework's spread, with a smaller picture and a fifth of its speed.
    return {Name("particle_ministar"), {0.0f, 10.0f}, 1.0f, kWhite, kClearYellow, 10, 0.0f, 36.0f, 50.0f};
}

Graphics::Image* ParticleBurst::FindImage(const ParticleBurstPreset& preset, const ResourceManager* resources)
{
    if (resources == nullptr || preset.image.IsEmpty())
    {
        return nullptr;
    }
    return resources->GetObject<Graphics::Image>(preset.image);
}

std::unique_ptr<ParticleSystemObject> ParticleBurst::Make(const ParticleBurstPreset& preset, Vector2f position,
                                                          Graphics::Image* image)
{
    auto burst = std::make_unique<ParticleSystemObject>();
    burst->SetImage(image);
    burst->SetAcceleration(preset.acceleration);
    // A zero or negative lifetime leaves the system's own default.
    if (preset.lifetime > 0.0f)
    {
        burst->SetDefaultLifetime(preset.lifetime);
    }
    burst->SetBirthColor(preset.birthColor);
    burst->SetDeathColor(preset.deathColor);
    burst->SetLocation(position);
    burst->SetDepth(kBurstDepth);
    auto lifetime = std::make_unique<SerialTask>();
    // After 3 seconds of running this task, the system removes itself.
    lifetime->Add(std::make_unique<TimedTask>(kLifeSeconds)).Add(std::make_unique<SelfDestructTask>());
    burst->AddTask(std::move(lifetime));
    for (int i = 0; i < preset.particles; ++i)
    {
        // Preset angles are in degrees and kDegrees converts them, so 36 degrees becomes about
        // 0.628 radians.
        const float angle = (preset.firstAngle + static_cast<float>(i) * preset.angleStep) * kDegrees;
        burst->Emit(angle, preset.speed, {0.0f, 0.0f}, 0.0f);
    }
    return burst;
}

ParticleSystemObject* ParticleBurst::Launch(ObjectDatabase* mode, const ParticleBurstPreset& preset, Vector2f position,
                                            Graphics::Image* image)
{
    if (mode == nullptr)
    {
        return nullptr;
    }
    std::unique_ptr<ParticleSystemObject> burst = Make(preset, position, image);
    ParticleSystemObject* launched = burst.get();
    // From here the mode owns the system, and the returned pointer is valid only while the mode
    // keeps it.
    mode->Add(std::move(burst));
    return launched;
}

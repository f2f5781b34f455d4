#pragma once
// One-shot bursts: a handful of particles thrown out at once from a system that removes itself
// after a few seconds. The presets are the ones the game uses.
#include "Base/Geometry.h"
#include "Framework/Name.h"

#include <memory>

class ResourceManager;
class ObjectDatabase;
class ParticleSystemObject;

namespace Graphics
{
class Image;
}

struct ParticleBurstPreset
{
    Name image;
    Vector2f acceleration{0.0f, 0.0f};
    // 0: the system's default lifetime.
    float lifetime = 0.0f;
    ColorF birthColor{1.0f, 1.0f, 1.0f, 1.0f};
    ColorF deathColor{1.0f, 1.0f, 0.0f, 0.0f};
    int particles = 0;
    // Particle i leaves at firstAngle + i * angleStep (degrees).
    float firstAngle = 0.0f;
    float angleStep = 0.0f;
    float speed = 0.0f;

    // A firework of the launcher.
    static ParticleBurstPreset Firework();
    // A group of dance spots cashed in by a Score beat.
    static ParticleBurstPreset SpotSetGroup();
    // A trophy task icon that turned complete.
    static ParticleBurstPreset TrophyTaskIcon();
};

class ParticleBurst
{
public:
    static constexpr float kBurstDepth = 999.0f;
    static constexpr float kLifeSeconds = 3.0f;

    // Builds the burst at the position without adding it anywhere, its particles drawn with the
    // image (null: without a picture).
    static std::unique_ptr<ParticleSystemObject> Make(const ParticleBurstPreset& preset, Vector2f position,
                                                      Graphics::Image* image = nullptr);
    // Builds the burst and adds it to the mode; null without a mode.
    static ParticleSystemObject* Launch(ObjectDatabase* mode, const ParticleBurstPreset& preset, Vector2f position,
                                        Graphics::Image* image = nullptr);
    // The picture the preset names, among the resources; null without resources or a name.
    static Graphics::Image* FindImage(const ParticleBurstPreset& preset, const ResourceManager* resources);
};

#pragma once
// Many small sprites of one image that move, fade and shrink over their life. The records are
// kept in one array and drawn in place by a single sprite batch: the first eight floats of a
// particle are the canvas's sprite record.
#include "Framework/Canvas/CanvasTypes.h"
#include "Framework/Components.h"
#include "Framework/Object.h"

#include <array>
#include <vector>

class IRandomNumberStream;

namespace Graphics
{
class Image;
}

struct Particle
{
    Graphics::SpriteRecord sprite; // position, colour and size
    float vx = 0.0f;
    float vy = 0.0f;
    float lifeLeft = 0.0f;
    float inverseLifetime = 0.0f;
};
static_assert(sizeof(Particle) == 48);

class ParticleSystemObject : public Object,
                             public IDrawable,
                             public VisibleComponent,
                             public ColorComponent,
                             public OrientationComponent,
                             public BoundsComponent
{
public:
    static constexpr int kCapacityStep = 512;
    // Adds through AddRotated and Emit stop once a system holds more than this.
    static constexpr int kMaxParticles = 16383;
    // A longer step is simulated as this one, so a slow frame cannot fling particles far.
    static constexpr float kMaxStep = 0.1f;
    static constexpr int kRampSize = 256;

    struct RampEntry
    {
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        float alpha = 0.0f;
        float size = 0.0f;
    };

    ParticleSystemObject();

    // Object
    void OnUpdate(float step) override;

    // IDrawable
    float GetDepth() const override { return depth; }
    void Draw() override;
    // The drawing result of the batch (the canvas's answer, or kNothingToDraw while hidden).
    int DrawParticles();
    void SetDepth(float value) { depth = value; }

    // Appends a particle at origin + offset; lifetime 0 means the default lifetime.
    void AddParticle(Vector2f velocity, Vector2f offset, float lifetime);
    // False once the system is full; otherwise turns the velocity by the orientation and adds.
    bool AddRotated(Vector2f velocity, Vector2f offset, float lifetime);
    // False once the system is full; otherwise adds a particle moving at angle + orientation.
    bool Emit(float angle, float speed, Vector2f offset, float lifetime);
    // Ages, moves and recolours every particle by one step.
    void UpdateParticles(float step);

    int GetCount() const { return count; }
    int GetCapacity() const { return capacity; }
    const Particle& GetParticle(int index) const { return particles[static_cast<size_t>(index)]; }
    const RampEntry& GetRampEntry(int index) const { return ramp[static_cast<size_t>(index)]; }

    Vector2f GetAcceleration() const { return acceleration; }
    void SetAcceleration(Vector2f value) { acceleration = value; }
    Vector2f GetWind() const { return wind; }
    void SetWind(Vector2f value) { wind = value; }
    float GetDrag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    ColorF GetBirthColor() const { return birthColor; }
    void SetBirthColor(const ColorF& value);
    ColorF GetDeathColor() const { return deathColor; }
    void SetDeathColor(const ColorF& value);
    float GetBirthSize() const { return birthSize; }
    void SetBirthSize(float value);
    float GetDeathSize() const { return deathSize; }
    void SetDeathSize(float value);
    float GetDefaultLifetime() const { return defaultLifetime; }
    void SetDefaultLifetime(float value) { defaultLifetime = value; }
    Graphics::Image* GetImage() const { return image; }
    void SetImage(Graphics::Image* value) { image = value; }
    // Any colour or size change must be followed by a ramp rebuild before the next update.
    void SetRampDirty() { rampDirty = true; }

    // The uniform numbers of the emitters; null uses the application's stream number 2.
    void SetRandomStream(IRandomNumberStream* stream) { random = stream; }

protected:
    IRandomNumberStream& GetRandom();
    float GetEmitRemainder() const { return emitRemainder; }
    void SetEmitRemainder(float value) { emitRemainder = value; }

private:
    void BuildRamp();

    float depth = 1.0f;
    std::vector<Particle> particles;
    int count = 0;
    int capacity = kCapacityStep;
    std::array<RampEntry, kRampSize> ramp{};
    Vector2f acceleration{0.0f, 0.0f};
    Vector2f wind{0.0f, 0.0f};
    float drag = 0.0f;
    ColorF birthColor{1.0f, 0.0f, 0.0f, 1.0f};
    ColorF deathColor{1.0f, 1.0f, 0.0f, 0.7f};
    float birthSize = 1.5f;
    float deathSize = 0.5f;
    float defaultLifetime = 3.5f;
    Graphics::Image* image = nullptr; // not owned
    bool rampDirty = true;
    float emitRemainder = 0.0f;
    IRandomNumberStream* random = nullptr; // not owned
};

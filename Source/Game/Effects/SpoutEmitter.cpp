/*
 * Each visible update ages the particles and then emits a whole number of new ones from the rate,
 * carrying the fraction over to the next step.
 */
#include "Game/Effects/SpoutEmitter.h"

#include "Framework/IRandomNumberStream.h"

void SpoutEmitter::OnUpdate(float step)
{
    Spout(step);
}

void SpoutEmitter::Spout(float step)
{
    if (!visible)
    {
        return;
    }
    UpdateParticles(step);
    const float due = step * rate + GetEmitRemainder();
    // Example: rate 1024 and step 1/60 give due 17.07, so 17 are emitted now and 0.07 is kept.
    const int n = static_cast<int>(due);
    SetEmitRemainder(due - static_cast<float>(n));
    IRandomNumberStream& random = GetRandom();
    const bool fillArea = bounds.width > 0.0f || bounds.height > 0.0f;
    for (int i = 0; i < n; ++i)
    {
        Vector2f offset{0.0f, 0.0f};
        if (fillArea)
        {
            const float u1 = random.NextUniform();
            const float u2 = random.NextUniform();
            offset = {u1 * bounds.width, u2 * bounds.height};
        }
        // These are drawn before the acceptance test, so every candidate uses the same number of
        // draws whether or not it is kept.
        const float u3 = random.NextUniform();
        const float u4 = random.NextUniform();
        if (!AcceptsPoint({bounds.x + offset.x, bounds.y + offset.y}))
        {
            continue;
        }
        const float angle = -spread + u3 * 2.0f * spread;
        const float speed = minSpeed + u4 * (maxSpeed - minSpeed);
        // Lifetime 0 means the default; once the system is full, the rest of this step's
        // candidates are dropped.
        if (!Emit(angle, speed, offset, 0.0f))
        {
            break;
        }
    }
}

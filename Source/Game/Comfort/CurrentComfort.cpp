/*
 * Holds one program-wide ComfortSettings in a function-local static, made with the defaults on
 * first use, and works out scale factors from it. Each helper reads Current() at call time, so a
 * SetCurrent applies from the next call.
 */
#include "Game/Comfort/CurrentComfort.h"

namespace Comfort
{
namespace
{
ComfortSettings& Settings()
{
    static ComfortSettings settings;
    return settings;
}
} // namespace

const ComfortSettings& Current()
{
    return Settings();
}

void SetCurrent(const ComfortSettings& settings)
{
    Settings() = settings;
}

float MotionScale()
{
    return Current().reducedMotion ? kCalmMotion : 1.0f;
}

float CalmZoom(float scale)
{
    // Example: with reduced motion on, CalmZoom(1.2) gives 1 + 0.2 × 0.15 = 1.03.
    return 1.0f + (scale - 1.0f) * MotionScale();
}

float FullScreenFlashScale()
{
    return Current().reducedFlashing ? kSoftFlash : 1.0f;
}

ColorF SoftenedSwing(const ColorF& from, const ColorF& to)
{
    const float k = FullScreenFlashScale();
    return ColorF(from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                  from.a + (to.a - from.a) * k);
}

bool ReducedFlashing()
{
    return Current().reducedFlashing;
}
} // namespace Comfort

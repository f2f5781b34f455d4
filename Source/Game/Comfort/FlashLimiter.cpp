#include "Game/Comfort/FlashLimiter.h"

#include <cmath>

namespace
{
// Changes smaller than this are no turn: a float's noise must not hold a light.
constexpr float kStill = 1.0e-4f;
} // namespace

FlashLimiter::FlashLimiter(float value, float minHoldSeconds)
    : minHold(minHoldSeconds), value(value), sinceTurn(minHoldSeconds)
{
}

float FlashLimiter::Update(float wanted, float step)
{
    sinceTurn += step;
    const float change = wanted - value;
    if (std::fabs(change) < kStill)
        return value;
    const int way = change > 0.0f ? 1 : -1;
    if (way != direction)
    {
        if (direction != 0 && sinceTurn < minHold)
            return value; // too soon to turn: hold
        direction = way;
        sinceTurn = 0.0f;
    }
    value = wanted;
    return value;
}

void FlashLimiter::Reset(float to)
{
    value = to;
    direction = 0;
    sinceTurn = minHold;
}

bool FlashGate::Allow(double now)
{
    if (now - last < static_cast<double>(kMinSeconds))
        return false;
    last = now;
    return true;
}

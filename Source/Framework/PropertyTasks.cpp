/*
 * Wraps angles into one turn and picks the end of an orientation tween so that it turns the short
 * way.
 */
#include "Framework/PropertyTasks.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// Into 0 ... 2 pi.
float Wrap(float angle)
{
    constexpr float kTurn = 2.0f * kPi;
    angle = std::fmod(angle, kTurn);
    return angle < 0.0f ? angle + kTurn : angle;
}
} // namespace

float OrientationProperty::Read(const IOrientation& orientation)
{
    return Wrap(orientation.GetOrientation());
}

float OrientationProperty::Aim(float start, float target)
{
    float aim = Wrap(target);
    // For example, start 0.1 and target 6.0: 6.0 lies more than pi ahead, so the aim becomes about
    // -0.28, a short turn backwards.
    if (start + kPi < aim)
    {
        aim -= 2.0f * kPi;
    }
    else if (aim < start - kPi)
    {
        aim += 2.0f * kPi;
    }
    return aim;
}

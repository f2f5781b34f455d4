/*
 * Holds at most one of an axis's two buttons down, pressing past one threshold and releasing
 * inside a smaller one, and reports each change as a button going up or down.
 */
#include "Platform/PadAxisLatch.h"

std::vector<PadAxisLatch::Change> PadAxisLatch::Move(int value)
{
    std::vector<Change> changes;
    // Example: with Left held, -9000 keeps it (at or below -8000) while -7000 lets it go.
    const bool stillNegative = held != 0 && held == negative && value <= -kReleaseAt;
    const bool stillPositive = held != 0 && held == positive && value >= kReleaseAt;
    if (held != 0 && !stillNegative && !stillPositive)
    {
        changes.push_back({held, false});
        held = 0;
    }
    if (held == 0)
    {
        // A stick flicked straight across lets go of one side and presses the other at once.
        const int pressed = value <= -kPressAt ? negative : value >= kPressAt ? positive : 0;
        if (pressed != 0)
        {
            held = pressed;
            changes.push_back({pressed, true});
        }
    }
    return changes;
}

std::vector<PadAxisLatch::Change> PadAxisLatch::Release()
{
    // Nothing held gives an empty list, so releasing twice reports only once.
    if (held == 0)
        return {};
    const int released = held;
    held = 0;
    return {{released, false}};
}

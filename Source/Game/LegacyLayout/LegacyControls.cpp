/*
 * Draws a radio button's frame for its state. With three slices each state spans three frames, so
 * state 2 starts at frame 6.
 */
#include "Game/LegacyLayout/LegacyControls.h"

void RadioButtonObject::Draw(const Vector2f& offset)
{
    const int state = GetState();
    DrawFrameAndLabel(offset, UsesThreeSlices() ? 3 * state : state, UsesThreeSlices());
}

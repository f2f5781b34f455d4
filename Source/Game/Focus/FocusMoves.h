#pragma once
// Where the focus goes on a screen of controls: to the nearest control in the direction of an
// arrow, or to the next in reading order for Tab. Pure geometry, so that any screen's layout
// gives an order that follows what the player sees.
#include "Base/Geometry.h"

#include <vector>

enum class FocusStep
{
    Up,
    Down,
    Left,
    Right,
    Next,     // Tab: reading order, left to right, then top to bottom
    Previous, // Shift+Tab
};

// The place of one control on the screen, in screen pixels.
struct FocusPlace
{
    Vector2f centre;
    Rectf area;
};

// The index of the control the step lands on from controls[from], or -1 when none does. Up and
// Down go round from the last row to the first when nothing lies further; Left and Right stop at
// the edge. With from = -1 every step lands on the first control in reading order.
int ChooseFocusStep(const std::vector<FocusPlace>& controls, int from, FocusStep step);

// The indices of the controls in reading order: rows top to bottom (centres within a few pixels
// of each other share a row), each left to right.
std::vector<int> ReadingOrder(const std::vector<FocusPlace>& controls);

#pragma once
// Where a tutorial pop-up goes: which way its arrow points for a target, which of the layout's
// arrow spots that is, and how far the pop-up must move to stay on the screen.
#include "Base/Geometry.h"

namespace ArrowPlacement
{
constexpr float kScreenWidth = 800.0f;
constexpr float kScreenHeight = 600.0f;
constexpr float kMargin = 2.0f;

// Whether an arrow's tip there shows the player something: within the screen, edges included.
bool IsOnScreen(float x, float y);
// Up near the top, down near the bottom, else right on the right half and left on the left.
int DirectionFor(float x, float y);
// The spot of the direction among spotCount spots; a layout with fewer spots uses its last one.
// -1 without spots.
int SpotIndex(int direction, int spotCount);
// The move that brings the pop-up within the margin of the screen, one side only: left, else
// right, else top, else bottom.
Vector2f Correction(const Rectf& popup);
// Where a pop-up goes so that the whole of it lies within the margin of the screen on both axes
// (its top-left corner; a pop-up larger than the screen keeps its top-left at the margin). Data
// can place it anywhere, a number too large to add to or none at all; the player must reach it.
Vector2f OnScreenPosition(const Rectf& popup);
} // namespace ArrowPlacement

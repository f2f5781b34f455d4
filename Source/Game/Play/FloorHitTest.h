#pragma once
// Which floor a point of the screen is on, from the floors' rectangles alone: a press is judged
// on the floor under its own position, whatever the pointer did before it.
#include <array>
#include <cstddef>
#include <optional>

#include "Base/Geometry.h"

// One rectangle per floor, none for a closed floor.
using FloorRects = std::array<std::optional<Rectf>, 4>;

// The floor whose rectangle holds the point (left and top edges inside, right and bottom edges
// outside); -1 for none. The board's floor rectangles overlap at their margins: there the floor
// whose centre is nearest takes the point, which splits the overlap down its middle as the floors'
// drawn areas do. A point as near to two centres goes to the floor right of it, then below it, as
// a point on a shared edge does.
int FloorUnder(const FloorRects& rects, Vector2f point);

#pragma once
// What an object database needs from the window that shows it: the last mouse position and the
// platform mouse capture. The window attaches itself to each mode it takes (AttachHost); without
// a host (tests, tools) the database keeps the mouse position itself.
#include "Base/Geometry.h"

class IDatabaseHost
{
public:
    virtual ~IDatabaseHost() = default;

    // Client pixels, as last reported by the platform.
    virtual Vector2<int> GetLastMousePosition() = 0;
    // Keeps mouse events coming while the pointer is outside the window, or stops that.
    virtual void CaptureMouse(bool capture) = 0;
};

#pragma once
// What an object database needs from the window that holds the modes: the current mode, the
// last mouse position and the platform mouse capture. The window installs itself with
// ObjectDatabase::SetHost; without a host (tests, tools) the database keeps these itself.
#include "Base/Geometry.h"

class ObjectDatabase;

class IDatabaseHost
{
public:
    virtual ~IDatabaseHost() = default;

    // The mode set as current, else the top of the stack, else null.
    virtual ObjectDatabase* GetCurrentDatabase() = 0;
    virtual void SetCurrentDatabase(ObjectDatabase* database) = 0;
    virtual void ClearCurrentDatabase() = 0;
    // Client pixels, as last reported by the platform.
    virtual Vector2<int> GetLastMousePosition() = 0;
    // Keeps mouse events coming while the pointer is outside the window, or stops that.
    virtual void CaptureMouse(bool capture) = 0;
};

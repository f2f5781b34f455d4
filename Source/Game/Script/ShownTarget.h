#pragma once
// Finds what a script names on the screen: a scene node or an object of a mode, by its name or by
// a path "parent/child" whose parts are ancestors of it, nearest last.
#include "Base/Geometry.h"

#include <optional>
#include <string>

class ApplicationMode;

struct ShownTarget
{
    Vector2f centre; // the middle of its hit area, in screen pixels
    bool enabled = true;
};

// The topmost match that is shown (visible through all its ancestors, and not scaled to nothing);
// nothing when none is.
std::optional<ShownTarget> FindShownTarget(ApplicationMode& mode, const std::string& path);

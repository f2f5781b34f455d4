#pragma once
// Finds what a script names on the screen: a scene node or an object of a mode, by its name or by
// a path "parent/child" whose parts are ancestors of it, nearest last. A control (a button, a
// dancer, a podium) is ready only when a click at its centre reaches it; a picture or a text is
// ready when shown.
#include "Base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

class ApplicationMode;
class Object;

struct ShownTarget
{
    Vector2f centre;   // the middle of its hit area, in screen pixels
    Rectf area;        // its hit area, in screen pixels
    Rectf restingArea; // where the layout places it, whatever it grows or shrinks by now
    bool enabled = true;
    // Whether it takes clicks at all (a control, or a node that takes clicks itself).
    bool control = false;
    // For a control: a click at the centre reaches it now (nothing above it, no entrance that
    // swallows clicks). Always true for a picture or a text.
    bool takesInput = true;

    // Ready for `wait` and `click`.
    bool IsReady() const { return enabled && takesInput; }
};

// The topmost match that is shown (visible through all its ancestors, and not scaled to nothing);
// nothing when none is.
std::optional<ShownTarget> FindShownTarget(ApplicationMode& mode, const std::string& path);

// The topmost object taking input (visible, and enabled unless enabledOnly is false) whose area
// holds the point; null when none does.
const Object* TopControlAt(const ApplicationMode& mode, float x, float y, bool enabledOnly);

// A control of the mode that a click reaches now, with the name a script finds it by.
struct ClickableControl
{
    std::string name;
    Vector2f centre;
    Rectf area;
    Rectf restingArea;
};

// Every named control of the mode that is shown, enabled and reached by a click at its centre,
// in drawing order.
std::vector<ClickableControl> ListClickableControls(ApplicationMode& mode);

/*
 * Builds the list of controls the focus can rest on for one mode. The clickable controls come
 * first, in the order the click listing gives them. Screen-sized masks and controls covered by a
 * disabled control are dropped. Each kept control takes its resting area as the place the keys
 * move by, and its current area as what the ring circles. Visible, enabled, named sliders from the
 * draw list are then added, unless a control of the same name is already listed. PlacesOf reduces
 * the list to the places used by the key moves.
 */
#include "Game/Focus/FocusTargets.h"

#include "Framework/ApplicationMode.h"
#include "Framework/Components.h"
#include "Framework/Window.h"
#include "Game/Script/ShownTarget.h"
#include "Scene/ButtonNode.h"
#include "Scene/SliderNode.h"
#include "Scene/TextEditNode.h"

#include <algorithm>

namespace
{
constexpr int kReturnKey = 13;
// A control this much of the screen is a mask that catches stray clicks, not something to press.
constexpr float kLargestShare = 0.4f;

bool IsMask(const Rectf& area)
{
    // The share is measured against the fixed client size. A control half the client's width and
    // its full height covers 0.5 of it, which is over 0.4, so it counts as a mask.
    return area.width * area.height > kLargestShare * Window::kClientWidth * Window::kClientHeight;
}

bool IsListed(const std::vector<FocusTarget>& targets, const std::string& name)
{
    return std::any_of(targets.begin(), targets.end(), [&name](const FocusTarget& t) { return t.name == name; });
}

bool IsShownSlider(SliderNode& slider)
{
    const Vector2f scale = slider.GetWorldScale();
    // A slider scaled to zero on either axis counts as hidden, even when its node reports itself
    // visible and enabled.
    return slider.IsWorldVisible() && slider.IsEnabled() && scale.x > 0.0f && scale.y > 0.0f;
}
// The topmost control under the point is disabled: what shows there is locked (a stage not yet
// open, whose picture still takes the scene's clicks), however a click would fall through.
bool IsLockedAt(ApplicationMode& mode, const Vector2f& point)
{
    const auto* enable = dynamic_cast<const IEnable*>(TopControlAt(mode, point.x, point.y, false));
    // A node that does not implement IEnable is never counted as locked. Nothing under the point
    // also leaves the control listed.
    return enable != nullptr && !enable->IsEnabled();
}
} // namespace

std::vector<FocusTarget> ListFocusTargets(ApplicationMode& mode)
{
    std::vector<FocusTarget> targets;
    for (const ClickableControl& control : ListClickableControls(mode))
    {
        if (IsMask(control.area))
            continue;
        if (IsLockedAt(mode, control.centre))
            continue;
        // The object may be null, or may be of no kind tested below. In that case the
        // dynamic_casts leave the slider null and both flags false.
        Object* object = mode.FindByName(Name(control.name));
        FocusTarget target;
        target.name = control.name;
        const Rectf& rest = control.restingArea;
        // The place uses the resting centre, while clickAt keeps the current one. A control that
        // is moving is navigated by where it settles but clicked where it is now.
        target.place = {{rest.x + rest.width * 0.5f, rest.y + rest.height * 0.5f}, rest};
        target.drawnArea = control.area;
        target.clickAt = control.centre;
        target.slider = dynamic_cast<SliderNode*>(object);
        target.textField = dynamic_cast<TextEditNode*>(object) != nullptr;
        // Only a button whose key code is Return can be the screen's Return control.
        if (const auto* button = dynamic_cast<const ButtonNode*>(object))
            target.returnKey = button->GetKeyCode() == kReturnKey;
        targets.push_back(std::move(target));
    }
    for (const int handle : mode.GetDrawList())
    {
        auto* slider = dynamic_cast<SliderNode*>(mode.GetObject(handle));
        if (slider == nullptr || slider->GetName().IsEmpty() || !IsShownSlider(*slider))
            continue;
        const std::string name = slider->GetName().GetString();
        // Duplicates are found by name alone, so a slider already reached as a clickable is not
        // listed twice.
        if (IsListed(targets, name))
            continue;
        const Rectf area = slider->GetWorldRect();
        FocusTarget target;
        target.name = name;
        target.place = {{area.x + area.width * 0.5f, area.y + area.height * 0.5f}, area};
        target.drawnArea = area;
        // A slider found here is clicked at the centre of its whole rectangle.
        target.clickAt = target.place.centre;
        target.slider = slider;
        targets.push_back(std::move(target));
    }
    return targets;
}

std::vector<FocusPlace> PlacesOf(const std::vector<FocusTarget>& targets)
{
    std::vector<FocusPlace> places;
    places.reserve(targets.size());
    for (const FocusTarget& target : targets)
        places.push_back(target.place);
    return places;
}

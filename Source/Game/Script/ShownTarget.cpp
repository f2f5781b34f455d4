#include "Game/Script/ShownTarget.h"

#include "Framework/ApplicationMode.h"
#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Framework/Window.h"
#include "Scene/DrawableNode.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

#include <cmath>
#include <vector>

namespace
{
std::vector<Name> SplitPath(const std::string& path)
{
    std::vector<Name> parts;
    size_t start = 0;
    while (start <= path.size())
    {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        parts.emplace_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

bool IsCalled(const SceneNode& node, const Name& name)
{
    return node.GetName() == name || node.GetNodeName() == name;
}

// The leading parts of the path, last first, are found among the node's ancestors in order.
bool AncestorsMatch(const SceneNode& node, const std::vector<Name>& parts)
{
    const SceneNode* ancestor = node.GetParent();
    for (size_t i = parts.size() - 1; i-- > 0;)
    {
        while (ancestor != nullptr && !IsCalled(*ancestor, parts[i]))
            ancestor = ancestor->GetParent();
        if (ancestor == nullptr)
            return false;
        ancestor = ancestor->GetParent();
    }
    return true;
}

bool IsEnabledObject(const Object* object)
{
    const auto* enable = dynamic_cast<const IEnable*>(object);
    return enable == nullptr || enable->IsEnabled();
}

// An object the database hovers and presses: it takes input and has an area.
bool IsInputObject(const Object* object)
{
    return dynamic_cast<const IInputHandler*>(object) != nullptr && dynamic_cast<const IBounds*>(object) != nullptr;
}

Rectf AreaOf(SceneNode& node)
{
    auto* drawable = dynamic_cast<DrawableNode*>(&node);
    const Rectf rect = drawable != nullptr ? drawable->GetDrawnRect() : node.GetWorldRect();
    // A group has no size of its own: its children make its area.
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return GetTreeBounds(&node);
    return rect;
}

Rectf RestingAreaOf(SceneNode& node, const Rectf& area)
{
    auto* drawable = dynamic_cast<DrawableNode*>(&node);
    const Rectf rect = drawable != nullptr ? drawable->GetRestingRect() : area;
    return rect.width > 0.0f && rect.height > 0.0f ? rect : area;
}

Vector2f CentreOf(const Rectf& rect)
{
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

// Visible through all its ancestors and not shrunk to nothing (a button about to pop up).
bool IsShown(SceneNode& node)
{
    const Vector2f scale = node.GetWorldScale();
    return node.IsWorldVisible() && scale.x > 0.0f && scale.y > 0.0f;
}

// The control wrapping the node (a sprite button) carries its name and its enabled state. Names
// repeat across a layout (every city's "dancer_1"), so the control is the one of that name whose
// area holds the node's centre; null when none does.
const Object* WrapperOf(ApplicationMode& mode, const SceneNode& node, const Vector2f& centre)
{
    const auto holds = [&centre](const Object* object)
    {
        const auto* bounds = dynamic_cast<const IBounds*>(object);
        return bounds == nullptr || bounds->GetBounds().Contains(centre.x, centre.y);
    };
    const Object* named = mode.FindByName(node.GetName());
    if (named == nullptr || holds(named))
        return named;
    for (const int handle : mode.GetDrawList())
        if (const Object* object = mode.GetObject(handle);
            object != nullptr && object->GetName() == node.GetName() && holds(object))
            return object;
    return nullptr;
}

bool IsBelow(const SceneNode* node, const SceneNode& ancestor)
{
    for (; node != nullptr; node = node->GetParent())
        if (node == &ancestor)
            return true;
    return false;
}

// Depth first in drawing order, so the last match is the one drawn on top.
void Collect(SceneNode& node, const std::vector<Name>& parts, SceneNode*& found)
{
    if (IsCalled(node, parts.back()) && AncestorsMatch(node, parts) && IsShown(node))
        found = &node;
    for (SceneNode* child : node.GetChildren())
        Collect(*child, parts, found);
}

// The object the pointer at (x, y) hovers, which a button press there goes to, as the mode's
// database picks it.
const Object* InputTargetAt(const ApplicationMode& mode, int x, int y)
{
    return TopControlAt(mode, static_cast<float>(x), static_cast<float>(y), true);
}

int Pixel(float coordinate)
{
    return static_cast<int>(std::lround(coordinate));
}

// A pointer cannot go there: a control sliding in from beyond the edge is not clickable yet.
bool OnScreen(int x, int y)
{
    return x >= 0 && y >= 0 && x < Window::kClientWidth && y < Window::kClientHeight;
}

// What a click at the node's centre reaches: the node itself when it is a control, the control
// that wraps it (a sprite button carries the node's name), or the node's own hit area when it
// takes clicks through the scene.
ShownTarget Judge(ApplicationMode& mode, SceneNode& node)
{
    ShownTarget target;
    target.area = AreaOf(node);
    target.restingArea = RestingAreaOf(node, target.area);
    target.centre = CentreOf(target.area);
    const Object* wrapper = WrapperOf(mode, node, target.centre);
    const bool wrapped = wrapper != nullptr && wrapper != &node && IsInputObject(wrapper);
    target.control = IsInputObject(&node) || wrapped || node.GetHitTest();
    const int x = Pixel(target.centre.x);
    const int y = Pixel(target.centre.y);
    const Object* hovered = OnScreen(x, y) ? InputTargetAt(mode, x, y) : nullptr;
    const bool reachesIt = hovered != nullptr && (hovered == &node || hovered->GetName() == node.GetName());
    target.enabled = IsEnabledObject(&node) && (reachesIt ? IsEnabledObject(hovered) : IsEnabledObject(wrapper));
    if (!target.control)
        return target;
    if (IsInputObject(&node) || wrapped)
        target.takesInput = reachesIt;
    else
    {
        // Taken through the scene: nothing hovered above it, and the scene's hit test lands on it.
        auto* scene = dynamic_cast<SceneApplicationMode*>(&mode);
        const SceneNode* hit =
            scene != nullptr ? HitTest(scene->GetRoot(), {static_cast<float>(x), static_cast<float>(y)}) : nullptr;
        target.takesInput = OnScreen(x, y) && (hovered == nullptr || reachesIt) && IsBelow(hit, node);
    }
    return target;
}

std::optional<ShownTarget> FindObjectTarget(ApplicationMode& mode, const Name& name)
{
    Object* object = mode.FindByName(name);
    auto* bounds = dynamic_cast<IBounds*>(object);
    if (bounds == nullptr)
        return std::nullopt;
    if (const auto* visible = dynamic_cast<const IVisible*>(object); visible != nullptr && !visible->IsVisible())
        return std::nullopt;
    // A scene node hidden by its own flag or a parent's is not shown, whatever its bounds say.
    if (auto* node = dynamic_cast<SceneNode*>(object); node != nullptr && !IsShown(*node))
        return std::nullopt;
    const Rectf rect = bounds->GetBounds();
    ShownTarget target;
    target.area = rect;
    target.restingArea = rect;
    if (auto* node = dynamic_cast<SceneNode*>(object))
        target.restingArea = RestingAreaOf(*node, rect);
    target.centre = CentreOf(rect);
    target.enabled = IsEnabledObject(object);
    target.control = IsInputObject(object);
    if (target.control)
    {
        const int x = Pixel(target.centre.x);
        const int y = Pixel(target.centre.y);
        target.takesInput = OnScreen(x, y) && InputTargetAt(mode, x, y) == object;
    }
    return target;
}
} // namespace

std::optional<ShownTarget> FindShownTarget(ApplicationMode& mode, const std::string& path)
{
    const std::vector<Name> parts = SplitPath(path);
    if (auto* scene = dynamic_cast<SceneApplicationMode*>(&mode); scene != nullptr && scene->GetRoot() != nullptr)
    {
        SceneNode* found = nullptr;
        Collect(*scene->GetRoot(), parts, found);
        if (found != nullptr)
            return Judge(mode, *found);
    }
    if (parts.size() != 1)
        return std::nullopt;
    return FindObjectTarget(mode, parts.front());
}

const Object* TopControlAt(const ApplicationMode& mode, float x, float y, bool enabledOnly)
{
    const std::vector<int>& order = mode.GetDrawList();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        const Object* object = mode.GetObject(*it);
        if (object == nullptr || dynamic_cast<const IInputHandler*>(object) == nullptr)
            continue;
        if (const auto* visible = dynamic_cast<const IVisible*>(object); visible != nullptr && !visible->IsVisible())
            continue;
        if (enabledOnly && !IsEnabledObject(object))
            continue;
        const auto* bounds = dynamic_cast<const IBounds*>(object);
        if (bounds != nullptr && bounds->Contains(x, y))
            return object;
    }
    return nullptr;
}

std::vector<ClickableControl> ListClickableControls(ApplicationMode& mode)
{
    std::vector<ClickableControl> controls;
    // A sprite button and its node share the name and the place: one control.
    const auto add = [&controls](const std::string& name, const ShownTarget& target)
    {
        if (!target.control || !target.IsReady())
            return;
        for (const ClickableControl& known : controls)
            if (known.name == name && Pixel(known.centre.x) == Pixel(target.centre.x) &&
                Pixel(known.centre.y) == Pixel(target.centre.y))
                return;
        controls.push_back({name, target.centre, target.area, target.restingArea});
    };
    for (const int handle : mode.GetDrawList())
    {
        Object* object = mode.GetObject(handle);
        if (object == nullptr || object->GetName().IsEmpty())
            continue;
        const std::string name = object->GetName().GetString();
        if (auto* node = dynamic_cast<SceneNode*>(object))
        {
            if (IsShown(*node))
                add(name, Judge(mode, *node));
        }
        else if (IsInputObject(object))
        {
            if (const auto target = FindObjectTarget(mode, object->GetName());
                target && mode.FindByName(object->GetName()) == object)
                add(name, *target);
        }
    }
    return controls;
}

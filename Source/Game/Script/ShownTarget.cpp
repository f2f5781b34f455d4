#include "Game/Script/ShownTarget.h"

#include "Framework/ApplicationMode.h"
#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Game/Scene/SceneApplicationMode.h"
#include "Game/Scene/SceneNode.h"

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

Vector2f CentreOf(SceneNode& node)
{
    Rectf rect = node.GetWorldRect();
    // A group has no size of its own: its children make its area.
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        rect = GetTreeBounds(&node);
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

// Depth first in drawing order, so the last match is the one drawn on top.
void Collect(SceneNode& node, const std::vector<Name>& parts, SceneNode*& found)
{
    if (IsCalled(node, parts.back()) && AncestorsMatch(node, parts) && IsShown(node))
        found = &node;
    for (SceneNode* child : node.GetChildren())
        Collect(*child, parts, found);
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
        {
            ShownTarget target;
            target.centre = CentreOf(*found);
            target.enabled = IsEnabledObject(found) && IsEnabledObject(WrapperOf(mode, *found, target.centre));
            return target;
        }
    }
    if (parts.size() != 1)
        return std::nullopt;
    Object* object = mode.FindByName(parts.front());
    auto* bounds = dynamic_cast<IBounds*>(object);
    if (bounds == nullptr)
        return std::nullopt;
    if (const auto* visible = dynamic_cast<const IVisible*>(object); visible != nullptr && !visible->IsVisible())
        return std::nullopt;
    const Rectf rect = bounds->GetBounds();
    ShownTarget target;
    target.centre = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    target.enabled = IsEnabledObject(object);
    return target;
}

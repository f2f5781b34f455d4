/*
 * Keeps each group's child list, name index and parent pointer consistent as children are
 * appended, detached or destroyed, and recomputes world placement and depth for the whole tree
 * after every append. Children handed over as unique pointers stay in owned until AddToMode moves
 * the tree, children first, into a mode's database. Templates never go to a mode and free their
 * children themselves.
 */
#include "Scene/SceneGroup.h"

#include "Base/Errors.h"
#include "Framework/ObjectDatabase.h"

#include <algorithm>

SceneGroup::SceneGroup(Name name, bool isTemplate) : name(name), isTemplate(isTemplate) {}

SceneGroup::~SceneGroup()
{
    // A template's RemoveAll frees its owned children, while a live group's children are left to
    // their mode.
    if (isTemplate)
    {
        RemoveAll();
    }
    // Children that live on in a mode must not point back here.
    for (SceneGroup* child : children)
    {
        child->parent = nullptr;
    }
    Detach();
}

void SceneGroup::Detach()
{
    if (parent == nullptr)
    {
        return;
    }
    // Erasing by value, not by name, keeps a sibling that took over the same name in the index.
    std::erase(parent->children, this);
    for (auto it = parent->childByName.begin(); it != parent->childByName.end();)
    {
        it = it->second == this ? parent->childByName.erase(it) : std::next(it);
    }
    parent = nullptr;
}

void SceneGroup::OnMessage(const ObjectMessage& message)
{
    static const Name removeMessage("Remove");
    if (message.name == removeMessage)
    {
        // Leaving the mode: the tree no longer reaches this group.
        for (SceneGroup* child : children)
        {
            child->parent = nullptr;
        }
        children.clear();
        childByName.clear();
        Detach();
    }
}

void SceneGroup::RemoveAll()
{
    // Loops over a copy, so changes that the children's removal makes to this list cannot disturb
    // the walk.
    const std::vector<SceneGroup*> leaving = children;
    for (SceneGroup* child : leaving)
    {
        if (!isTemplate)
        {
            child->RemoveAll();
        }
    }
    // Parent pointers are cleared before owned is emptied, so each destroyed child's Detach finds
    // no parent and leaves this half-cleared group alone.
    for (SceneGroup* child : children)
    {
        child->parent = nullptr;
    }
    children.clear();
    childByName.clear();
    owned.clear();
    if (!isTemplate)
    {
        OnLeavingMode();
        RemoveFromMode();
    }
}

bool SceneGroup::IsAncestorOf(const SceneGroup* other) const
{
    for (const SceneGroup* node = other; node != nullptr; node = node->parent)
    {
        if (node == this)
        {
            return true;
        }
    }
    return false;
}

void SceneGroup::SetParent(SceneGroup* newParent)
{
    if (newParent != nullptr && IsAncestorOf(newParent))
    {
        THROW_ENGINE_ERROR("Can't set a node's parent to one of its descendants");
    }
    parent = newParent;
}

void SceneGroup::AppendChild(SceneGroup* child)
{
    // This also refuses the group itself as its own child, since IsAncestorOf counts the starting
    // node.
    if (child->IsAncestorOf(this))
    {
        THROW_ENGINE_ERROR("Can't add a child to a scenegraph node that has it as an ancestor");
    }
    child->Detach();
    children.push_back(child);
    // Unnamed children stay out of the index, and a later child with the same name replaces the
    // earlier entry.
    if (!child->name.IsEmpty())
    {
        childByName[child->name] = child;
    }
    child->SetParent(this);
    // Depths are renumbered from the top root, not from this group, so the whole tree keeps one
    // pre-order sequence.
    SceneGroup* root = this;
    while (root->parent != nullptr)
    {
        root = root->parent;
    }
    root->UpdateWorldFromRoot();
}

SceneGroup* SceneGroup::AddChild(std::unique_ptr<SceneGroup> child)
{
    if (!child)
    {
        return nullptr;
    }
    SceneGroup* added = child.get();
    AppendChild(added);
    owned.push_back(std::move(child));
    return added;
}

SceneGroup* SceneGroup::AddChild(SceneGroup* child)
{
    if (child != nullptr)
    {
        AppendChild(child);
    }
    return child;
}

SceneGroup* SceneGroup::FindChild(Name childName) const
{
    auto found = childByName.find(childName);
    return found == childByName.end() ? nullptr : found->second;
}

void SceneGroup::UpdateGroupWorld(const SceneNodeData& parentData, float& depthCounter)
{
    // Incrementing first gives the root depth -4999, and each later group in pre-order one more.
    depthCounter += 1.0f;
    SetDepth(depthCounter);
    // Scale multiplies down the tree, and the location is offset at the parent's scale, then
    // shifted back by the registration point at the new scale: a parent at (10, 20) with scale 2,
    // location (5, 5) and regPoint (4, 0) gives (12, 30). Orientation is summed but does not turn
    // the location.
    world.scale = {parentData.scale.x * scale.x, parentData.scale.y * scale.y};
    world.location = {parentData.location.x + parentData.scale.x * location.x - world.scale.x * regPoint.x,
                      parentData.location.y + parentData.scale.y * location.y - world.scale.y * regPoint.y};
    world.visible = parentData.visible && visible;
    world.orientation = parentData.orientation + orientation;
    worldRect = {world.location.x, world.location.y, bounds.width * world.scale.x, bounds.height * world.scale.y};
    for (SceneGroup* child : children)
    {
        child->UpdateWorld(world, depthCounter);
    }
}

void SceneGroup::UpdateWorld(const SceneNodeData& parentData, float& depthCounter)
{
    UpdateGroupWorld(parentData, depthCounter);
}

void SceneGroup::UpdateWorldFromRoot()
{
    float counter = kRootDepth;
    UpdateWorld(SceneNodeData{}, counter);
}

void SceneGroup::CopyPlacementTo(SceneGroup& other) const
{
    other.SetRegPoint(regPoint);
    other.SetLocation(location);
    other.SetScale(scale);
    other.SetVisible(visible);
    other.SetOrientation(orientation);
}

std::unique_ptr<SceneGroup> SceneGroup::Clone() const
{
    // The copy is live, whatever this group is, and owns its cloned children.
    auto copy = std::make_unique<SceneGroup>(name);
    for (const SceneGroup* child : children)
    {
        copy->AddChild(child->Clone());
    }
    CopyPlacementTo(*copy);
    return copy;
}

void SceneGroup::AddOwnedChildren(ObjectDatabase& mode)
{
    for (SceneGroup* child : children)
    {
        auto found =
            std::find_if(owned.begin(), owned.end(), [child](const auto& held) { return held.get() == child; });
        if (found == owned.end())
        {
            continue; // owned elsewhere, already in a mode
        }
        // Descendants go to the mode before the child that holds them.
        child->AddOwnedChildren(mode);
        std::unique_ptr<SceneGroup> moving = std::move(*found);
        owned.erase(found);
        mode.Add(std::move(moving));
    }
}

SceneGroup* SceneGroup::AddToMode(std::unique_ptr<SceneGroup> group, ObjectDatabase& mode)
{
    if (!group || group->isTemplate)
    {
        return nullptr;
    }
    SceneGroup* added = group.get();
    added->AddOwnedChildren(mode);
    mode.Add(std::move(group));
    return added;
}

#pragma once
// The component-based layer tree: a group has a location, a registration point, bounds, a scale,
// a visibility, an orientation and a drawing depth, and children. Groups read from resource files
// are templates that own their children; game code clones them into live trees and adds those to
// its mode, whose database draws them by depth. Depths are renumbered from -5000 in pre-order
// whenever a child is added, so parents draw before children and all before depth 0.
#include "Framework/Components.h"
#include "Framework/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ObjectDatabase;

// Combined state handed down the tree.
struct SceneNodeData
{
    Vector2f scale{1.0f, 1.0f};
    bool visible = true;
    Vector2f location{0.0f, 0.0f};
    float orientation = 0.0f; // radians
};

class SceneGroup : public ScaleComponent,
                   public VisibleComponent,
                   public RegBoundsComponent,
                   public DrawableLayerComponent,
                   public OrientationComponent,
                   public Object
{
public:
    static constexpr float kRootDepth = -5000.0f;

    explicit SceneGroup(Name name = {}, bool isTemplate = false);
    ~SceneGroup() override;

    // Removes the tree: a template deletes its children; a live group removes every child's tree
    // and then itself from its mode.
    virtual void RemoveAll();
    // A new live group with the same name, clones of the children and this group's placement.
    virtual std::unique_ptr<SceneGroup> Clone() const;
    Name GetName() const override { return name; }
    virtual void UpdateWorld(const SceneNodeData& parentData, float& depthCounter);
    void UpdateWorldFromRoot();
    virtual const char* GetTypeName() const { return "group"; }
    void OnMessage(const ObjectMessage& message) override;

    // Adds the tree (children first) to the mode, which takes ownership; nothing for a template,
    // which is then destroyed with the pointer. Returns the group.
    static SceneGroup* AddToMode(std::unique_ptr<SceneGroup> group, ObjectDatabase& mode);

    // Appends a child that this group keeps until the tree is added to a mode (a template keeps it
    // for good). Throws engine_error when the child is this group or one of its ancestors.
    SceneGroup* AddChild(std::unique_ptr<SceneGroup> child);
    // Appends a child owned elsewhere (already in a mode).
    SceneGroup* AddChild(SceneGroup* child);
    // Throws engine_error when the new parent is the group itself or one of its descendants.
    void SetParent(SceneGroup* newParent);

    SceneGroup* GetParent() const { return parent; }
    const std::vector<SceneGroup*>& GetChildren() const { return children; }
    SceneGroup* FindChild(Name childName) const;
    bool IsTemplate() const { return isTemplate; }
    void SetTemplate(bool value) { isTemplate = value; }
    const SceneNodeData& GetWorld() const { return world; }
    const Rectf& GetWorldRect() const { return worldRect; }
    bool IsAncestorOf(const SceneGroup* other) const;

protected:
    // Copies location, registration point, scale, visibility and orientation.
    void CopyPlacementTo(SceneGroup& other) const;
    void UpdateGroupWorld(const SceneNodeData& parentData, float& depthCounter);
    virtual void OnLeavingMode() {}

    Name name;
    SceneNodeData world;
    Rectf worldRect;

private:
    void AppendChild(SceneGroup* child);
    void AddOwnedChildren(ObjectDatabase& mode);
    void Detach();

    std::vector<SceneGroup*> children;
    std::vector<std::unique_ptr<SceneGroup>> owned;
    std::map<Name, SceneGroup*> childByName;
    SceneGroup* parent = nullptr; // not owned
    bool isTemplate;
};

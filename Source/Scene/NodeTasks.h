#pragma once
// Property tasks of scene nodes. They change a node's own state through its setters, so the
// node's world state is marked stale and the next relayout or world query picks the change up.
// Applied to an object that is no scene node they throw std::runtime_error.
#include "Framework/PropertyTween.h"
#include "Scene/SceneNode.h"

struct NodeAlphaProperty
{
    using Holder = SceneNode;
    using Value = float;
    static constexpr const char* kMissing = "NodeAlphaTask must be applied to a SceneNode";
    static float Read(const SceneNode& node) { return node.GetLocal().color.a; }
    static void Write(SceneNode& node, float value) { node.SetAlpha(value); }
};
using NodeAlphaTask = PropertyTween<NodeAlphaProperty>;

struct NodeColorProperty
{
    using Holder = SceneNode;
    using Value = ColorF;
    static constexpr const char* kMissing = "NodeColorTask must be applied to a SceneNode";
    static ColorF Read(const SceneNode& node) { return node.GetLocal().color; }
    static void Write(SceneNode& node, const ColorF& value) { node.SetColor(value); }
};
using NodeColorTask = PropertyTween<NodeColorProperty>;

// The node's own position (relative to its parent).
struct NodeLocationProperty
{
    using Holder = SceneNode;
    using Value = Vector2f;
    static constexpr const char* kMissing = "NodeLocationTask must be applied to a SceneNode";
    static Vector2f Read(const SceneNode& node) { return {node.GetLocal().x, node.GetLocal().y}; }
    static void Write(SceneNode& node, const Vector2f& value) { node.SetPosition(value.x, value.y); }
};
using NodeLocationTask = PropertyTween<NodeLocationProperty>;

struct NodeScaleProperty
{
    using Holder = SceneNode;
    using Value = Vector2f;
    static constexpr const char* kMissing = "NodeScaleTask must be applied to a SceneNode";
    static Vector2f Read(const SceneNode& node) { return {node.GetLocal().scaleX, node.GetLocal().scaleY}; }
    static void Write(SceneNode& node, const Vector2f& value) { node.SetScale(value.x, value.y); }
};
using NodeScaleTask = PropertyTween<NodeScaleProperty>;

// Shows or hides the node at once and passes the whole step on.
class NodeVisibleTask : public Task
{
public:
    explicit NodeVisibleTask(bool visible) : visible(visible) {}

    std::unique_ptr<Task> Clone() const override { return std::make_unique<NodeVisibleTask>(visible); }
    TaskStatus Update(Object* object, float step) override;

private:
    bool visible;
};

#pragma once
// A node of a screen's scene tree. Each node has its own (local) placement and appearance and a
// combined (world) state computed from its parent's; children are placed relative to their parent
// and may be aligned to its edges or centre. Every node is also an object of its mode's database,
// which owns it; the tree links are plain pointers.
#include "Framework/Components.h"
#include "Framework/Object.h"

#include <boost/signals2/signal.hpp>

#include <map>
#include <vector>

// The placement and appearance of a node; used for both its own and its combined state.
struct NodeState
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool visible = true;
    ColorF color{1.0f, 1.0f, 1.0f, 1.0f};
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float orientation = 0.0f; // radians
};

class SceneNode : public Object, public IDrawable, public InputHandlerComponent
{
public:
    // Bits of `dirty`: which parts of the world state are stale.
    static constexpr int kDirtyLocation = 1;
    static constexpr int kDirtyVisibility = 2;
    static constexpr int kDirtyColor = 4;
    static constexpr int kDirtyScale = 8;
    static constexpr int kDirtyOrientation = 16;
    static constexpr int kDirtyAll = 31;

    // Alignment codes: 0 left or top, 1 centre or middle, 2 right or bottom.
    static constexpr int kAlignNear = 0;
    static constexpr int kAlignCenter = 1;
    static constexpr int kAlignFar = 2;

    SceneNode();
    ~SceneNode() override;

    // Object
    Name GetName() const override { return name; }
    void OnMessage(const ObjectMessage& message) override;

    virtual Name GetNodeName() const { return nodeName; }
    // The world rectangle, half-open.
    virtual bool ContainsPoint(const Vector2f& point);
    // Draws the node at its world location plus the offset; a plain node draws nothing.
    virtual void Draw(const Vector2f& offset) {}
    virtual void OnRemoved() {}
    // Gives the objects the node needs beside itself to the mode it is made for, before it joins.
    virtual void AddHelpersTo(ObjectDatabase& mode) {}
    virtual void OnChildAdded(SceneNode* child) {}
    virtual void OnChildRemoved(SceneNode* child) {}
    virtual void OnParentChanged(SceneNode* newParent) {}

    // IDrawable: the tree walk draws nodes, not the database.
    float GetDepth() const override { return layer; }
    void Draw() override {}

    // IInputHandler
    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

    // Names are set before the node is added to a database, which indexes the object name then.
    void SetName(Name value) { name = value; }
    void SetNodeName(Name value) { nodeName = value; }

    // Tree operations. SetParent with null detaches the node.
    void SetParent(SceneNode* newParent);
    SceneNode* GetParent() const { return parent; }
    const std::vector<SceneNode*>& GetChildren() const { return children; }
    // Drawn last and hit first among its siblings.
    void BringToFront();
    // Drawn first and hit last among its siblings.
    void SendToBack();
    SceneNode* FindChild(Name childNodeName) const;
    SceneNode* ChildAt(int index) const;

    // Own state; every setter marks its part of the world state stale.
    const NodeState& GetLocal() const { return local; }
    void SetPosition(float x, float y);
    void SetSize(float width, float height);
    void SetVisible(bool visible);
    void SetColor(const ColorF& color);
    void SetAlpha(float alpha);
    void SetScale(float scaleX, float scaleY);
    void SetOrientation(float radians);
    void SetAlignment(int parentH, int parentV, int selfH, int selfV);
    void SetAlignOffsets(float parentX, float parentY, float selfX, float selfY);
    int GetParentHAlign() const { return parentHAlign; }
    int GetParentVAlign() const { return parentVAlign; }
    int GetSelfHAlign() const { return selfHAlign; }
    int GetSelfVAlign() const { return selfVAlign; }

    // World queries: each brings the part asked for up to date first.
    Rectf GetWorldRect();
    bool IsWorldVisible();
    ColorF GetWorldColor();
    Vector2f GetWorldScale();
    float GetWorldOrientation();
    // The world state as last computed, without bringing it up to date.
    const NodeState& GetWorld() const { return world; }
    int GetDirty() const { return dirty; }

    bool GetHitTest() const { return hitTest; }
    void SetHitTest(bool value) { hitTest = value; }
    // Bit 1 << MouseButton for each accepted button.
    int GetButtons() const { return buttons; }
    void SetButtons(int mask) { buttons = mask; }
    bool GetCaptureOnMouseDown() const { return captureOnMouseDown; }
    void SetCaptureOnMouseDown(bool value) { captureOnMouseDown = value; }
    bool IsMouseInside() const { return mouseInside; }

    boost::signals2::signal<void(SceneNode*)> destroyed;
    boost::signals2::signal<void(SceneNode*, Vector2f, MouseButton)> mouseDown;
    boost::signals2::signal<void(SceneNode*, Vector2f, MouseButton)> mouseUp;
    boost::signals2::signal<void(SceneNode*, Vector2f)> mouseEnter;
    boost::signals2::signal<void(SceneNode*, Vector2f)> mouseLeave;

    // Used by the tree walks.
    void CombineWithParent();
    void SetWorldToLocal();
    void SetLayer(float value) { layer = value; }

protected:
    void MarkDirty(int bits) { dirty |= bits; }

private:
    void Detach();
    void RefreshWorld(int bit);

    Name name;
    Name nodeName;
    SceneNode* parent = nullptr; // not owned
    std::vector<SceneNode*> children;
    std::map<Name, SceneNode*> childByName;
    NodeState local;
    NodeState world;
    int dirty = kDirtyAll;
    int parentHAlign = 0;
    int parentVAlign = 0;
    int selfHAlign = 0;
    int selfVAlign = 0;
    float parentAlignOffsetX = 0.0f;
    float parentAlignOffsetY = 0.0f;
    float selfAlignOffsetX = 0.0f;
    float selfAlignOffsetY = 0.0f;
    float layer = 0.0f;
    bool hitTest = false;
    int buttons = 1;
    bool captureOnMouseDown = false;
    bool mouseInside = false;
};

// The deepest node of the subtree under the point, last drawn first; null when none is hit.
SceneNode* HitTest(SceneNode* node, const Vector2f& point);
// Draws the root and then every descendant depth-first in child order.
void DrawTree(SceneNode* root);
// Sets the root's world state to its own, recomputes every descendant and numbers them
// depth-first from 0.
void Relayout(SceneNode* root);
// The union of the world rectangles of the node and its descendants, ignoring empty ones.
Rectf GetTreeBounds(SceneNode* node);
// Bit of a mouse button in a node's accepted-button mask.
constexpr int ButtonBit(MouseButton button)
{
    return 1 << static_cast<int>(button);
}

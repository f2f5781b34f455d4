#pragma once
// Turns an animated sprite node of a scene into a push button: frame 0 normal, 1 hovered,
// 2 pressed, 3 disabled. A click needs the press and the release over the button; it fires
// `clicked` and sends "ButtonClick" under the node's name. Further nodes (a glowing background,
// say) can count as the button's area too.
#include "Framework/Components.h"
#include "Framework/Object.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <map>

class AnimatedSpriteNode;
class SceneNode;

class AnimatedSpriteNodeButton : public Object,
                                 public EnableComponent,
                                 public InputHandlerComponent,
                                 public IBounds,
                                 public IDrawable
{
public:
    // The node may be null; it is not owned.
    explicit AnimatedSpriteNodeButton(AnimatedSpriteNode* node);
    ~AnimatedSpriteNodeButton() override;

    void AddHitNode(SceneNode* hitNode);
    void Refresh();

    // Object
    Name GetName() const override;

    // IEnable: the frame follows at once.
    void SetEnabled(bool value) override;

    // IInputHandler
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;
    MessageResult OnMouseEnter() override;
    MessageResult OnMouseLeave() override;

    // IBounds over the wrapped node.
    Vector2f GetLocation() const override;
    void SetLocation(const Vector2f& location) override;
    Rectf GetBounds() const override;
    void SetBounds(const Rectf& bounds) override {}
    bool Contains(float x, float y) const override;

    // IDrawable: the node draws itself; the depth orders the button among the mode's inputs.
    float GetDepth() const override;
    void Draw() override {}

    AnimatedSpriteNode* GetNode() const { return node; }
    size_t GetHitNodeCount() const { return hitNodes.size(); }
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    boost::signals2::signal<void()> clicked;

private:
    static bool Hits(SceneNode& hitNode, const Vector2f& point);
    bool HasCapture() const;

    AnimatedSpriteNode* node; // not owned
    Name name;
    boost::signals2::scoped_connection nodeWatch;
    std::map<SceneNode*, boost::signals2::scoped_connection> hitNodes; // not owned
    bool hovered = false;
    bool pressed = false;
};

/*
 * The detector keeps a raw pointer to the node and clears it through the node's destroyed signal,
 * so every check first asks whether a node is still there. The mode delivers enter, leave, down
 * and up calls in turn. The inside and isPressed flags carry state between those calls, and the
 * mode's capture ties a press to its release.
 */
#pragma once
// Click and hover detection for any scene node: an object of its own that follows the watched
// node's place, depth and hit test, and turns the mode's input into five signals.
#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Framework/ObjectDatabase.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

template <typename T, typename Base = Object>
class MouseDetector : public Base,
                      public EnableComponent,
                      public IDrawable,
                      public IBounds,
                      public InputHandlerComponent
{
public:
    using Signal = boost::signals2::signal<void(MouseDetector*)>;

    explicit MouseDetector(T* watched) { SetNode(watched); }

    void SetNode(T* watched)
    {
        // The old connection is dropped first so that a previous node's destruction cannot clear
        // the new pointer. The scoped connection also disconnects when the detector itself is
        // destroyed.
        nodeDestroyed.disconnect();
        node = watched;
        if (node != nullptr)
        {
            nodeDestroyed = node->destroyed.connect([this](auto*) { node = nullptr; });
        }
    }
    T* GetNode() const { return node; }
    bool IsInside() const { return inside; }
    bool IsPressed() const { return isPressed; }

    // IDrawable: nothing to draw; the depth follows the node so that input goes in its order.
    float GetDepth() const override { return node != nullptr ? node->GetDepth() : -10000.0f; }
    void Draw() override {}

    // IBounds: the node's world rectangle.
    Vector2f GetLocation() const override
    {
        const Rectf rect = GetBounds();
        return {rect.x, rect.y};
    }
    void SetLocation(const Vector2f&) override {}
    Rectf GetBounds() const override { return node != nullptr ? node->GetWorldRect() : Rectf{}; }
    void SetBounds(const Rectf&) override {}
    bool Contains(float x, float y) const override
    {
        // A point counts only while the node has hit testing on and is visible in the world.
        return node != nullptr && node->GetHitTest() && node->IsWorldVisible() && node->ContainsPoint({x, y});
    }

    MessageResult OnMouseEnter() override
    {
        if (!Active())
        {
            return MessageResult::NotHandled;
        }
        // The inside flag keeps repeated enter or leave calls from firing the signal twice.
        if (!inside)
        {
            inside = true;
            entered(this);
        }
        return MessageResult::Handled;
    }

    MessageResult OnMouseLeave() override
    {
        if (!Active())
        {
            return MessageResult::NotHandled;
        }
        if (inside)
        {
            inside = false;
            left(this);
        }
        return MessageResult::Handled;
    }

    MessageResult OnMouseDown(MouseButton, int x, int y) override
    {
        // A second press while one is held is refused, as is any press outside the node.
        if (!Active() || isPressed || !Contains(static_cast<float>(x), static_cast<float>(y)))
        {
            return MessageResult::NotHandled;
        }
        if (ObjectDatabase* database = this->GetMode())
        {
            // OnMouseUp reports only while this detector holds the capture. Without a mode nothing
            // is captured, so the release fires no signal.
            database->SetCapture(this);
        }
        // pressed fires before isPressed is set, so a handler that calls IsPressed still sees
        // false.
        pressed(this);
        isPressed = true;
        return MessageResult::Handled;
    }

    MessageResult OnMouseUp(MouseButton, int, int) override
    {
        if (!Active())
        {
            return MessageResult::NotHandled;
        }
        const bool wasPressed = isPressed;
        // The pressed state clears on every active release, even one that reports nothing.
        isPressed = false;
        ObjectDatabase* database = this->GetMode();
        if (wasPressed && database != nullptr && database->GetCaptureObject() == this)
        {
            // The inside flag kept by enter and leave, not the release point, decides between
            // clicked and releasedOutside.
            if (inside)
            {
                clicked(this);
            }
            else
            {
                releasedOutside(this);
            }
            database->SetCapture(nullptr);
        }
        return MessageResult::Handled;
    }

    Signal entered;
    Signal left;
    Signal clicked;
    Signal pressed;
    Signal releasedOutside;

private:
    bool Active() const
    {
        const bool connected =
            !entered.empty() || !left.empty() || !clicked.empty() || !pressed.empty() || !releasedOutside.empty();
        // With no handler on any of the five signals, the detector passes input on as not handled,
        // and it does the same while disabled.
        return node != nullptr && IsEnabled() && connected;
    }

    T* node = nullptr; // not owned
    boost::signals2::scoped_connection nodeDestroyed;
    bool inside = false;
    bool isPressed = false;
};
